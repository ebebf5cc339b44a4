#pragma once

#include "rules/states/TurnState.h"

#include <vector>

namespace landlux
{

/// The winner on its podium, under fireworks that never end.
class GameUnitFSMStateWin : public TurnState<UnitFSMStateWin>
{
public:
    /// The board must stand by now.
    GameUnitFSMStateWin(StateID id, GameUnit& unit);

    void Enter() override;
    void Update(float deltaTime) override;

private:
    static constexpr float FIREWORK_SECONDS = 2;

    /// One firework.
    static void PlayFrame(Vec3 position);

    /// Where fireworks go up, and which of these points has the opening one.
    std::vector<Vec3> FramePosContainer;
    std::size_t _framePosIndex = 0;

    /// Seconds since the last one; the first is due at once.
    float _delayPlayFrame = FIREWORK_SECONDS;
};

} // namespace landlux
