#pragma once

#include "data/ItemObject.h"
#include "engine/assets/DataAsset.h"

#include <vector>

namespace landlux
{

struct InventorySlot
{
    void AddAmount(int value) { amount += value; }

    const ItemObject* item = nullptr;
    int amount = 0;
};

/// A stock of cards and items, which starts empty.
class InventoryObject : public DataAsset
{
public:
    void Read(Fields& /*fields*/) override {}

    /// Items of the same `ID` share a slot.
    void AddItem(const ItemObject& item, int amount);

    std::vector<InventorySlot> Container;
};

} // namespace landlux
