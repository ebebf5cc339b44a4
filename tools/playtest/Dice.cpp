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

// What a fair die shows over at least that many rolls. The chi-squares are those of the upper 0.1 % of the faces (5
// degrees of freedom) and the upper 1 % of the 36 pairs of faces of two rolls in a row (35 degrees of freedom).
constexpr int ROLLS_TO_JUDGE = 6000;
constexpr double HIGHEST_CHI_SQUARE = 20.5;
constexpr double HIGHEST_PAIRS_CHI_SQUARE = 57.3;
constexpr double MOST_COCKED = 0.02;

// Of the pairs, the share in which the second roll repeats the first face, and the share in which it shows the
// opposite one: a sixth each.
constexpr double FEWEST_REPEATS = 0.14;
constexpr double MOST_REPEATS = 0.20;

/// Indexed by face; 0 is a cocked die.
using Tally = std::array<int, FACES + 1>;

/// Indexed by the face of a roll less one, then by that of the next roll of the same game less one. A pair with a
/// cocked roll in it is not counted.
using PairTally = std::array<std::array<int, FACES>, FACES>;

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

/// Against counts that are all alike.
double ChiSquare(const std::vector<int>& counts)
{
    const double expected = std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size());
    return std::accumulate(counts.begin(), counts.end(), 0.0, [expected](double sum, int count) {
        return sum + (count - expected) * (count - expected) / expected;
    });
}

bool IsASixth(double share)
{
    return share >= FEWEST_REPEATS && share <= MOST_REPEATS;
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
    PairTally pairs{};
    double longest = 0;
    for (const Json& game : runs.results)
    {
        ++first.at(game["rolls"].front()["face"]);
        std::size_t previous = 0;
        for (const Json& roll : game["rolls"])
        {
            const std::size_t face = roll["face"];
            ++all.at(face);
            if (face != 0 && previous != 0)
                ++pairs.at(previous - 1).at(face - 1);
            previous = face;
            longest = std::max(longest, roll["seconds"].get<double>());
        }
    }

    std::vector<int> pairCounts;
    int repeats = 0;
    int opposites = 0;
    for (std::size_t before = 0; before < FACES; ++before)
    {
        for (std::size_t after = 0; after < FACES; ++after)
        {
            const int count = pairs.at(before).at(after);
            pairCounts.push_back(count);
            repeats += before == after ? count : 0;
            opposites += before + after == FACES - 1 ? count : 0;
        }
    }
    const double pairCount = std::max(std::accumulate(pairCounts.begin(), pairCounts.end(), 0.0), 1.0);
    const double repeatShare = repeats / pairCount;
    const double oppositeShare = opposites / pairCount;

    const double chiSquare = ChiSquare(Faces(all));
    const double pairsChiSquare = ChiSquare(pairCounts);
    const std::vector<int> firstFaces = Faces(first);
    const bool isFair = chiSquare < HIGHEST_CHI_SQUARE && pairsChiSquare < HIGHEST_PAIRS_CHI_SQUARE &&
                        IsASixth(repeatShare) && IsASixth(oppositeShare) && all[0] < MOST_COCKED * rolls &&
                        std::ranges::count(firstFaces, 0) == 0;
    return {{{"faces", Faces(all)},
             {"cocked", all[0]},
             {"repeats", repeats},
             {"repeat_share", repeatShare},
             {"opposite_share", oppositeShare},
             {"max_seconds", longest},
             {"chi_square", chiSquare},
             {"pairs", pairs},
             {"pairs_chi_square", pairsChiSquare},
             {"first_faces", firstFaces},
             {"failed_seeds", runs.failedSeeds}},
            runs.failedSeeds.empty() && (isFair || rolls < ROLLS_TO_JUDGE)};
}

} // namespace landlux
