/*
 * Walks through a turn from the throw to the hand-over, and through the events that can cut it
 * short: late assets, bankruptcy and the end of the game. Most tests call Begin themselves,
 * because the number of human and automatic seats differs, and the first two watch the setup
 * before it. Seats are then thrown to chosen areas, and the results are read from states, money,
 * the log and handedTo. Counters in Rules are set just below their limits, so that one more hop or
 * throw sets something off.
 */
#include "rules/RulesTest.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/WallClock.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "presentation/DiceManager.h"
#include "rules/states/GameUnitFSMStateRollDice.h"
#include "ui/hud/MainUI.h"

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class TurnTest : public RulesTest
{
protected:
    // Puts a seat out without a charge, so no owner is paid and the turn order is the only thing
    // disturbed.
    static void Ruin(int seat)
    {
        SetMoney(seat, 0);
        Player(seat).CheckIsBroken(true);
    }

    static void GiveAllPlotsBut(int seat, int spared)
    {
        for (const SceneInventorySlot& area : Board().Areas())
        {
            if (area.IsPlot() && area.ID != spared)
                Give(seat, area.ID);
        }
    }
};

TEST_F(TurnTest, SeatsAreSpreadRoundTheBoardAndStepBackFromAService)
{
    ReachSetup();
    // The clock picks the first area: 70 on a board of 38 areas leaves 32, the bank, so seat 1
    // steps back to 31. The others follow 9 apart, counted from 32 and not from 31: 41 wraps to 3,
    // then come 12 and 21. The source must be set before the start is pressed.
    const WallClock::TimePoint moment{std::chrono::milliseconds(38 + 32)};
    WallClock::Get().SetSource([moment] { return moment; });
    PressStart(1, 3);
    RunUntil([] { return Seats().IsInitFinished; }, "the players");

    std::vector<int> starts;
    for (const auto& player : Seats().Players)
        starts.push_back(player->LastArea->ID);
    EXPECT_THAT(starts, ElementsAre(BANK - 1, 3, 12, 21));
    EXPECT_TRUE(Seats().IsPlayer(&Player(1)));
    EXPECT_FALSE(Seats().IsPlayer(&Player(2)));
}

TEST_F(TurnTest, TheBoardIsLoadedOnlyWithItsLastPiece)
{
    int loads = 0;
    // Latencies run through 1 to 6 and 0 again and again, so pieces asked for later can arrive
    // earlier. The board may not report itself finished before the slowest one is in.
    AssetLoader::Get().SetLatency([&loads] { return ++loads % 7; });
    RunUntil([] { return SceneManager::Instance && Board().LoadSceneFinished; }, "the board");
    AssetLoader::Get().SetLatency(nullptr);
    for (const SceneInventorySlot& area : Board().Areas())
        EXPECT_EQ(area.PlayersPos.size(), 5U) << area.Name;
}

TEST_F(TurnTest, ACockedDieEarnsAnotherThrowAtDoubleSteps)
{
    Begin();
    GiveToll(2, 34, 1000);
    // A face of 0 stands for a die without a result. The seat stays on seat 2's toll plot, pays
    // nothing there and keeps its turn.
    Move(1, 34, 0);
    Move(1, 34, 0);
    EXPECT_THAT(handedTo, IsEmpty());
    EXPECT_EQ(Money(1), CASH);

    // Two failed throws still only double the next one: 3 becomes 6 steps, and 34 + 6 = 40 wraps
    // to area 2. The lottery counter takes the doubled steps too.
    Move(1, 34, 3);
    EXPECT_EQ(Player(1).LastArea->ID, 2);
    EXPECT_TRUE(Player(1).ArriveTarget(Board().GetPlayerPos(2, 1)));
    EXPECT_EQ(Money(1), CASH) << "passing the start pays nothing";
    EXPECT_EQ(Rules().CURR_LOTTERY_DRAW_STEPS, 6);
    // The doubling is used up by this throw.
    EXPECT_EQ(Player(1).NextDoubleDiceNumber, 1);
}

