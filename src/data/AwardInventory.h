#pragma once

#include "engine/assets/DataAsset.h"

namespace landlux
{

struct AwardInventorySlot
{
};

/// The game has no awards to list so far.
class AwardInventory : public DataAsset
{
public:
    void Read(Fields& /*fields*/) override {}
};

} // namespace landlux
