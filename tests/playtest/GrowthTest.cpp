#include "playtest/Growth.h"

#include <gtest/gtest.h>

#include <string>

namespace landlux
{
namespace
{

std::string Shown(const std::vector<double>& peaks)
{
    std::string text;
    for (const double peak : peaks)
        text += std::to_string(peak) + " ";
    return text;
}

TEST(Growth, IsALevelThatTheEndOfTheRunStaysAbove)
{
    struct Run
    {
        std::vector<double> peaks;
        double mostGrowth;
        bool grown;
    };
    const Run runs[] = {
        // Objects of 50,000 turns: the second fifth missed the busiest turn.
        {{1376, 1168, 1376, 1376, 1376}, 1.05, false},
        {{1168, 1168, 1168, 1376, 1168}, 1.05, false},
        {{1168, 1168, 1168, 1168, 1376}, 1.05, false},
        // Seven turns, still meeting the game's effects for the first time.
        {{1098, 1106, 1123, 1132, 1147}, 1.05, false},
        {{2, 2, 2, 3, 7}, 2, false},
        {{7, 3, 3, 3, 7}, 2, false},
        {{15.86, 15.86, 15.86, 15.86, 15.86}, 1.05, false},
        // What is never let go.
        {{1000, 1100, 1200, 1300, 1400}, 1.05, true},
        {{1000, 1030, 1060, 1090, 1120}, 1.05, true},
        {{1376, 1168, 1500, 1700, 1600}, 1.05, true},
        {{2, 3, 5, 8, 13}, 2, true},
        {{15.8, 16.6, 17.4, 18.2, 19}, 1.05, true},
    };
    for (const auto& [peaks, mostGrowth, grown] : runs)
        EXPECT_EQ(HasGrown(peaks, mostGrowth), grown) << Shown(peaks);
}

TEST(Growth, OfObjectsIsJudgedByTheirUsualCountAndNotByABurst)
{
    // As a 50,000-turn run saw them at its hand-overs: bursts at six of them, from the third fifth on.
    std::vector<std::vector<int>> quiet(5, std::vector<int>(10'000, 1165));
    quiet[2][7] = quiet[3][100] = quiet[3][101] = 1373;
    quiet[4][4460] = 1376;
    std::vector<int> peaks;
    std::vector<int> usual;
    for (const std::vector<int>& counts : quiet)
    {
        peaks.push_back(*std::max_element(counts.begin(), counts.end()));
        usual.push_back(Usual(counts));
    }
    EXPECT_TRUE(HasGrown(peaks, 1.05)) << "the peaks alone would fail this run";
    EXPECT_FALSE(HasGrown(usual, 1.05));

    // One object more that stays, every hundred turns.
    std::vector<int> leaking;
    for (int stretch = 0; stretch < 5; ++stretch)
    {
        std::vector<int> counts;
        for (int turn = stretch * 10'000; turn < (stretch + 1) * 10'000; ++turn)
            counts.push_back(1165 + turn / 100);
        leaking.push_back(Usual(counts));
    }
    EXPECT_TRUE(HasGrown(leaking, 1.05));
    EXPECT_EQ(Usual(std::vector<int>{}), 0);
}

} // namespace
} // namespace landlux