TEST_F(TurnTest, TheDieCanBeTurnedHalfwayTowardAFace)
{
    Begin();
    SceneObject& die = DiceManager::Instance->GetDiceRigidbody()->Object();
    // Each row names the die's axis for a face and where that axis should point. Halfway means the
    // normalized sum of both: for face 1, right and up give a direction 45 degrees between them.
    // For face 5 both are up, so the die doesn't turn, and 0 is treated like 1.
    for (const auto& [face, axis, target] : {std::tuple{1, WORLD_RIGHT, WORLD_UP},
                                             {3, WORLD_FORWARD, WORLD_UP},
                                             {4, WORLD_FORWARD, -WORLD_UP},
                                             {5, WORLD_UP, WORLD_UP},
                                             {6, WORLD_RIGHT, -WORLD_UP},
                                             {0, WORLD_RIGHT, WORLD_UP}})
    {
        die.SetRotation(NO_ROTATION);
        GameUnitFSMStateRollDice::ResetDiceForward(face);
        EXPECT_NEAR(glm::dot(die.Rotation() * axis, glm::normalize(axis + target)), 1, 1e-5F) << face;
    }
}

TEST_F(TurnTest, TheGateSwitchesAtALandingOnceEnoughHopsAreCounted)
{
    Begin();
    Rules().FATE_CHANCE_TRIGGER_POINT = 60;
    Rules().CURR_TOTAL_DICE_POINT = 58;
    // Every pass counts one hop, so the first makes 59 and leaves the gate shut, and the second
    // reaches 60, opens it and resets the counter.
    Pass(1);
    EXPECT_FALSE(Rules().FATE_CHANCE_GATE_IS_OPEN);
    Pass(2);
    EXPECT_TRUE(Rules().FATE_CHANCE_GATE_IS_OPEN);
    EXPECT_EQ(Rules().CURR_TOTAL_DICE_POINT, 0);

    // An open gate closes much sooner: 18 and two passes make 20.
    Rules().CURR_TOTAL_DICE_POINT = 18;
    Pass(3);
    EXPECT_TRUE(Board().FateGateEffect);
    Pass(1);
    EXPECT_FALSE(Rules().FATE_CHANCE_GATE_IS_OPEN);
    EXPECT_FALSE(Board().FateGateEffect);
}

TEST_F(TurnTest, SixesScatterGiftsThatAnyHopPicksUp)
{
    Begin();
    const auto gifts = [] {
        std::vector<std::string> items;
        for (const SceneInventorySlot& area : Board().Areas())
        {
            if (area.MCardEventInfo.ItemSlot)
                items.push_back(area.MCardEventInfo.ItemSlot->ID);
        }
        return items;
    };
    // One six is missing, and the throw below supplies it.
    Rules().CURR_PLAYER_FINISHED_SIX_DICE = Rules().GetSixDiceNumPerPlayer(3) - 1;
    Throw(1, 7, 6);
    RunSeconds(1);
    EXPECT_THAT(gifts(), testing::UnorderedElementsAre("1", "2", "3", "4"));

    // With more than a batch due, the first ones have no entry of their own.
    Rules().TRIGGER_CARD = 100;
    RunFrames(10);
    Rules().TRIGGER_CARD = 0;
    EXPECT_EQ(std::ranges::count(gifts(), "2"), 11);

    Rules().TRIGGER_CARD = 30;
    RunFrames(30);
    AwaitState(1, UNIT_SID_IDLE);
    int held = 0;
    for (const ItemInfo& entry : Player(1).ResourceInfo.ItemContainer)
        held += entry.itemNum;
    EXPECT_GE(held, 5) << "of six areas, all but the one that it was hopping onto got a gift";
}

