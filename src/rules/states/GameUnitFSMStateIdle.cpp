#include "rules/states/GameUnitFSMStateIdle.h"

#include "foundation/GlobalEventManager.h"
#include "ui/hud/MainTipsUI.h"

namespace landlux
{

StateID GameUnitFSMStateIdle::CheckTransitions()
{
    if (GameUnitManager::Instance->IsWinner(_unit))
        return StateID::UNIT_SID_WIN;
    if (_unit.IsBroken)
        return LeaveTheGame();
    if (_unit.m_isJail)
        return StateID::UNIT_SID_JAIL;
    return _delayToNextState.IsOver() && MayBeginTurn() ? StateID::UNIT_SID_THROW_DICE : m_ID;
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
        _delayToNextState.Tick(deltaTime);
}

bool GameUnitFSMStateIdle::MayBeginTurn() const
{
    // A throw that began during a draw could open the ticket dialog, which is the draw's own screen.
    return _unit.HoldsTurn() && !IsPlayHeld() && !GlobalEventManager::Instance->LOTTERY_DRAWING;
}

} // namespace landlux
