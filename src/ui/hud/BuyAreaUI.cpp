/*
 * Asks the player to buy the unsold plot it stands on or to give it up. A showing fills in the
 * price, the picture and the description. A press on either button goes through Decider and ends
 * in Decide, which leaves the answer in the unit's confirmIsBuyArea and the panel's IsBuyArea
 * before hiding. The flag on the unit says that an answer exists, and IsBuyArea says which one.
 */
#include "ui/hud/BuyAreaUI.h"

#include "data/SceneInventorySlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "rules/GameUnitManager.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

namespace
{

constexpr float DESCRIPTION_SCROLL_SECONDS = 0.8F;

} // namespace

BuyAreaUI::BuyAreaUI(SceneObject& root)
    : DecisionPanel(root, StateID::UNIT_SID_BUY_AREA), BuyNeedMoney(GetChild<Label>("BuyNeedMoney")),
      CityDescTxt(GetChild<Label>("DescView/Viewport/Content/CityDesc")), DescTitle(GetChild<Label>("DescTitle")),
      BuyAreaBtn(WireButton("BuyBtn")), GiveUpBtn(WireButton("CancelBtn")), _cityImg(GetChild<Image>("CityImg")),
      _sr(GetChild<ScrollView>("DescView"))
{
}

void BuyAreaUI::OnBuyAreaOnClick()
{
    GameUnit* unit = Decider();
    if (!unit)
        return;
    const SceneInventorySlot& area = *unit->LastArea;
    // Too little cash records no decision: the panel stays open, so the player can raise money and
    // press again, or give up.
    if (unit->CheckEnoughMoney(area.BuyAreaMoney))
        Decide(*unit, true);
    else
        TipsUI::ShowFloatTips(Text("UI_Buy_Area_Failed_Tips", {MainUI::Instance->UICityNameColor, area.Name}));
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
    LoadCityPicture(*_cityImg, area.ID);
    CityDescTxt->SetText(area.Describe);
    DescTitle->SetText(area.Name);

    // Nobody sees an NPC's panel, and scrolling it would lay its text out for nothing.
    if (GameUnitManager::IsPlayer(&unit))
        ScrollTo(*_sr, CityDescTxt->Object(), DESCRIPTION_SCROLL_SECONDS);
}

// Called by Fill and again by RefreshCash, so it touches only the line that quotes the cash. The
// price and the unit's money stand side by side in it, and both are read anew on each call.
void BuyAreaUI::ShowCash(const GameUnit& unit)
{
    const MainUI& hud = *MainUI::Instance;
    const SceneInventorySlot& area = *unit.LastArea;
    BuyNeedMoney->SetText(Text("UI_Buy_Area_Tips", {PlayerNameText(unit), hud.UICityNameColor, area.Name,
                                                    hud.MoneyColor, area.BuyAreaMoney, unit.CurrMoney}));
}

void BuyAreaUI::Clear()
{
    CityDescTxt->SetText("");
    DescTitle->SetText("");
}

// Both answers set confirmIsBuyArea, a refusal as well, because it means decided rather than
// bought. Decider then returns null, which keeps a second press from turning a 1 into a -1.
void BuyAreaUI::Decide(GameUnit& unit, bool buy)
{
    unit.confirmIsBuyArea = true;
    IsBuyArea = buy ? 1 : -1;
    Hide();
}

} // namespace landlux
