/*
 * Fills the panel that offers a higher level for the building on the unit's LastArea, and turns a
 * click into the player's decision. Fill, ShowCash and Clear are the hooks that DecisionPanel
 * declares. Accepting stores the building in the unit's BuildBuildingInfo and hides the panel;
 * declining goes through GiveUpTurn.
 */
#include "ui/hud/UpgradeBuildingUI.h"

#include "data/BuildingInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

namespace
{

constexpr int TOP_LEVEL = static_cast<int>(BuildingLevelType::Five_Level);

// May return null, which Fill takes as nothing to offer.
const BuildingInventorySlot* BuildingOn(const SceneInventorySlot& area)
{
    return SceneManager::Instance->MBuildingInventory->GetBuildingInventorySlot(area.MBuildingSlot.MBuildingType);
}

} // namespace

UpgradeBuildingUI::UpgradeBuildingUI(SceneObject& root)
    : DecisionPanel(root, StateID::UNIT_SID_BUILD_BUILDING), UpgradeBtn(WireButton("UpgradeBtn")),
      GiveUpBtn(WireButton("GiveUpBtn")), CurrLevel(GetChild<Label>("UpgradeInfo/CurrLevel")),
      NeedMoney(GetChild<Label>("UpgradeInfo/NeedMoney")), NextLevel(GetChild<Label>("UpgradeInfo/NextLevel")),
      MyMoney(GetChild<Label>("MyMoney")), BuildingImage(GetChild<Image>("BuildingImage")),
      Title(GetChild<Label>("Title")), Profit(GetChild<Label>("UpgradeInfo/Profit"))
{
}

void UpgradeBuildingUI::HideNextLevel(bool hide)
{
    NextLevel->Object().SetActive(!hide);
    NeedMoney->Object().SetActive(!hide);
}

void UpgradeBuildingUI::OnClick(SceneObject& item)
{
    SubscribeBaseUI::OnClick(item);
    if (&item == &UpgradeBtn->Object())
        Upgrade();
    else if (&item == &GiveUpBtn->Object())
        GiveUpTurn();
}

void UpgradeBuildingUI::Fill(GameUnit& unit)
{
    const SceneInventorySlot& area = *unit.LastArea;
    const BuildingInventorySlot* building = BuildingOn(area);
    if (!building)
        return;
    const int level = area.GetBuildingLevel();
    LoadBuildingPicture(*BuildingImage, building->BuildingImgName);
    // At the top level there is no next step, so its row and price are hidden, although their
    // contents are still set below.
    HideNextLevel(level >= TOP_LEVEL);
    // A building at level 2 passes 2 for the current row and 3 for the next one.
    ShowFirstChildren(CurrLevel->Object().Child(0), level);
    ShowFirstChildren(NextLevel->Object().Child(0), level + 1);
    NeedMoney->SetText(Text("UI_Upgrade_Building_Need_Money", {unit.UpgradeCharge()}));
    ShowCash(unit);
    Title->SetText(area.Name);
    // Previews the rent at the level on offer, not the present one.
    Profit->SetText(RentPreview(unit, *building, level + 1));
}

void UpgradeBuildingUI::ShowCash(const GameUnit& unit)
{
    MyMoney->SetText(Text("UI_Curr_My_Money", {unit.CurrMoney}));
}

void UpgradeBuildingUI::Clear()
{
    for (const Ref<Label>& label : {NeedMoney, MyMoney, Title, Profit})
        label->SetText("");
    ClearPicture(*BuildingImage);
}

void UpgradeBuildingUI::Upgrade()
{
    GameUnit* unit = Decider();
    if (!unit)
        return;
    // Cash is checked at the click. A player who is short gets a float tip and the panel stays
    // open, so giving up is still possible.
    if (!unit->CheckEnoughMoney(unit->UpgradeCharge()))
    {
        TipsUI::ShowFloatTips(Text("UI_Tips_1"));
        return;
    }
    // The choice is stored before the panel hides, so it is already in place when Hide runs.
    unit->BuildBuildingInfo = BuildingOn(*unit->LastArea);
    Hide();
}

} // namespace landlux
