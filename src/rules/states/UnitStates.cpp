/*
 * Moves a plain piece between idling, throwing, moving and jail by polling its fields: each
 * CheckTransitions returns the next state's ID, or m_ID to stay. The throw is followed through
 * m_throwDiceState, which the throw state clears as it is left.
 */
#include "rules/states/UnitStates.h"

#include "rules/player/Unit.h"

namespace landlux
{
namespace
{

// Values of `m_throwDiceState`.
constexpr int NO_THROW = 0;
constexpr int THROW_ASKED_FOR = 1;
constexpr int THROW_OVER = 3;

} // namespace

UnitFSMState::UnitFSMState(StateID id, Unit& unit) : FSMState(id, unit) {}

Unit& UnitFSMState::Piece() const
{
    return static_cast<Unit&>(m_control);
}

StateID UnitFSMStateIdle::CheckTransitions()
{
    // Jail comes first: a jailed piece makes no throw, even one already asked for.
    if (Piece().m_isJail)
        return StateID::UNIT_SID_JAIL;
    return Piece().m_throwDiceState == THROW_ASKED_FOR ? StateID::UNIT_SID_THROW_DICE : m_ID;
}

void UnitFSMStateIdle::Update(float deltaTime)
{
    Piece().UpdateRotation(deltaTime);
}

StateID UnitFSMStateThrowDice::CheckTransitions()
{
    if (Piece().m_throwDiceState != THROW_OVER)
        return m_ID;
    return Piece().m_diceNumber > 0 ? StateID::UNIT_SID_MOVE : StateID::UNIT_SID_IDLE;
}

void UnitFSMStateThrowDice::Exist()
{
    // Left at THROW_OVER, the next throw would end as soon as it was checked.
    Piece().m_throwDiceState = NO_THROW;
}

StateID UnitFSMStateMove::CheckTransitions()
{
    return Piece().ArriveTarget() ? StateID::UNIT_SID_IDLE : m_ID;
}

void UnitFSMStateMove::Update(float deltaTime)
{
    Piece().UpdateRotation(deltaTime);
    Piece().UpdateMove(deltaTime);
}

StateID UnitFSMStateJail::CheckTransitions()
{
    return Piece().m_isJail ? m_ID : StateID::UNIT_SID_IDLE;
}

} // namespace landlux
