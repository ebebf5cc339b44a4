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
    void Exist() override { _delayToNextState.Restart(); }

private:
    static constexpr float PAUSE_SECONDS = 1.5F;

    bool MayBeginTurn() const;

    Countdown _delayToNextState{PAUSE_SECONDS};
};

} // namespace landlux
