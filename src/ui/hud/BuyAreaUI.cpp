#include "ui/hud/BuyAreaUI.h"

#include "data/SceneInventorySlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "presentation/TextManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

namespace
{

constexpr float DESCRIPTION_SCROLL_SECONDS = 0.8F;

} // namespace

BuyAreaUI::BuyAreaUI(SceneObject& root)
    : DecisionPanel(root, StateID::UNIT_SID_BUY_AREA), BuyNeedMoney(root.Require<Label>("BuyNeedMoney")),
      CityDescTxt(root.Require<Label>("DescView/Viewport/Content/CityDesc")),
      DescTitle(root.Require<Label>("DescTitle")), BuyAreaBtn(WireButton("BuyBtn")), GiveUpBtn(WireButton("CancelBtn")),
      _cityImg(root.Require<Image>("CityImg")), _sr(root.Require<ScrollView>("DescView"))
{
}

void BuyAreaUI::OnBuyAreaOnClick()
{
    GameUnit* unit = Decider();
    if (!unit)
        return;
    const SceneInventorySlot& area = *unit->LastArea;
    if (unit->CheckEnoughMoney(area.BuyAreaMoney))
        Decide(*unit, true);
    else
        TipsUI::ShowFloatTips(
            TextManager::Instance->GetValue("UI_Buy_Area_Failed_Tips", {MainUI::Instance->UICityNameColor, area.Name}));
}

void BuyAreaUI::OnCancelBuyAreaClick()
{
    if (GameUnit* unit = Decider())
        Decide(*unit, false);
}

void BuyAreaUI::OnClick(SceneObject& item)
{
    SubscribeBaseUI::OnClick(item);
    if (&item == &BuyAreaBtn->Object())
        OnBuyAreaOnClick();
    else if (&item == &GiveUpBtn->Object())
        OnCancelBuyAreaClick();
}

void BuyAreaUI::Fill(GameUnit& unit)
{
    const SceneInventorySlot& area = *unit.LastArea;
    ShowCash(unit);
    UITools::LoadCityPicture(*_cityImg, area.ID);
    CityDescTxt->SetText(area.Describe);
    DescTitle->SetText(area.Name);

    // Nobody sees an NPC's panel, and scrolling it would lay its text out for nothing.
    if (unit.MPlayerType == PlayerType::Player)
        UITools::NavigateToItem(*_sr, _sr->Viewport(), _sr->Content().Object(),
                                CityDescTxt->Object().Require<RectTransform>(), DESCRIPTION_SCROLL_SECONDS);
}

void BuyAreaUI::ShowCash(const GameUnit& unit)
{
    const MainUI& hud = *MainUI::Instance;
    const SceneInventorySlot& area = *unit.LastArea;
    BuyNeedMoney->SetText(
        TextManager::Instance->GetValue("UI_Buy_Area_Tips", {PlayerNameText(unit), hud.UICityNameColor, area.Name,
                                                             hud.MoneyColor, area.BuyAreaMoney, unit.CurrMoney}));
}

void BuyAreaUI::Clear()
{
    CityDescTxt->SetText("");
    DescTitle->SetText("");
}

void BuyAreaUI::Decide(GameUnit& unit, bool buy)
{
    unit.confirmIsBuyArea = true;
    IsBuyArea = buy ? 1 : -1;
    Hide();
}

} // namespace landlux
