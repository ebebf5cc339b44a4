/*
 * Builds the HUD's parts once from the screen's child objects and then keeps the seats' cards in
 * step with the game. InitPlayInfo clones a card for a seat and files it in PlayerMoneys under its
 * ActionIndex; the money and buff updates look it up there, so a seat needs its card before its
 * first update. OnUpdate polls for a change of turn, and the button for the overview camera hides
 * or restores the other panels.
 */
#include "ui/hud/MainUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ButtonExtra.h"
#include "presentation/CameraManager.h"
#include "presentation/ColorManager.h"
#include "rules/GameUnitManager.h"
#include "ui/Lists.h"
#include "ui/Texts.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace landlux
{

namespace
{

/// The strip always keeps room for the most seats that there can be.
constexpr float STRIP_SLOTS = 5;

/// The cash, followed by what buffs do to the rent that the player receives.
std::string CashText(const GameUnit& unit)
{
    // With 5000 in cash, a profit of 20 gives "5000(+20%)" in red and -20 gives "5000(-20%)" in
    // green. The minus comes from the number itself, so only the gain's format writes a sign.
    std::string cash = std::to_string(unit.CurrMoney);
    const int profit = unit.GetBuffProfit();
    if (profit > 0)
        return FormatText("{0}<#FF0000><size=28>(+{1}%)</size></color>", {cash, profit});
    if (profit < 0)
        return FormatText("{0}<#00FF00><size=28>({1}%)</size></color>", {cash, profit});
    return cash;
}

// Right_Now buffs are left out, so they light no icon on the card.
bool HasLastingBuff(const GameUnit& unit, AddOrReduceType kind)
{
    return std::ranges::any_of(unit.BuffContainer, [kind](const PlayerBuff& buff) {
        return buff.HasEffect() && buff.MBuffSlot->MStepOrThrow != StepOrThrowType::Right_Now &&
               buff.MBuffSlot->MAddOrReduce == kind;
    });
}

} // namespace

std::string PlayerNameText(const GameUnit& unit)
{
    return Text("PlayerName", {unit.playerColor, unit.PlayerName});
}

SceneObject& MainUI::InitPlayInfo(GameUnit& unit)
{
    // Makes the strip and the card template available even if the screen has not been shown yet;
    // once IsInit is set, the call does nothing.
    InitComponents(UINameEnum::MainUI, {});
    SceneObject& card = CloneEntry(*PlayerInfo, *PlayInfoPanel);
    card.SetName(std::to_string(unit.ActionIndex) + "P");
    ButtonExtra::AddListenerOnlyOne(card.Require<Button>().onClick,
                                    Bind(&unit, [this, &unit] { OnPlayerInfoClick(unit); }));
    SetText(card, "PlayerIndex", PlayerNameText(unit));
    SetText(card, "Money", Text("UI_Player_Money", {MoneyColor, unit.CurrMoney}));
    // Call this once per seat, as try_emplace keeps an entry that already exists and would leave a
    // second card untracked.
    PlayerMoneys.try_emplace(unit.ActionIndex, card, unit);
    return card;
}

void MainUI::UpdatePlayerMoney(const GameUnit& unit, int changeMoney)
{
    // Throws std::out_of_range for a seat that has no card.
    auto& card = PlayerMoneys.at(unit.ActionIndex);
    card.MoneyTxt->SetText(Text("UI_Player_Money", {MoneyColor, CashText(unit)}));
    card.ShowStanding();
    if (changeMoney != 0)
        card.FloatChange(changeMoney);
    MBuyAreaUI->RefreshCash();
    MUpgradeBuildingUi->RefreshCash();
}

void MainUI::UpdatePlayerBuff(const GameUnit& unit)
{
    // The card takes flags for hiding, hence the negations.
    PlayerMoneys.at(unit.ActionIndex)
        .HideAllBuffTips(!HasLastingBuff(unit, AddOrReduceType::Stop),
                         !HasLastingBuff(unit, AddOrReduceType::Double_Dice_Point));
}

void MainUI::OnPlayerInfoClick(GameUnit& unit)
{
    PlayClickSound();
    UIManager::Instance->OpenUI(UINameEnum::PlayerInfoUI, nullptr, {Ref<GameUnit>(unit)});
}

void MainUI::InitComponents(const std::string& uiName, const UIArgs& /*args*/)
{
    // ShowUIContent comes through here at each showing; without this check the sub-panels would be
    // built anew.
    if (IsInit)
        return;
    UIName = uiName;
    Root = Object();
    MoneyColor = ColorManager::Instance->GetColorHexWithSharp("Money");
    UICityNameColor = ColorManager::Instance->GetColorHexWithSharp("UICityName");

    BuyAreaPanel = GetChild("BuyArea");
    MBuyAreaUI = std::make_unique<BuyAreaUI>(*BuyAreaPanel);
    PlayInfoPanel = GetChild("PlayerInfoPanel");
    SpaceStrip();
    PlayerInfo = GetChild(*PlayInfoPanel, "PlayerInfo");
    PlayerInfo->SetActive(false);
    BuildingPanel = GetChild("BuildingPanel");
    MBuildingUi = std::make_unique<BuildingUI>(*BuildingPanel);
    UpgradeBuildingPanel = GetChild("UpgradeBuildingPanel");
    MUpgradeBuildingUi = std::make_unique<UpgradeBuildingUI>(*UpgradeBuildingPanel);
    _goMainTips = GetChild("TipsPanel");
    MMainTipsUI = std::make_unique<MainTipsUI>(*_goMainTips);
    _goLeftFunc = GetChild("LeftFunction");
    MLeftBottomFuncUI = std::make_unique<LeftBottomFuncUI>(*_goLeftFunc);
    MLeftTopFuncUI = std::make_unique<LeftTopFuncUI>(GetChild("LeftTop"));
    _globalVcam = GetChild<Button>("LeftTop/btnGlobalVcam", true);
    IsInit = true;
}

void MainUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item != &_globalVcam->Object())
        return;
    // The overview hides these parts and leaving it shows them again. The LeftTop group is not in
    // the list, because it holds the button that leads back.
    const bool overview = CameraManager::Instance->ActiveGlobalVirtualCamera();
    for (const auto& part :
         {BuyAreaPanel, BuildingPanel, UpgradeBuildingPanel, _goMainTips, _goLeftFunc, PlayInfoPanel})
        part->SetActive(!overview);
}

void MainUI::OnUpdate(float /*deltaTime*/)
{
    MLeftBottomFuncUI->RefreshMarks();
    if (_markedSeat == GameUnitManager::Instance->ActionPlayer)
        return;
    _markedSeat = GameUnitManager::Instance->ActionPlayer;
    // Every card is refreshed, since one loses the turn mark while another gains it.
    for (auto& [seat, card] : PlayerMoneys)
        card.ShowStanding();
}

void MainUI::SpaceStrip()
{
    auto& grid = PlayInfoPanel->Require<GridLayout>();
    const float width = PlayInfoPanel->Require<RectTransform>().Size().x;
    // A width of 1900, padding of 50 and cells of 300 give (1900 - 100 - 1500) / 5 = 60. Five
    // cards have only four gaps between them, so one gap's width stays spare.
    grid.SetSpacing({(width - 2 * grid.PaddingLeft() - STRIP_SLOTS * grid.CellSize().x) / STRIP_SLOTS, 0});
}

} // namespace landlux
