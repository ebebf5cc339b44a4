#pragma once

#include "rules/states/TurnState.h"

#include <vector>

namespace landlux
{

/// The winner on its podium, under fireworks that never end.
class GameUnitFSMStateWin : public TurnState<UnitFSMStateWin>
{
public:
    using TurnState::TurnState;

    void Enter() override;
    void Update(float deltaTime) override;

private:
    static constexpr float FIREWORK_SECONDS = 2;

    /// Where fireworks go up.
    std::vector<Vec3> _framePosContainer;

    /// Seconds since the last one; the first is due at once.
    float _delayPlayFrame = FIREWORK_SECONDS;
};

} // namespace landlux
