#include "ui/hud/LeftBottomFuncUI.h"

#include "data/TimerInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ButtonExtra.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/SpriteContainer.h"
#include "presentation/UISequAnim.h"
#include "rules/GameUnitManager.h"
#include "rules/TimeManager.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/AreaUI.h"
#include "ui/hud/MainTipsUI.h"

namespace landlux
{

namespace
{

constexpr float DICE_HIT_EFFECT_SCALE = 2;

constexpr int BUILDING_TYPE_COUNT = 7;

float Share(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The current player, if it is in its throw state.
GameUnit* Thrower()
{
    GameUnit* current = GameUnitManager::Instance->GetCurrPlayer();
    return current && current->GetCurrStateID() == StateID::UNIT_SID_THROW_DICE ? current : nullptr;
}

} // namespace

LeftBottomFuncUI::LeftBottomFuncUI(SceneObject& root)
    : SubscribeBaseUI(root), ThrowDiceBtn(GetChild<Button>("DiceBtn")), _diceSeqAim(GetChild<UISequAnim>("DiceBtn")),
      _diceGlow(GetChild("DiceGlow")), _areaBtn(WireButton("AreaBtn")), _bagBtn(WireButton("BagBtn")),
      _settingBtn(WireButton("SettingBtn")), _autoBtn(WireButton("AutoBtn")),
      _spriteContainer(GetChild<SpriteContainer>("AutoBtn")), _timer(GetChild<Label>("Timer")),
      _timerHelpBtn(WireButton("TimerHelpBtn")), _gateSlider(GetChild<Image>("Gate/Slider")),
      _gateOpenMark(GetChild("Gate/OpenMark")), _auctionBtn(WireButton("AuctionBtn")),
      _lotterySlider(GetChild<Image>("Lottery/Slider"))
{
    PlayDiceAnimator(true);
    ButtonExtra::AddListenerOnlyOne(ThrowDiceBtn->onClick, Bind(this, &LeftBottomFuncUI::OnThrowDiceBtnClick));
    ChangeGateSlider();
    // A turn may be handed on after its throw state's update in the frame, say from a dialog's close. The buttons
    // show the next seat from the moment it has the turn.
    if (GameUnitManager::Instance)
    {
        GameUnitManager::Instance->HandedOver.AddListener(Bind(this, [this](int, int) {
            ShutBankCounter();
            ShowSeat();
        }));
    }
}

void LeftBottomFuncUI::OnThrowDiceBtnClick()
{
    GameUnit* thrower = Thrower();
    if (!thrower)
        return;
    // The list of cities covers the die once it has loaded. Thrown under the bank's list, the die would take the
    // piece beyond the bank, where the mortgages given up meanwhile are forgotten before the list can fine them.
    if (!thrower->IsAutoOrNPC() && UIManager::Instance->IsLoading(UINameEnum::AreaUI))
        return;
    if (AreaUI::IsOutAtTheBank())
        return;
    UITools::PlayHitEffect(ThrowDiceBtn->Object(), DICE_HIT_EFFECT_SCALE);
    thrower->ThrowDice = true;
    PlayDiceAnimator(false);
    UITools::PlayClickSound();
}

void LeftBottomFuncUI::DisableThrowDiceBtn(bool /*disable*/)
{
    ShowSeat();
}

void LeftBottomFuncUI::ShowSeat()
{
    const GameUnit* current = GameUnitManager::Instance->GetCurrPlayer();
    const bool isHuman = GameUnitManager::IsPlayer(current);
    _seatShown = current;
    _autoBtn->Object().SetActive(isHuman);
    ShowAutoState(current && current->IsAuto);
    ThrowDiceBtn->SetEnabled(!current || isHuman);
    if (const MaterialPtr material = current ? current->GetPlayerMaterial() : nullptr)
        ThrowDiceBtn->Object().Require<Image>().SetColor(material->Tint());
}

void LeftBottomFuncUI::PlayDiceAnimator(bool stop)
{
    _diceSeqAim->SetAnimStatus(stop, true);
}

void LeftBottomFuncUI::SetDiceBtnNumber(int diceNumber)
{
    ThrowDiceBtn->Object().Require<Image>().SetSprite(_diceSeqAim->GetDiceSpriteByNumber(diceNumber));
}

void LeftBottomFuncUI::ShowCloseAuctionAreaUI(bool show)
{
    _auctionBtn->Object().SetActive(show);
}

void LeftBottomFuncUI::ShutBankCounter()
{
    ShowCloseAuctionAreaUI(false);
    AreaUI::ShutTheBank();
}

void LeftBottomFuncUI::ChangeGateSlider()
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    const int hops = rules.CURR_TOTAL_DICE_POINT;
    const bool isOpen = rules.FATE_CHANCE_GATE_IS_OPEN;
    _gateSlider->SetFill(isOpen ? Share(hops, GlobalEventManager::HOPS_THAT_CLOSE_THE_GATE)
                                : 1 - Share(hops, rules.FATE_CHANCE_TRIGGER_POINT));
}

void LeftBottomFuncUI::LotterySliderUpdate()
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    _lotterySlider->SetFill(1 - Share(rules.CURR_LOTTERY_DRAW_STEPS, rules.LOTTERY_DRAW_TOTAL_STEPS));
}

