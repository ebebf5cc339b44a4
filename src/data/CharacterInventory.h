#pragma once

#include "engine/assets/DataAsset.h"

#include <string>
#include <vector>

namespace landlux
{

struct CharacterObject
{
    void Read(Fields& fields);

    std::string Name;
    std::string PrefabName;
    std::string PlayerMatName;
    std::string VCamName;
};

class CharacterInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;

    /// Replaced, before the players are made, by a sum that suits the board.
    int InitMoney = 200'000;
    std::string WinnerMatName;
    std::string LoserMatName;

    /// In seat order.
    std::vector<CharacterObject> Container;
};

} // namespace landlux
