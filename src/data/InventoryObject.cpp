/*
 * Adds items to a stock, merging by ID.
 */
#include "data/InventoryObject.h"

#include <algorithm>

namespace landlux
{

// Adding 2 and then 3 of one ID leaves a single slot of 5. The slot keeps the address of the first
// item, which must outlive the stock.
void InventoryObject::AddItem(const ItemObject& item, int amount)
{
    const auto held = std::ranges::find(Container, item.ID, [](const InventorySlot& slot) { return slot.item->ID; });
    if (held == Container.end())
        Container.push_back({&item, amount});
    else
        held->AddAmount(amount);
}

} // namespace landlux
