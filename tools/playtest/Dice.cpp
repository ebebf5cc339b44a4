#include "engine/core/Clock.h"
#include "playtest/Commands.h"
#include "playtest/GameDriver.h"
#include "playtest/Processes.h"
#include "playtest/Situations.h"
#include "presentation/DiceManager.h"
#include "rules/GameUnitManager.h"
#include "rules/states/GameUnitFSMStateRollDice.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace landlux
{

namespace
{

constexpr int ROLLS_PER_GAME = 30;
constexpr int FACES = 6;
constexpr double LONGEST_ROLL_SECONDS = 8;

// What a fair die shows over at least that many rolls.
constexpr int ROLLS_TO_JUDGE = 6000;
constexpr double HIGHEST_CHI_SQUARE = 20.5;
constexpr double FEWEST_REPEATS = 0.14;
constexpr double MOST_REPEATS = 0.20;
constexpr double MOST_COCKED = 0.02;

/// Indexed by face; 0 is a cocked die.
using Tally = std::array<int, FACES + 1>;

int FaceOnTop()
{
    return GameUnitFSMStateRollDice::FaceOf(DiceManager::Instance->Object());
}

/// The first rolls of a real game, each with the face that the rules read and the seconds from its first impulse.
Json WatchRolls(int count, int speed, std::uint32_t seed)
{
    GameDriver game({.seed = seed});
    game.StartGame(1, 2);
    SwitchEveryoneToAuto();
    Clock::Get().SetTimeScale(static_cast<float>(speed));

    const auto isRolling = [] {
        return GameUnitManager::Instance->GetCurrPlayer()->GetCurrStateID() == StateID::UNIT_SID_ROLL_DICE;
    };
    Json rolls = Json::array();
    for (int roll = 0; roll < count; ++roll)
    {
        game.RunUntil(isRolling, "a roll");
        const double firstImpulse = Clock::Get().Time() - Clock::Get().DeltaTime() + GameUnit::CameraMoveTime;
        game.RunUntil(std::not_fn(isRolling), "the die to come to rest");

        const GameUnit& player = *GameUnitManager::Instance->GetCurrPlayer();
        const int face = player.CheckDiceNumberFail ? 0 : player.m_diceNumber;
        const double seconds = Clock::Get().Time() - firstImpulse;
        if (seconds > LONGEST_ROLL_SECONDS)
            throw std::runtime_error("a roll took " + std::to_string(seconds) + " s");
        game.RunSeconds(1);
        if (face != 0 && face != FaceOnTop())
            throw std::runtime_error("the die tipped over after it was read");
        rolls.push_back({{"face", face}, {"seconds", seconds}});
    }
    return {{"rolls", rolls}};
}

std::vector<int> Faces(const Tally& tally)
{
    return {tally.begin() + 1, tally.end()};
}

double ChiSquare(const std::vector<int>& counts)
{
    const double expected = std::accumulate(counts.begin(), counts.end(), 0.0) / FACES;
    return std::accumulate(counts.begin(), counts.end(), 0.0, [expected](double sum, int count) {
        return sum + (count - expected) * (count - expected) / expected;
    });
}

} // namespace

Report RollDice(Arguments& arguments)
{
    const int rolls = arguments.Number("--rolls", ROLLS_TO_JUDGE);
    const int firstSeed = arguments.Number("--first-seed", 1, 0);
    const int speed = arguments.Number("--speed", 1, 1, 2);
    arguments.Finish();

    const SeededRuns runs = RunSeeds(firstSeed, (rolls + ROLLS_PER_GAME - 1) / ROLLS_PER_GAME, [&](std::uint32_t seed) {
        const int rolledBefore = (static_cast<int>(seed) - firstSeed) * ROLLS_PER_GAME;
        return WatchRolls(std::min(ROLLS_PER_GAME, rolls - rolledBefore), speed, seed);
    });

    Tally all{};
    Tally first{};
    int repeats = 0;
    double longest = 0;
    for (const Json& game : runs.results)
    {
        ++first.at(game["rolls"].front()["face"]);
        std::size_t previous = 0;
        for (const Json& roll : game["rolls"])
        {
            const std::size_t face = roll["face"];
            ++all.at(face);
            repeats += face != 0 && face == previous ? 1 : 0;
            previous = face;
            longest = std::max(longest, roll["seconds"].get<double>());
        }
    }

    const double chiSquare = ChiSquare(Faces(all));
    const bool isFair = chiSquare < HIGHEST_CHI_SQUARE && repeats >= FEWEST_REPEATS * rolls &&
                        repeats <= MOST_REPEATS * rolls && all[0] < MOST_COCKED * rolls;
    return {{{"faces", Faces(all)},
             {"cocked", all[0]},
             {"repeats", repeats},
             {"max_seconds", longest},
             {"chi_square", chiSquare},
             {"first_faces", Faces(first)},
             {"failed_seeds", runs.failedSeeds}},
            runs.failedSeeds.empty() && (isFair || rolls < ROLLS_TO_JUDGE)};
}

} // namespace landlux
