#pragma once

#include "foundation/FSMState.h"
#include "rules/player/StateID.h"

namespace landlux
{

class Unit;

/// A state of a plain piece, which knows nothing of turns or money. Unless it says otherwise, it is never left.
class UnitFSMState : public FSMState
{
public:
    UnitFSMState(StateID id, Unit& unit);

protected:
    Unit& Piece() const;
};

class UnitFSMStateIdle : public UnitFSMState
{
public:
    using UnitFSMState::UnitFSMState;

    StateID CheckTransitions() override;
    void Update(float deltaTime) override;
};

/// Waits for a throw that is made elsewhere and reported through `m_throwDiceState`.
class UnitFSMStateThrowDice : public UnitFSMState
{
public:
    using UnitFSMState::UnitFSMState;

    StateID CheckTransitions() override;
    void Exist() override;
};

/// Slides along its heading until it has arrived.
class UnitFSMStateMove : public UnitFSMState
{
public:
    using UnitFSMState::UnitFSMState;

    StateID CheckTransitions() override;
    void Update(float deltaTime) override;
};

class UnitFSMStateJail : public UnitFSMState
{
public:
    using UnitFSMState::UnitFSMState;

    StateID CheckTransitions() override;
};

using UnitFSMStateRollDice = UnitFSMStateThrowDice;
using UnitFSMStateBuyArea = UnitFSMState;
using UnitFSMStateBuildBuilding = UnitFSMState;
using UnitFSMStateBroken = UnitFSMState;
using UnitFSMStateWin = UnitFSMState;
using UnitFSMStateShow = UnitFSMState;
using UnitFSMStateFail = UnitFSMState;

} // namespace landlux
