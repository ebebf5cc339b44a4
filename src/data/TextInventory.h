#pragma once

#include "engine/assets/DataAsset.h"

#include <map>
#include <string>
#include <vector>

namespace landlux
{

struct TextInventorySlot
{
    void Read(Fields& fields);

    std::string Key;

    /// With {0}, {1}... for the arguments.
    std::string Value;

    /// A note for the writer, such as what the arguments are.
    std::string Describe;
};

class TextInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;
    void InitDicContainer();
    void Clear() { DicContainer.clear(); }

    std::vector<TextInventorySlot> Container;
    std::map<std::string, const TextInventorySlot*, std::less<>> DicContainer;
};

} // namespace landlux
