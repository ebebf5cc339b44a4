#include "playtest/Growth.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Scene.h"
#include "playtest/Commands.h"
#include "playtest/GameDriver.h"
#include "playtest/Processes.h"
#include "playtest/Situations.h"
#include "rules/GameUnitManager.h"

#include <algorithm>
#include <cstdint>

namespace landlux
{

/// Plays a built-up board on which nobody is let go bankrupt, and gives the peaks of each fifth of the game. It fails
/// when objects, tweens or memory keep growing.
Report WatchGrowth(Arguments& arguments)
{
    constexpr int STRETCHES = 5;
    constexpr int SEATS = 5;
    constexpr int ENOUGH_FOR_ANY_TURN = 9'000'000;
    constexpr double MOST_LATE_GROWTH = 1.05;
    // A few more effects at once double the count of tweens.
    constexpr double MOST_LATE_TWEEN_GROWTH = 2;

    const int turns = arguments.Number("--turns", 5000, STRETCHES);
    arguments.Finish();

    GameDriver game;
    game.StartGame(1, SEATS - 1);
    SwitchEveryoneToAuto();
    BuildUpTheBoard();

    const GameUnitManager& players = *GameUnitManager::Instance;
    std::vector<int> objects(STRETCHES);
    std::vector<int> tweens(STRETCHES);
    std::vector<double> megabytes(STRETCHES);
    for (int turn = 0; turn < turns; turn = players.TurnsEnded())
    {
        const auto stretch = static_cast<std::size_t>(std::int64_t{turn} * STRETCHES / turns);
        for (int seat = 1; seat <= SEATS; ++seat)
            GameDriver::SetMoney(seat, ENOUGH_FOR_ANY_TURN);
        game.RunUntil(
            [&] {
                tweens[stretch] = std::max(tweens[stretch], Tweens::Get().Count());
                return players.TurnsEnded() != turn;
            },
            "the next turn");
        objects[stretch] = std::max(objects[stretch], Scene::Get().ObjectCount());
        megabytes[stretch] = PeakMegabytes();
    }

    return {{{"turns", turns}, {"objects", objects}, {"tweens", tweens}, {"peak_mb", megabytes}},
            !HasGrown(objects, MOST_LATE_GROWTH) && !HasGrown(megabytes, MOST_LATE_GROWTH) &&
                !HasGrown(tweens, MOST_LATE_TWEEN_GROWTH)};
}

} // namespace landlux
