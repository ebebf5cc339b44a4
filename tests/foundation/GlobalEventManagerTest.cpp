/*
 * Checks the random draws of the rules and the settings they read at the start of a game. The draw
 * tests fix both sources of chance, the generator's state and the clock, so that each result can
 * be worked out by hand. The settings tests write their own inventory or prefab into a copy of the
 * game's assets first and launch a game afterwards, since the values are taken over while it
 * starts.
 */
#include "foundation/GlobalEventManager.h"

#include "engine/core/FatalError.h"
#include "engine/core/WallClock.h"
#include "foundation/Xorshift.h"
#include "game_support/GameTest.h"
#include "support/TestAssets.h"

namespace landlux
{
namespace
{

void StopClockAt(int millisecond)
{
    // Captured by value, because the clock goes on calling this after the function has returned.
    WallClock::Get().SetSource([=] { return WallClock::TimePoint(std::chrono::milliseconds(millisecond)); });
}

TEST(Xorshift, GivesItsStateAndThenSteps)
{
    Xorshift generator(1);
    // The first number is the state itself. The step shifts by 13, 17 and 5: 1 becomes 1 ^ 8192 =
    // 8193, the right shift adds nothing, and 8193 ^ (8193 * 32) = 270369.
    for (const std::uint32_t expected : {1U, 270'369U, 67'634'689U, 2'647'435'461U})
        EXPECT_EQ(generator.Next(), expected);
}

class RandomDrawTest : public testing::Test
{
protected:
    // As a fraction of 2^32 this is 0.75, which keeps the expected values easy to work out.
    static constexpr std::uint32_t THREE_QUARTERS = 0xC000'0000;

    TestAssets assets{TestAssets::Start::WithMedia};
    Engine engine{{.assetRoot = assets.Root()}};
    GlobalEventManager rules;
};

TEST_F(RandomDrawTest, WholeNumbersLeanOnTheClock)
{
    struct Case
    {
        int min;
        int max;
        bool useTime;
        int millisecond;
        int expected;
        bool steps;
    };
    // With useTime the clock alone decides: the bounds 5 and 2 are sorted, and 2 + 7 % 3 = 3.
    // Otherwise the draw is scaled by the milliseconds first: 0.75 * 100 = 75, and 1 + 75 % 32 =
    // 12. At 0 ms this can only give the lower bound, though the generator still steps. Equal
    // bounds come back without a draw.
    for (const Case& each : {Case{3, 3, false, 500, 3, false}, Case{5, 2, true, 7, 3, false},
                             Case{0, 5000, true, 999, 999, false}, Case{1, 33, false, 0, 1, true},
                             Case{1, 33, false, 100, 1 + 75 % 32, true}, Case{-4, 5000, false, 999, -4 + 749, true}})
    {
        SCOPED_TRACE(testing::Message() << each.min << " to " << each.max << " at " << each.millisecond << " ms");
        rules.rand = Xorshift(THREE_QUARTERS);
        StopClockAt(each.millisecond);

        EXPECT_EQ(rules.GetRandIntNum(each.min, each.max, each.useTime), each.expected);
        EXPECT_EQ(rules.rand.State() != THREE_QUARTERS, each.steps);
    }
}

TEST_F(RandomDrawTest, FractionsSortTheirBoundsAndStayBelowTheUpper)
{
    rules.rand = Xorshift(THREE_QUARTERS);
    // Sorted to 1 and 3, this is 1 + 0.75 * 2.
    EXPECT_EQ(rules.GetRandFloatNum(3, 1), 2.5F);
    // As a float this state rounds up to 2^32, so a plain division would give exactly 1, the bound
    // that must not be reached.
    rules.rand = Xorshift(0xFFFF'FFFF);
    EXPECT_LT(rules.GetRandFloatNum(0, 1), 1);
}

/// The game's assets with other rule settings.
class RuleSettingsTest : public testing::Test
{
protected:
    void WriteSettings(const std::string& buyThenBuild) const
    {
        // The argument is the rest of the last entry, its value and, if wanted, its type, so a
        // case can change either.
        assets.Write("Data/GlobalInventory.json", R"({"type": "GlobalInventory", "Container": [
            {"Key": "Timer_Hour", "Value": "576", "MValueType": "INT"},
            {"Key": "FateAndChanceTriggerPoint", "Value": "25", "MValueType": "INT"},
            {"Key": "Max_Six_Dice_Num", "Value": "7", "MValueType": "INT"},
            {"Key": "Count_Six_Dice_Num", "Value": "2", "MValueType": "INT"},
            {"Key": "Buy_Then_Build", )" + buyThenBuild +
                                                      "}]}");
    }

    EngineSettings Settings() const { return {.assetRoot = assets.Root(), .seed = 1}; }

    TestAssets assets{TestAssets::Start::WithWholeGame};
};

TEST_F(RuleSettingsTest, BuyThenBuildIsOnForTheWordTrueAlone)
{
    // Case and surrounding spaces don't matter, but the word must stand alone, and a number 1
    // doesn't count as true.
    for (const auto& [entry, expected] : {std::pair{R"("Value": " tRUE ")", true},
                                          {R"("Value": "False")", false},
                                          {R"("Value": "yes")", false},
                                          {R"("Value": "true enough")", false},
                                          {R"("Value": "1", "MValueType": "INT")", false}})
    {
        WriteSettings(entry);
        GameDriver game(Settings());
        game.RunUntil([] { return GlobalEventManager::Instance != nullptr; }, "the managers");
        EXPECT_EQ(GlobalEventManager::Instance->BUY_THEN_BUILD, expected) << entry;
    }
}

TEST_F(RuleSettingsTest, ThresholdsGrowWithThePlayersUpToTheirCaps)
{
    WriteSettings(R"("Value": "False")");
    // Two players give 2 * 25 = 50 points and 2 * 2 = 4 sixes. Four would give 100 and 8, so the
    // caps of 60 and 7 hold; the 7 comes from the settings above.
    for (const auto& [npcs, gatePoints, sixes] : {std::tuple{1, 50, 4}, {3, 60, 7}})
    {
        GameDriver game(Settings());
        game.StartGame(1, npcs);

        const GlobalEventManager& rules = *GlobalEventManager::Instance;
        EXPECT_EQ(rules.FATE_CHANCE_TRIGGER_POINT, gatePoints);
        EXPECT_EQ(rules.GetSixDiceNumPerPlayer(1 + npcs), sixes);
        EXPECT_EQ(rules.TOTAL_HOUR_PER_DAY, 576);
        EXPECT_THAT(rules.FOREVER_BUFF_AREA_ID_CONTAINER, testing::ElementsAre(20, 35));
    }
}

TEST_F(RuleSettingsTest, AGeneratorStateOfZeroStopsTheGameBeforePlay)
{
    // Zero is the one state that a xorshift generator never leaves, so every later draw would be
    // zero too. The error is expected from the launch itself, before any frame is asked for.
    assets.Replace("Prefabs/Manage/Manager.prefab", "1357924680", "0");

    EXPECT_THAT([&] { GameDriver game(Settings()); },
                testing::ThrowsMessage<FatalError>(
                    testing::AllOf(testing::HasSubstr("Manager.prefab"), testing::HasSubstr("\"rand\" is 0"))));
}

} // namespace
} // namespace landlux
