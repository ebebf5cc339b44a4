/*
 * Plays whole games, one for each seed, and sums them up in one report. A game is played either by
 * automatic players alone or first by a monkey that presses about, while a referee follows it.
 * Each game gives a small record, and the report is worked out from these records.
 */
#include "engine/core/Clock.h"
#include "foundation/GlobalEventManager.h"
#include "playtest/Commands.h"
#include "playtest/GameDriver.h"
#include "playtest/Monkey.h"
#include "playtest/Processes.h"
#include "playtest/Referee.h"
#include "playtest/Situations.h"
#include "rules/GameUnitManager.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr int MONKEY_PRESSES = 5000;

// Reads the state of the running game, so it has to be called while its driver still lives.
Json Outcome(const Referee& referee, bool finished)
{
    return {{"finished", finished},
            {"turns", referee.Turns()},
            {"stage3", GlobalEventManager::Instance->MCurrStageType == StageType::Stage_3},
            {"seconds", Clock::Get().Time()},
            {"cpu", CpuSeconds()},
            {"screens", referee.ScreensSeen()}};
}

Json PlayAutomatically(int seats, std::uint32_t seed)
{
    GameDriver game({.seed = seed});
    Referee referee(game);
    game.StartGame(1, seats - 1);
    game.Press("MainUI/LeftFunction/AutoBtn");
    // The game is played while the argument is worked out, so the outcome is read at its end.
    return Outcome(referee, referee.PlayToTheEnd([] {}));
}

Json PlayWithMonkey(int seats, std::uint32_t seed)
{
    GameDriver game({.seed = seed});
    Referee referee(game);
    Monkey monkey(game, seed);
    const int humans = 1 + monkey.Below(seats);
    // Stops at the press of the start button, so the monkey is already at work during the opening.
    game.PressStart(humans, seats - humans);

    int presses = 0;
    for (; presses < MONKEY_PRESSES; ++presses)
        monkey.Act();

    // The monkey's presses need not finish a game, so automatic players take over, and dialogs are
    // closed for them on the way.
    SwitchEveryoneToAuto();
    Json outcome = Outcome(referee, referee.PlayToTheEnd([&] { monkey.CloseADialog(); }));
    outcome["presses"] = presses;
    return outcome;
}

template <typename Number>
Number Sum(const std::vector<Json>& games, const char* figure)
{
    Number sum = 0;
    // Flags count as 1 or 0: finished games of true, false and true add up to 2.
    for (const Json& game : games)
        sum += game[figure].is_boolean() ? game[figure].get<bool>() : game[figure].get<Number>();
    return sum;
}

std::set<std::string> ScreensOf(const std::vector<Json>& games)
{
    std::set<std::string> screens;
    for (const Json& game : games)
        screens.merge(game["screens"].get<std::set<std::string>>());
    return screens;
}

} // namespace

Report PlayGames(Arguments& arguments)
{
    const int seats = arguments.Number("--seats", 3, 2, 5);
    const int count = arguments.Number("--count", 8);
    const int firstSeed = arguments.Number("--first-seed", 1, 0);
    const bool withMonkey = arguments.Flag("--monkey");
    arguments.Finish();

    auto [games, failedSeeds] =
        RunSeeds(firstSeed, count, std::bind_front(withMonkey ? PlayWithMonkey : PlayAutomatically, seats));
    // Counted before unfinished games join `failedSeeds` below, so these are among the failed
    // seeds but not among the violations.
    Json figures{{"games", count}, {"finished", Sum<int>(games, "finished")}, {"violations", failedSeeds.size()}};

    // In order of turns, the middle game gives the median and the last the maximum. Of 8 games the
    // median is the one at index 4, the upper of the middle two.
    std::ranges::sort(games, {}, [](const Json& game) { return game["turns"].get<int>(); });
    if (!games.empty())
    {
        figures["median_turns"] = games[games.size() / 2]["turns"];
        figures["max_turns"] = games.back()["turns"];
        figures["stage3"] = Sum<int>(games, "stage3");
        // Seconds of game time for each second of processor time: 600 against 20 give 30.
        figures["times_real_time"] = std::lround(Sum<double>(games, "seconds") / Sum<double>(games, "cpu"));
    }
    if (withMonkey)
    {
        figures["presses"] = Sum<long>(games, "presses");
        figures["screens"] = ScreensOf(games);
    }

    for (const Json& game : games)
    {
        if (!game["finished"])
            failedSeeds.push_back(game["seed"]);
    }
    figures["failed_seeds"] = failedSeeds;
    return {figures, failedSeeds.empty()};
}

} // namespace landlux
