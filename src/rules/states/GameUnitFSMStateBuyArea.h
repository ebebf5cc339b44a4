#pragma once

#include "rules/states/TurnState.h"

namespace landlux
{

/// The offer of the unsold plot that the piece has landed on.
class GameUnitFSMStateBuyArea : public TurnState<UnitFSMStateBuyArea>
{
public:
    using TurnState::TurnState;

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;

    /// Settles the purchase: after the hand-over, unless the player goes on to build.
    void Exist() override;

private:
    void Purchase();
    void OnShockwavePlayed(SceneInventorySlot* area, SceneObject& effect) const;

    /// An automatic player's wait before it decides.
    float _delayTime = 0;
    bool _npcCompleted = false;
};

} // namespace landlux
