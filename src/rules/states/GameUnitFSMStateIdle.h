#pragma once

#include "rules/states/TurnState.h"

namespace landlux
{

/// Where a player waits while the others play, and for a moment at the beginning of its own turn.
class GameUnitFSMStateIdle : public TurnState<UnitFSMStateIdle>
{
public:
    using TurnState::TurnState;

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exist() override;

private:
    bool MayBeginTurn() const;

    /// Seconds of its own turn waited so far.
    float _delayToNextStateTime = 0;
    bool _gotoNextState = false;
};

} // namespace landlux
