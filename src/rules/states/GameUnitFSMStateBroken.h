#pragma once

#include "rules/states/TurnState.h"

namespace landlux
{

/// Where a bankrupt player stays for the rest of the game.
class GameUnitFSMStateBroken : public TurnState<UnitFSMStateBroken>
{
public:
    using TurnState::TurnState;

    void Enter() override
    {
        _unit.SetBroken();
        Retire();
    }
};

} // namespace landlux