void LeftBottomFuncUI::SetTimer()
{
    const TimerInventorySlot* period = TimeManager::Instance->GetTimerInventorySlot();
    if (!period || period == _timerSlot)
        return;
    const int previousId = _timerSlot ? _timerSlot->ID : 0;
    _timerSlot = period;
    _timer->SetText(period->Name);
    if (period->ID != previousId)
        LogPeriod();
}

void LeftBottomFuncUI::RefreshMarks()
{
    const GameUnit* thrower = Thrower();
    _diceGlow->SetActive(thrower && !thrower->IsAutoOrNPC());
    // The pointer also moves without a hand-over, when a shortfall lends it to a payer and takes it back.
    if (GameUnitManager::Instance->GetCurrPlayer() != _seatShown.Get())
        ShowSeat();
    _gateOpenMark->SetActive(GlobalEventManager::Instance->FATE_CHANCE_GATE_IS_OPEN);
}

void LeftBottomFuncUI::OnClick(SceneObject& item)
{
    SubscribeBaseUI::OnClick(item);
    UIManager& screens = *UIManager::Instance;
    if (&item == &_areaBtn->Object())
        screens.OpenUI(UINameEnum::AreaUI);
    else if (&item == &_bagBtn->Object())
        screens.OpenUI(UINameEnum::BagUI);
    else if (&item == &_settingBtn->Object())
        screens.OpenUI(UINameEnum::SettingUI);
    else if (&item == &_autoBtn->Object())
        ToggleAuto();
    else if (&item == &_timerHelpBtn->Object() && _timerSlot)
        screens.OpenUI(UINameEnum::TimerDescribeUI, nullptr, {_timerSlot});
    else if (&item == &_auctionBtn->Object())
        VisitBank();
}

void LeftBottomFuncUI::VisitBank()
{
    // The counter serves the throw state of a player on the bank, and nobody else, whatever the screen shows.
    const GameUnit* thrower = Thrower();
    if (thrower && thrower->LastArea->MAreaType == AreaType::Bank)
        UIManager::Instance->OpenUI(UINameEnum::AreaUI, nullptr, {AreaType::Bank});
}

void LeftBottomFuncUI::ToggleAuto()
{
    // A press acts for the seat that the button shows, and for no other.
    GameUnit* current = GameUnitManager::Instance->GetCurrPlayer();
    if (!GameUnitManager::IsPlayer(current) || current != _seatShown.Get())
        return;
    current->IsAuto = !current->IsAuto;
    ShowAutoState(current->IsAuto);
    // Once the move has begun, the piece is as good as gone from the bank.
    if (!current->IsAuto && current == Thrower() && current->LastArea->MAreaType == AreaType::Bank)
        ShowCloseAuctionAreaUI(true);
}

void LeftBottomFuncUI::ShowAutoState(bool isAuto)
{
    SceneObject& button = _autoBtn->Object();
    button.Require<Image>("Icon").SetSprite(_spriteContainer->SpriteFor(!isAuto));
    button.Require("OnMark").SetActive(isAuto);
}

void LeftBottomFuncUI::LogPeriod() const
{
    std::vector<std::string> raised;
    std::vector<std::string> normal;
    for (int number = 1; number <= BUILDING_TYPE_COUNT; ++number)
    {
        const auto type = static_cast<BuildingType>(number);
        auto& names = TimeManager::CheckProfitIncrease(*_timerSlot, type) ? raised : normal;
        names.push_back(SceneManager::Instance->GetBuildingTypeName(type));
    }

    LogAction(nullptr, TipsActionType::Time_Tips, {_timerSlot});
    if (!raised.empty())
        LogAction(nullptr, TipsActionType::Profit_Increase, {JoinWithCommas(raised)});
    if (!normal.empty())
        LogAction(nullptr, TipsActionType::Profit_Normal, {JoinWithCommas(normal)});
}

} // namespace landlux
