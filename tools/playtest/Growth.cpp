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

/// Plays a built-up board on which nobody is let go bankrupt, and gives the peaks of each fifth of the game, and the
/// usual count of objects at its hand-overs. It fails when that count, the tweens or memory keep growing. The peak of
/// objects is no measure: a burst of effects lifts it by a sixth at a handful of hand-overs in 50,000 turns.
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
    std::vector<std::vector<int>> objectsAtHandOvers(STRETCHES);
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
        const int count = Scene::Get().ObjectCount();
        objects[stretch] = std::max(objects[stretch], count);
        objectsAtHandOvers[stretch].push_back(count);
        megabytes[stretch] = PeakMegabytes();
    }

    std::vector<int> usualObjects;
    for (const std::vector<int>& counts : objectsAtHandOvers)
        usualObjects.push_back(Usual(counts));
    return {{{"turns", turns},
             {"objects", objects},
             {"usual_objects", usualObjects},
             {"tweens", tweens},
             {"peak_mb", megabytes}},
            !HasGrown(usualObjects, MOST_LATE_GROWTH) && !HasGrown(megabytes, MOST_LATE_GROWTH) &&
                !HasGrown(tweens, MOST_LATE_TWEEN_GROWTH)};
}

} // namespace landlux
