/*
 * Declares the catalogue of chance cards, in which each card is an item whose type is set to
 * chance on construction.
 */
#pragma once

#include "data/ItemObject.h"
#include "engine/assets/DataAsset.h"

#include <vector>

namespace landlux
{

struct ChanceCardInventorySlot : ItemObject
{
    ChanceCardInventorySlot() : ItemObject(ItemType::chance) {}
};

class ChanceCardInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;

    /// At least four cards.
    std::vector<ChanceCardInventorySlot> Container;
};

} // namespace landlux
