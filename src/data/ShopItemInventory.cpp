/*
 * Reads the shop's items and finds them by `ID`. Reading checks the `ID`s for repeats and fails
 * when the fallback item is absent, so gift cards can count on it.
 */
#include "data/ShopItemInventory.h"

#include "data/CatalogueChecks.h"

#include <algorithm>

namespace landlux
{

void ShopItemInventorySlot::Read(Fields& fields)
{
    ItemObject::Read(fields);
    fields.Require("itemImg", itemImg);
    fields.Require("SoldMoney", SoldMoney);
    fields.Read("MUseRange", MUseRange);
    fields.Read("GetByAdMaxCount", GetByAdMaxCount);
}

void ShopItemInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    RejectRepeats(fields, Container, &ItemObject::ID);
    if (!GetItemSlot(FALLBACK_ITEM_ID))
        fields.Fail("gift cards need the item " + Quoted(FALLBACK_ITEM_ID));
}

const ShopItemInventorySlot* ShopItemInventory::GetItemSlot(std::string_view itemID) const
{
    // The result points into `Container`, so it holds only while that vector stays unchanged.
    const auto found = std::ranges::find(Container, itemID, &ItemObject::ID);
    return found == Container.end() ? nullptr : &*found;
}

} // namespace landlux
