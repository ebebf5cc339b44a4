#include "rules/states/GameUnitFSMStateThrowDice.h"

#include "foundation/GlobalEventManager.h"
#include "presentation/CameraManager.h"
#include "presentation/EffectManager.h"
#include "rules/CardManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/Items.h"
#include "ui/UIManager.h"
#include "ui/dialogs/AreaUI.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/StageUI.h"

namespace landlux
{
namespace
{

constexpr float AUTOMATIC_PRESS_SECONDS = 1.5F;

// The lottery dialog's opening argument.
constexpr bool DRAW_MODE = true;
constexpr bool BUY_MODE = false;

LeftBottomFuncUI& FunctionBar()
{
    return *MainUI::Instance->MLeftBottomFuncUI;
}

/// Whoever has built in Macau never goes into a draw without a ticket.
void GiveMacauItsTicket()
{
    const auto* macau = SceneManager::Instance->GetSceneInventorySlot(GlobalEventManager::Instance->MACAU_ID - 1);
    if (macau && macau->IsBuilt() && macau->UnderPlayer && !macau->UnderPlayer->ResourceInfo.HasPayLottery)
        CardManager::RandomLottery(*macau->UnderPlayer, nullptr, true);
}

} // namespace

StateID GameUnitFSMStateThrowDice::CheckTransitions()
{
    if (_unit.IsBroken)
        return LeaveTheGame();
    if (IsTurnOver())
        return StateID::UNIT_SID_IDLE;
    if (_unit.ThrowDice && !IsPlayHeld() && !IsAtTheBanksCounter())
        return StateID::UNIT_SID_ROLL_DICE;
    return UnitFSMStateThrowDice::CheckTransitions();
}

void GameUnitFSMStateThrowDice::Enter()
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    const bool isAtTheCounter = !_unit.IsAutoOrNPC() && StandsOn(AreaType::Bank);
    NoteTurn();
    CameraManager::Instance->setCinemaPriority(_unit.VCamName, true);
    FunctionBar().DisableThrowDiceBtn(false);
    FunctionBar().ShowCloseAuctionAreaUI(isAtTheCounter);

    if (_unit.IsAutoOrNPC())
    {
        // A Home Ticket on itself has handed the turn on: this throw is over before it began.
        GameUnitManager::Instance->AutoUserItem(_unit);
        if (IsTurnOver())
            return;
        _unit.AutoAuctionArea();
    }

    _lotteryOpened = false;
    if (StandsOn(AreaType::Lottery_Station))
        OfferTicket();
    else if (rules.CURR_LOTTERY_DRAW_STEPS >= rules.LOTTERY_DRAW_TOTAL_STEPS)
        HoldLotteryDraw();

    // A draw dialog that has still to load doesn't keep the bank's list away.
    _bankListDue =
        isAtTheCounter && !_lotteryOpened && SceneManager::Instance->MSceneInventory->CalHoldAreaCount(_unit) > 0;
    AskForBankList();

    LogAction(&_unit, TipsActionType::Throw_Dice);
    _delayTime = 0;
    _npcCompleted = false;
    _delayPlayEffect = 0;
    _playEffect = false;
}

void GameUnitFSMStateThrowDice::Update(float deltaTime)
{
    _unit.DownAnUp();
    AskForBankList();
    if (GlobalEventManager::Instance->LOTTERY_DRAWING || StageUI::IS_SHOWING || IsPlayHeld())
        return;

    if (WaitEnds(_delayPlayEffect, _playEffect, deltaTime, GameUnit::CameraMoveTime))
    {
        EffectManager::Instance->PlayPlayerFocusEffect(*_unit.GetTransform());
        if (!OfferShop())
            return;
    }
    // Like a person, automatic play waits while the bank's list is out, and presses once it has closed.
    const bool mayPress = _unit.IsAutoOrNPC() && !IsAtTheBanksCounter();
    if (mayPress && WaitEnds(_delayTime, _npcCompleted, deltaTime, AUTOMATIC_PRESS_SECONDS))
        FunctionBar().OnThrowDiceBtnClick();
}

