#pragma once

#include "data/ItemObject.h"
#include "engine/assets/DataAsset.h"

#include <string_view>
#include <vector>

namespace landlux
{

/// Whom an item may be used on.
enum class ItemUseRange
{
    Own,
    All
};

constexpr auto EnumNames(ItemUseRange)
{
    return std::array{"Own", "All"};
}

struct ShopItemInventorySlot : ItemObject
{
    ShopItemInventorySlot() : ItemObject(ItemType::shop) {}

    void Read(Fields& fields);

    /// The picture's name in `ResourcePath::ITEM_IMG_PATH`.
    std::string itemImg;
    int SoldMoney = 0;
    ItemUseRange MUseRange = ItemUseRange::Own;
    int GetByAdMaxCount = 3;
};

class ShopItemInventory : public DataAsset
{
public:
    /// The item on a gift card that has no entry of its own. The catalogue always holds it.
    static constexpr const char* FALLBACK_ITEM_ID = "2";

    void Read(Fields& fields) override;

    /// Null when there is none.
    const ShopItemInventorySlot* GetItemSlot(std::string_view itemID) const;

    std::vector<ShopItemInventorySlot> Container;
};

} // namespace landlux
