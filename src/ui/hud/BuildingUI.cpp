/*
 * Puts up a card for each building in the inventory and takes the player's choice for the plot it
 * stands on. The base class calls Fill on a showing, which builds the cards, and Clear on hiding,
 * which hides them. A press on a card stores the chosen slot in the unit's BuildBuildingInfo,
 * while cancelling hands the turn on. Both go through Decider, so a press outside the build state
 * decides nothing.
 */
#include "ui/hud/BuildingUI.h"

#include "data/BuildingInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "foundation/ButtonExtra.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

BuildingUI::BuildingUI(SceneObject& root)
    : DecisionPanel(root, StateID::UNIT_SID_BUILD_BUILDING), CancelBtn(WireButton("CancelBtn")),
      BuildingPrefab(GetChild("BuildingTmp")), BuildingInfoParent(GetChild("BuildingScrollView/Viewport/Content")),
      _simple(GetChild<ScrollSnap>("BuildingScrollView")), _backBtn(WireButton("BackBtn"))
{
    // There are no cards yet; InitBuildings switches the scroller on after filling them in.
    _simple->SetEnabled(false);
}

void BuildingUI::InitBuildings(GameUnit& unit)
{
    int index = 0;
    // The charge does not depend on the building, so one value serves all the cards.
    const int charge = unit.BuildingCharge();
    for (const BuildingInventorySlot& building : SceneManager::Instance->MBuildingInventory->Container)
        FillCard(ShowEntry(*BuildingPrefab, *BuildingInfoParent, std::to_string(index++)), unit, building, charge);
    _simple->SetEnabled(true);
}

void BuildingUI::OnBuildingClick(BuildingType type)
{
    UITools::PlayClickSound();
    GameUnit* unit = Decider();
    if (!unit)
        return;
    if (!unit->CheckEnoughMoney(unit->BuildingCharge()))
    {
        // An automatic seat without the cash gives up its turn, since nobody would press cancel
        // for it. A person keeps the panel and may still raise the money or cancel.
        if (unit->IsAutoOrNPC())
            OnCancelBtnClick();
        TipsUI::ShowFloatTips(Text("No_Money_To_Build_Upgrade"));
        return;
    }
    // From here on Decider returns null for this unit, so a second press cannot replace the
    // choice.
    unit->BuildBuildingInfo = SceneManager::Instance->MBuildingInventory->GetBuildingInventorySlot(type);
    Hide();
}

void BuildingUI::OnCancelBtnClick()
{
    _simple->SetEnabled(false);
    GiveUpTurn();
}

void BuildingUI::OnClick(SceneObject& item)
{
    SubscribeBaseUI::OnClick(item);
    if (&item == &CancelBtn->Object() || &item == &_backBtn->Object())
        OnCancelBtnClick();
}

void BuildingUI::Clear()
{
    HideChildren(*BuildingInfoParent);
}

void BuildingUI::FillCard(SceneObject& card, GameUnit& unit, const BuildingInventorySlot& building, int charge)
{
    // The unit must already stand on an area, as LastArea is read without a check.
    const SceneInventorySlot& area = *unit.LastArea;
    SceneObject& info = card.Require("BuildingInfo");
    SetText(info, "BuildingArea", Text("UI_Area", {area.Name}));
    SetText(info, "BuildMoney", Text("Build_Money", {charge}));
    SetText(info, "BuildingName", building.BuildingName);
    SetText(info, "BuildingDescribe", building.Describe);
    // The rent is quoted for level 1, the same level that the pips below are given.
    SetText(info, "BuildingHarvest", RentPreview(unit, building, 1));
    LightPips(info.Require("BuildingLevel"), 1, static_cast<int>(building.MaxLevel));
    LoadBuildingPicture(card.Require<Image>("BuildingImg"), building.BuildingImgName);
    ButtonExtra::AddListenerOnlyOne(card.Require<Button>("BuildingBtn").onClick,
                                    Bind(this, &BuildingUI::OnBuildingClick, building.Tybe));
}

} // namespace landlux
