/*
 * Defines the fate deck as a list of cards that carry the common item fields.
 */
#pragma once

#include "data/ItemObject.h"
#include "engine/assets/DataAsset.h"

#include <vector>

namespace landlux
{

struct FateCardInventorySlot : ItemObject
{
    // The type is fixed here because ItemObject::Read does not read it from the data.
    FateCardInventorySlot() : ItemObject(ItemType::fate) {}
};

class FateCardInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;

    /// At least four cards.
    std::vector<FateCardInventorySlot> Container;
};

} // namespace landlux