void GameUnitFSMStateThrowDice::Exist()
{
    _unit.ThrowDice = false;
    _bankListDue = false;
    FunctionBar().ShutBankCounter();
}

bool GameUnitFSMStateThrowDice::StandsOn(AreaType type) const
{
    return _unit.LastArea->MAreaType == type;
}

void GameUnitFSMStateThrowDice::AskForBankList()
{
    // An opening is lost while the list loads for someone else, say for a press on the HUD just before this turn.
    UIManager& screens = *UIManager::Instance;
    if (!_bankListDue || screens.IsLoading(UINameEnum::AreaUI))
        return;
    screens.OpenUI(UINameEnum::AreaUI, Bind(this, [this](FirstBaseUI&, const UIArgs&) { _bankListDue = false; }),
                   {AreaType::Bank});
}

bool GameUnitFSMStateThrowDice::IsAtTheBanksCounter() const
{
    return _bankListDue || AreaUI::IsOutAtTheBank();
}

void GameUnitFSMStateThrowDice::HoldLotteryDraw()
{
    GiveMacauItsTicket();
    if (GameUnitManager::Instance->HasPlayerBuyLottery())
    {
        // A draw takes the place of a sale, even of one still on its way, which would drop the draw's opening.
        UIManager::Instance->CallOffOpening(UINameEnum::LotteryUI);
        UIManager::Instance->OpenUI(UINameEnum::LotteryUI,
                                    Bind(this, &GameUnitFSMStateThrowDice::OnLotteryDrawUIOpened), {DRAW_MODE});
    }
    else
        LogAction(nullptr, TipsActionType::Lottery_Draw_Tips, {JoinWithCommas(CardManager::LotteryDrawNums())});
    GlobalEventManager::Instance->CURR_LOTTERY_DRAW_STEPS = 0;
    FunctionBar().LotterySliderUpdate();
}

void GameUnitFSMStateThrowDice::OfferTicket()
{
    const int price = GlobalEventManager::Instance->SINGLE_LOTTERY_NEED_MONEY;
    if (!_unit.IsAutoOrNPC())
        UIManager::Instance->OpenUI(UINameEnum::LotteryUI, Bind(this, &GameUnitFSMStateThrowDice::OnLotteryBuyUIOpened),
                                    {BUY_MODE});
    else if (!_unit.ResourceInfo.HasPayLottery && _unit.CheckEnoughMoney(price))
        CardManager::RandomLottery(_unit, nullptr, false);
}

bool GameUnitFSMStateThrowDice::OfferShop()
{
    const bool isDue = _unit.ShopBuyItemIntervalSteps >= GlobalEventManager::Instance->SHOP_RE_BUY_STEP_FLAG;
    if (!isDue || !StandsOn(AreaType::Super_Mall))
        return true;
    if (_unit.IsAutoOrNPC())
        return RestockItems(_unit);

    // A shop still on its way from a turn that is over would sell nothing, and drop this visit's opening.
    UIManager::Instance->CallOffOpening(UINameEnum::ShopUI);
    UIManager::Instance->OpenUI(UINameEnum::ShopUI, Bind(this, &GameUnitFSMStateThrowDice::OnShopUIOpened));
    return true;
}

void GameUnitFSMStateThrowDice::OnLotteryDrawUIOpened(FirstBaseUI& /*screen*/, const UIArgs& /*args*/)
{
    _lotteryOpened = true;
    GlobalEventManager::Instance->LOTTERY_DRAWING = true;
}

void GameUnitFSMStateThrowDice::OnLotteryBuyUIOpened(FirstBaseUI& /*screen*/, const UIArgs& /*args*/)
{
    _lotteryOpened = true;
}

void GameUnitFSMStateThrowDice::OnShopUIOpened(FirstBaseUI& screen, const UIArgs& /*args*/)
{
    // A shop that arrives after its turn sells nothing, and the visit stays due.
    if (GameUnitManager::Instance->IsCurrent(screen.AskedIn))
        _unit.ShopBuyItemIntervalSteps = 0;
}

} // namespace landlux
