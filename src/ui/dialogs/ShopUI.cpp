/*
 * Fills each row with an item's price, effect and the number the current player may still buy,
 * then sells one item for each accepted press. A press must pass the turn, the cash and the
 * holding limit, in that order. One that comes too late is dropped without a tip, while the other
 * two refusals say why. After a sale the row's count is worked out again from the buyer's
 * holdings.
 */
#include "ui/dialogs/ShopUI.h"

#include "data/ShopItemInventory.h"
#include "engine/ui/Button.h"
#include "foundation/ButtonExtra.h"
#include "rules/player/Items.h"
#include "ui/Texts.h"
#include "ui/dialogs/CurrentPlayer.h"
#include "ui/notices/TipsUI.h"

#include <algorithm>

namespace landlux
{

int ShopUI::GetCanBuyCount(int currCount)
{
    // Clamped at 0, so a holding above the limit does not give a negative count and slip past the
    // == 0 test in OnBuyItemClick.
    return std::max(0, PlayerResourceInfo::MOST_OF_ONE_ITEM - currCount);
}

void ShopUI::FillRow(SceneObject& row, const ShopItemInventorySlot& item)
{
    const std::string range = Text(item.MUseRange == ItemUseRange::All ? "All_Use" : "Own_Use");
    SetText(row, "BuyInfo/SoldMoney", MoneyText(item.SoldMoney));
    SetText(row, "DetailInfo/EffectDesc", item.Describe);
    SetText(row, "DetailInfo/UseRange", Text("Use_Range", {range}));
    ShowCanBuyCount(row, item);
    // The listener keeps the address of the inventory slot, so the slot must outlive the row's
    // button.
    ButtonExtra::AddListenerOnlyOne(GetChild<Button>(row, "BuyBtn").onClick,
                                    Bind(this, &ShopUI::OnBuyItemClick, &item, Ref(&row)));
}

void ShopUI::ShowCanBuyCount(SceneObject& row, const ShopItemInventorySlot& item)
{
    const int held = CurrentPlayer().ResourceInfo.GetItemNum(item.ID);
    SetText(row, "BuyInfo/ItemCanBuyNum", FormatText("x{0}", {GetCanBuyCount(held)}));
}

void ShopUI::OnBuyItemClick(const ShopItemInventorySlot* item, const Ref<SceneObject>& row)
{
    PlayClickFeedback(GetChild(*row, "BuyBtn"));
    if (!StillServes(AskedIn))
        return;
    GameUnit& buyer = CurrentPlayer();

    // While a charge is waiting, the cash that the buyer still shows is spoken for.
    if (!buyer.CheckEnoughMoney(item->SoldMoney) || buyer.MPlayerFlag.IsHolding)
    {
        TipsUI::ShowFloatTips(Text("Not_Enough_Money"));
        return;
    }
    // Counted afresh, because the number written in the row may be older than the buyer's
    // holdings.
    if (GetCanBuyCount(buyer.ResourceInfo.GetItemNum(item->ID)) == 0)
    {
        TipsUI::ShowFloatTips(Text("Not_Enough_Num"));
        return;
    }

    BuyItem(buyer, *item, 1);
    ShowCanBuyCount(*row, *item);
    ShowPurchaseTip();
}

} // namespace landlux
