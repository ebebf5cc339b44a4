/*
 * Holds a player between turns and sends it on: to victory, out of the game, to jail or, after a
 * pause in its own turn, to the throw. Update runs the pause only while MayBeginTurn holds, and
 * Exist clears it for the next wait.
 */
#include "rules/states/GameUnitFSMStateIdle.h"

#include "data/SceneInventorySlot.h"
#include "ui/dialogs/LotteryUI.h"
#include "ui/hud/MainTipsUI.h"

namespace landlux
{
namespace
{

constexpr float PAUSE_SECONDS = 1.5F;

} // namespace

StateID GameUnitFSMStateIdle::CheckTransitions()
{
    // The order ranks the outcomes: winning comes before bankruptcy, and both come before jail.
    if (GameUnitManager::Instance->IsWinner(_unit))
        return StateID::UNIT_SID_WIN;
    if (_unit.IsBroken)
        return LeaveTheGame();
    if (_unit.m_isJail)
        return StateID::UNIT_SID_JAIL;
    // Asked again although the pause is over, since play may have been held after _gotoNextState
    // was set.
    return _gotoNextState && MayBeginTurn() ? StateID::UNIT_SID_THROW_DICE : m_ID;
}

void GameUnitFSMStateIdle::Enter()
{
    if (_unit.HoldsTurn())
        LogAction(&_unit, TipsActionType::Start_Action);
    _unit.CheckPlayerBufferCompleted();
}

void GameUnitFSMStateIdle::Update(float deltaTime)
{
    UnitFSMStateIdle::Update(deltaTime);
    _unit.DownAnUp();
    if (MayBeginTurn())
        WaitEnds(_delayToNextStateTime, _gotoNextState, deltaTime, PAUSE_SECONDS);
}

void GameUnitFSMStateIdle::Exist()
{
    _delayToNextStateTime = 0;
    _gotoNextState = false;
}

bool GameUnitFSMStateIdle::MayBeginTurn() const
{
    if (!_unit.HoldsTurn() || IsPlayHeld())
        return false;
    // The station sells no ticket into a draw, running or on its way, and its dialog is the draw's own screen.
    return !LotteryUI::IsDrawing() || _unit.LastArea->MAreaType != AreaType::Lottery_Station;
}

} // namespace landlux
