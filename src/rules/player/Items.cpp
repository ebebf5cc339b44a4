/*
 * Carries out the buying and using of shop items. `UseItemOn` runs its checks first, then takes
 * the item and applies its effect: a buff on the target, or a trip back to the start. `BuyItem`
 * charges, books and hands over without checking, so `RestockItems` tests the money and the room
 * in the bag before it calls it.
 */
#include "rules/player/Items.h"

#include "data/CommonManager.h"
#include "presentation/TextManager.h"
#include "rules/GameUnitManager.h"
#include "ui/hud/MainTipsUI.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{
namespace
{

constexpr float PURCHASE_TIP_SECONDS = 1;

// Only a target that is idle or waiting to throw can be moved without cutting into a roll or a
// decision.
bool CanBeSentToStart(const GameUnit& player)
{
    const StateID state = player.GetCurrStateID();
    return state == StateID::UNIT_SID_IDLE || state == StateID::UNIT_SID_THROW_DICE;
}

void SendToStart(const GameUnit& user, GameUnit& target)
{
    // The move comes before the bonus, which is read from the area that the piece stands on.
    target.BackToStartAndStop();
    target.CollectStartBonus();
    // Sending another player back leaves the turn with the user.
    if (target.IsSamePlayer(&user))
        GameUnitManager::Instance->NextPlayerThrowDice();
}

} // namespace

ItemUse UseItemOn(GameUnit& user, const ShopItemInventorySlot& item, GameUnit& target)
{
    const bool sendsToStart = item.MBuffSlot->MAddOrReduce == AddOrReduceType::Back_To_Start;
    if (user.ResourceInfo.GetItemNum(item.ID) <= 0)
        return ItemUse::NoneHeld;
    if (!user.HoldsTurn())
        return ItemUse::OutOfTurn;
    if (target.IsBroken)
        return ItemUse::TargetOut;
    if (sendsToStart && !CanBeSentToStart(target))
        return ItemUse::TargetBusy;

    // From here on nothing is refused. A new check belongs above this line, or a refused use would
    // cost the item.
    user.ResourceInfo.UseItem(item.ID);
    if (sendsToStart)
        SendToStart(user, target);
    else
        target.AddPlayerBuff(*item.MBuffSlot);
    if (item.MUseRange == ItemUseRange::All)
        LogAction(&user, TipsActionType::Use_Item_Other_Player, {Ref<GameUnit>(target), item.Name});
    return ItemUse::Used;
}

void BuyItem(GameUnit& buyer, const ShopItemInventorySlot& item, int count)
{
    const int cost = item.SoldMoney * count;
    // `cost` is positive: it is negated for the cash but booked as it is in the ledger.
    buyer.UpgradeMoney(-cost);
    buyer.ResourceInfo.ChangeConsume(cost);
    buyer.ResourceInfo.AddItem(item, count);
}

void ShowPurchaseTip()
{
    TipsUI::ShowFloatTips(TextManager::Instance->GetValue("Buy_Success", {}), nullptr, TextAlignment::Center,
                          PURCHASE_TIP_SECONDS);
}

bool RestockItems(GameUnit& player)
{
    bool bought = false;
    for (const ShopItemInventorySlot& item : CommonManager::Instance->MShopItemInventory->Container)
    {
        // With 1 held and a limit of 3, 2 are bought.
        const int lacking = PlayerResourceInfo::MOST_OF_ONE_ITEM - player.ResourceInfo.GetItemNum(item.ID);
        if (lacking <= 0)
            continue;
        // The whole top-up must be affordable; a smaller number is not tried. The first item that
        // is too dear ends the round, so later ones are not looked at, while those already bought
        // are kept.
        if (!player.CheckEnoughMoney(item.SoldMoney * lacking))
        {
            TipsUI::ShowFloatTips(TextManager::Instance->GetValue("Not_Enough_Money", {}));
            return false;
        }
        BuyItem(player, item, lacking);
        bought = true;
    }
    if (bought)
        ShowPurchaseTip();
    return true;
}

} // namespace landlux