TEST_F(TurnTest, AnNpcBuysWithSixtyThousandAfterHandingOn)
{
    Begin(1, 2);
    // The two NPCs differ by 1 in cash, on either side of the limit. Seat 2 passes on the plot,
    // and seat 3 buys it and keeps 10,000.
    SetMoney(2, 59'999);
    SetMoney(3, 60'000);
    Pass(1);
    LandOn(2, 8);
    LandOn(3, 8);
    AwaitState(3, UNIT_SID_IDLE);
    // The turn has already moved on when the NPC decides, so the hand-over stands before the
    // decision in the log.
    EXPECT_TRUE(LogRuns({"It's Pip's turn", "Marlin passes"}));
    EXPECT_TRUE(LogRuns({"It's Rusty's turn", "Pip buys"}));
    EXPECT_EQ(Money(3), 10'000);
    RunSeconds(1);
    EXPECT_TRUE(Area(8).BuildingPlatformIns->IsActive());
}

TEST_F(TurnTest, AutomaticPlayMayBeSwitchedInTheMiddleOfAnyWait)
{
    Begin(2, 0);
    Rules().BUY_THEN_BUILD = true;
    for (const int plot : {5, 8})
    {
        // The second round finds the timers that the first one has run down.
        AwaitState(1, UNIT_SID_THROW_DICE);
        Player(1).IsAuto = true;
        Throw(1, plot - 1, 1);
        for (const StateID decision : {UNIT_SID_BUY_AREA, UNIT_SID_BUILD_BUILDING})
        {
            // The purchase is reached by hand and then switched to automatic, which carries the
            // seat into the building decision. That one is therefore entered automatically and
            // switched to manual, so both directions are tried in the middle of a wait.
            if (decision == UNIT_SID_BUY_AREA)
                Player(1).IsAuto = false;
            AwaitState(1, decision);
            Player(1).IsAuto = false;
            RunSeconds(2);
            EXPECT_TRUE(
                CanPress(decision == UNIT_SID_BUY_AREA ? "MainUI/BuyArea/BuyBtn" : "MainUI/BuildingPanel/CancelBtn"));
            Player(1).IsAuto = true;
        }
        AwaitState(1, UNIT_SID_IDLE);
        EXPECT_TRUE(Area(plot).IsBuilt());
        Player(1).IsAuto = false;
        Pass(2);
    }
}

TEST_F(TurnTest, TheTurnWaitsForALateModelButNotForEver)
{
    Begin(1, 2);
    Give(2, 8);
    Give(3, 10);
    Pass(1);
    LandOn(2, 8);
    AssetLoader::Get().SetLatency([] { return 100; });
    RunSeconds(3);
    // The state is held while the model loads, although an NPC decides without a press.
    EXPECT_TRUE(IsIn(2, UNIT_SID_BUILD_BUILDING));
    AwaitState(2, UNIT_SID_IDLE);
    EXPECT_TRUE(Area(8).IsBuilt());
    // The first level costs a third of the plot's price, in whole numbers 50,000 / 3 = 16,666.
    EXPECT_EQ(Money(2), CASH - PRICE / 3);

    LandOn(3, 10);
    AssetLoader::Get().SetLatency([] { return 1200; });
    RunSeconds(35);
    // The wait has been given up and the turn has gone on. The model that comes in later may
    // neither put up a building nor add to the investment.
    EXPECT_TRUE(IsIn(1, UNIT_SID_THROW_DICE));
    RunSeconds(180);
    EXPECT_FALSE(Area(10).IsBuilt());
    EXPECT_EQ(Player(3).ResourceInfo.Investment, 0);
}

TEST_F(TurnTest, TheLastPurchaseBeginsStageTwoAndTallBuildingsStageThree)
{
    Begin();
    GiveAllPlotsBut(2, 8);
    // Seat 3 is out before the last plot is sold, so it must not get the 150,000 that stage two
    // pays to the others.
    Ruin(3);
    Player(1).IsAuto = true;
    LandOn(1, 8);
    AwaitState(1, UNIT_SID_IDLE);
    EXPECT_EQ(Rules().MCurrStageType, StageType::Stage_2);
    EXPECT_THAT((std::array{Money(1), Money(2), Money(3)}), ElementsAre(CASH - PRICE + 150'000, CASH + 150'000, 0));

    Give(2, 5, BuildingType::Hotel, 3);
    Give(2, 6, BuildingType::Hotel, 3);
    Give(1, 8, BuildingType::Hotel, 2);
    // The next pass makes the 90th step, which raises the rate by one point from the 5% that stage
    // two begins with.
    Rules().CURR_STAGE_PROFIT_STEPS = 89;
    Pass(2);
    EXPECT_EQ(Text("MainUI/LeftTop/ProfitRate"), "+6%");

    // Two hotels already have three levels. The automatic seat raises its own from two to three,
    // and with that the third stage begins, this time without a payment.
    LandOn(1, 8);
    AwaitState(1, UNIT_SID_IDLE);
    EXPECT_EQ(Rules().MCurrStageType, StageType::Stage_3);
    EXPECT_EQ(Text("MainUI/LeftTop/ProfitRate"), "+25%");
    EXPECT_EQ(Money(2), CASH + 150'000);

    // At 50% another 90 steps add nothing, so the rate has reached its limit.
    Rules().STAGE_3_ADD_PROFIT_RATE = 50;
    Rules().CURR_STAGE_PROFIT_STEPS = 89;
    Pass(2);
    EXPECT_EQ(Text("MainUI/LeftTop/ProfitRate"), "+50%");
}

TEST_F(TurnTest, ABankruptSeatIsParkedSkippedAndItsPlotsAuctioned)
{
    Begin();
    Give(2, 8, BuildingType::Hotel, 2);
    Give(2, 9);
    Player(2).HoldArea(&Area(9), 100'000, 10, 0);
    Ruin(2);
    Pass(1);

    // The turn goes from seat 1 straight to seat 3, and the ruined seat isn't even handed it for a
    // moment.
    EXPECT_THAT(handedTo, ElementsAre(3));
    EXPECT_TRUE(Player(2).ArriveTarget(Board().DicePlatform->Require("2P").Position()));
    // Level 2 adds 10,000 and 20,000 to the 50,000 of plot 8. The bare plot 9 starts at 50,000,
    // and its mortgage is cancelled.
    EXPECT_TRUE(LogRuns({"Marlin is bankrupt", "from $80,000", "from $50,000"}));
    EXPECT_FALSE(Area(9).UnderPlayer);
    EXPECT_FALSE(Area(9).IsMortgaged());
}

TEST_F(TurnTest, APlayerRuinedInMidHopDropsOutOfIt)
{
    Begin();
    const SceneObject& label = *Area(6).CityNamePrefabIns;
    // The three hops lead over 5, 6 and 7. The label of area 6 is visible only during the second
    // one, which makes it the signal that the seat is in mid-hop.
    Throw(1, 4, 3);
    RunUntil([&label] { return label.IsActive(); }, "the second hop");
    RunSeconds(0.5F);
    Ruin(1);
    RunFrames(1);

    EXPECT_FALSE(label.IsActive()) << "its name goes as the hop ends";
    EXPECT_TRUE(IsIn(1, UNIT_SID_BROKEN));
    EXPECT_THAT(handedTo, ElementsAre(2));
    // The hop in progress counts as done, and the third one never happens.
    EXPECT_EQ(Player(1).LastArea->ID, 6);
}

TEST_F(TurnTest, TheLastSeatInTheGameWins)
{
    Begin(2, 0);
    // A changed time scale shows that the victory puts it back to 1.
    Clock::Get().SetTimeScale(2);
    GiveToll(2, 8, CASH);
    Player(1).IsAuto = true;
    LandOn(1, 8);
    RunSeconds(1);

    EXPECT_TRUE(IsIn(2, UNIT_SID_WIN));
    EXPECT_TRUE(Player(2).ArriveTarget(Board().DicePlatform->Require("WinnerPoint").Position()));
    EXPECT_EQ(Clock::Get().TimeScale(), 1);
    EXPECT_FALSE(MainUI::Instance->Object().IsActive());
}

TEST_F(TurnTest, WithEverySeatBankruptNobodyActs)
{
    Begin(2, 0);
    Ruin(1);
    // The second seat falls before a frame has run, so there is no moment at which it could be
    // declared the winner.
    Ruin(2);
    RunSeconds(5);
    EXPECT_FALSE(Seats().Winner);
    EXPECT_TRUE(IsIn(1, UNIT_SID_BROKEN) && IsIn(2, UNIT_SID_BROKEN));
    EXPECT_THAT(handedTo, IsEmpty());
}

enum class LastTurn
{
    NothingToBuild,
    Cancels,
    CannotAfford,
    IsRuinedToo
};

class WinnerTest : public TurnTest, public testing::WithParamInterface<LastTurn>
{
};

TEST_P(WinnerTest, WinsHoweverItsLastTurnEnds)
{
    Begin(2, 0);
    // At level 5 the landing offers nothing to build. At level 1 it leads to the upgrade decision
    // that the other cases need.
    Give(1, 8, BuildingType::Hotel, GetParam() == LastTurn::NothingToBuild ? 5 : 1);
    Throw(1, 7, 1);
    // The rival goes out while seat 1 is still moving. Seat 1 is the winner from then on but must
    // finish its turn first, and every branch below ends that turn in a different way.
    Ruin(2);
    RunFrames(2);
    ASSERT_TRUE(Seats().IsWinner(Player(1)));
    EXPECT_TRUE(IsIn(1, UNIT_SID_MOVE));

    if (GetParam() == LastTurn::Cancels)
    {
        RunSeconds(5);
        Press("MainUI/UpgradeBuildingPanel/GiveUpBtn");
    }
    else if (GetParam() == LastTurn::CannotAfford)
    {
        SetMoney(1, 1);
        Player(1).IsAuto = true;
    }
    else if (GetParam() == LastTurn::IsRuinedToo)
    {
        // Once a seat has been named the winner, its own ruin no longer keeps it from winning.
        Ruin(1);
    }
    AwaitState(1, UNIT_SID_WIN);
}

INSTANTIATE_TEST_SUITE_P(NamedInItsOwnTurn, WinnerTest,
                         testing::Values(LastTurn::NothingToBuild, LastTurn::Cancels, LastTurn::CannotAfford,
                                         LastTurn::IsRuinedToo));

} // namespace
} // namespace landlux
