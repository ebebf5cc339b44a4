/*
 * Lists a player's items and carries out their use. FillRow ties each row to the item record of
 * the player current at that time, and a press on its button leads to an advert, a refusal, a
 * choice of target or immediate use. Both ways of use end in Use, which checks the turn and then
 * lets UseItemOn decide. The later steps are static and carry the record and row along, because
 * they may finish after the bag has closed.
 */
#include "ui/dialogs/BagUI.h"

#include "data/ShopItemInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ButtonExtra.h"
#include "rules/player/GameUnit.h"
#include "rules/player/Items.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/UIManager.h"
#include "ui/dialogs/CurrentPlayer.h"
#include "ui/dialogs/ItemAdsUI.h"
#include "ui/dialogs/SelectPlayerUI.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

void BagUI::FillRow(SceneObject& row, const ShopItemInventorySlot& item)
{
    // Adding none gives a record to show even for an item that the player does not hold. The
    // button keeps a pointer to it, so the record must stay in place as long as the row can be
    // pressed.
    ItemInfo& info = CurrentPlayer().ResourceInfo.AddItem(item, 0);
    SetText(row, "DetailInfo/EffectDesc", item.MBuffSlot->Describe);
    ButtonExtra::AddListenerOnlyOne(GetChild<Button>(row, "UseBtn").onClick,
                                    Bind(this, &BagUI::OnUseItemClick, &info, Ref(&row)));
    InitItem(row, info);
}

void BagUI::InitItem(const Ref<SceneObject>& row, const ItemInfo& info)
{
    if (!row)
        return;
    ShowFace(*row, false);
    SetText(*row, "BuyInfo/ItemNum", std::to_string(info.itemNum));
    GetChild<Image>(*row, "BuyInfo/ItemImg").SetColor(Color{}.WithAlpha(info.itemNum > 0 ? 1 : FADED_ALPHA));
}

void BagUI::OnUseItemClick(ItemInfo* info, const Ref<SceneObject>& row)
{
    PlayClickFeedback(GetChild(*row, "UseBtn"));
    GameUnit& user = CurrentPlayer();
    // The row's record is tested first, then the bag of the player current now. If the bag was
    // opened for a player with 2 of the item and the next player has 0, the press passes the first
    // test and is refused at the second. Only a row that shows 0 leads to an advert.
    if (info->itemNum <= 0)
        OfferAdvert(info, row);
    else if (user.ResourceInfo.GetItemNum(info->Slot->ID) <= 0)
        RefuseNotHeld(user);
    else if (info->Slot->MUseRange == ItemUseRange::All)
        AskForTarget(Unowned(std::bind_front(&BagUI::Use, TurnNow(), Ref(&user), info, row)));
    else
        Use(TurnNow(), user, info, row, user);
}

/// The rows show the bag of the player whose turn it was at the opening, and a bag left open may outlast that turn.
void BagUI::RefuseNotHeld(const GameUnit& user)
{
    TipsUI::ShowFloatTips(Text("Item_Not_Held", {user.PlayerName}));
}

void BagUI::OfferAdvert(ItemInfo* info, const Ref<SceneObject>& row)
{
    // With a limit of 2, the third request is refused. Using up an item does not lower GetByAd
    // here, so the limit is on adverts and not on the number held.
    if (info->GetByAd >= info->Slot->GetByAdMaxCount)
    {
        TipsUI::ShowFloatTips(Text("Not_Enough_Num"));
        return;
    }

    // Both counts rise when the reward is reported, not when the screen opens. They must rise
    // before InitItem, which draws the row from them.
    const CommonCallback earned = Bind(row, [info, row] {
        ++info->itemNum;
        ++info->GetByAd;
        InitItem(row, *info);
    });
    UIManager::Instance->OpenUI(UINameEnum::ItemAdsUI, Unowned([info, earned](FirstBaseUI& screen, const UIArgs&) {
                                    static_cast<ItemAdsUI&>(screen).ShowItemInfo(*info->Slot, *info, earned);
                                }));
}

void BagUI::AskForTarget(const UseItemCallback& use)
{
    UIManager::Instance->OpenUI(UINameEnum::SelectPlayerUI, Unowned([use](FirstBaseUI& screen, const UIArgs&) {
                                    static_cast<SelectPlayerUI&>(screen).SetCallback(use);
                                }));
}

void BagUI::Use(const Turn& offeredIn, const Ref<GameUnit>& user, const ItemInfo* info, const Ref<SceneObject>& row,
                GameUnit& target)
{
    // The chooser may be left open while the turn goes on to the next player.
    if (!StillServes(offeredIn))
        return;
    // Only a use that went through redraws the row; every other outcome leaves it as it is and
    // says why in a tip.
    switch (UseItemOn(*user, *info->Slot, target))
    {
    case ItemUse::Used:
        InitItem(row, *info);
        break;
    case ItemUse::NoneHeld:
        RefuseNotHeld(*user);
        break;
    case ItemUse::TargetBusy:
        TipsUI::ShowFloatTips(Text("Item_Target_Busy", {target.PlayerName}));
        break;
    case ItemUse::TargetOut:
        TipsUI::ShowFloatTips(Text("Item_Target_Out", {target.PlayerName}));
        break;
    case ItemUse::OutOfTurn:
        // The user may be a payer who is current only for a shortfall, so the tip takes the holder
        // of the turn from TurnHolder instead.
        TipsUI::ShowFloatTips(Text("Item_Out_Of_Turn", {TurnHolder().PlayerName, user->PlayerName}));
        break;
    }
}

} // namespace landlux
