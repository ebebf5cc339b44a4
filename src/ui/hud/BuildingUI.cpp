#include "ui/hud/BuildingUI.h"

#include "data/BuildingInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "foundation/ButtonExtra.h"
#include "presentation/TextManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

BuildingUI::BuildingUI(SceneObject& root)
    : DecisionPanel(root, StateID::UNIT_SID_BUILD_BUILDING), CancelBtn(WireButton("CancelBtn")),
      BuildingPrefab(root.Require("BuildingTmp")),
      BuildingInfoParent(root.Require("BuildingScrollView/Viewport/Content")),
      _simple(root.Require<ScrollSnap>("BuildingScrollView")), _backBtn(WireButton("BackBtn"))
{
    _simple->SetEnabled(false);
}

void BuildingUI::InitBuildings(GameUnit& unit)
{
    int index = 0;
    for (const BuildingInventorySlot& building : SceneManager::Instance->MBuildingInventory->Container)
        FillCard(CardAt(index++), unit, building);
    _simple->SetEnabled(true);
}

void BuildingUI::OnBuildingClick(BuildingType type)
{
    UITools::PlayClickSound();
    GameUnit* unit = Decider();
    if (!unit)
        return;
    if (!unit->CheckEnoughMoney(unit->LastArea->CalBuildBuildingMoney()))
    {
        if (unit->IsAutoOrNPC())
            OnCancelBtnClick();
        TipsUI::ShowFloatTips(TextManager::Instance->GetValue("No_Money_To_Build_Upgrade"));
        return;
    }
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
    UITools::ShowFirstChildren(*BuildingInfoParent, 0);
}

SceneObject& BuildingUI::CardAt(int index)
{
    const std::string name = std::to_string(index);
    if (SceneObject* card = BuildingInfoParent->Find(name))
        return *card;
    SceneObject& card = UITools::CloneEntry(*BuildingPrefab, *BuildingInfoParent);
    card.SetName(name);
    return card;
}

void BuildingUI::FillCard(SceneObject& card, GameUnit& unit, const BuildingInventorySlot& building)
{
    const TextManager& texts = *TextManager::Instance;
    const SceneInventorySlot& area = *unit.LastArea;
    SceneObject& info = card.Require("BuildingInfo");
    info.Require<Label>("BuildingArea").SetText(texts.GetValue("UI_Area", {area.Name}));
    info.Require<Label>("BuildMoney").SetText(texts.GetValue("Build_Money", {area.CalBuildBuildingMoney()}));
    info.Require<Label>("BuildingName").SetText(building.BuildingName);
    info.Require<Label>("BuildingDescribe").SetText(building.Describe);
    info.Require<Label>("BuildingHarvest").SetText(RentPreview(unit, building, 1));
    UITools::LightPips(info.Require("BuildingLevel"), 1, static_cast<int>(building.MaxLevel));
    UITools::LoadBuildingPicture(card.Require<Image>("BuildingImg"), building.BuildingImgName);
    ButtonExtra::AddListenerOnlyOne(card.Require<Button>("BuildingBtn").onClick,
                                    Bind(this, &BuildingUI::OnBuildingClick, building.Tybe));
    card.SetActive(true);
}

} // namespace landlux
