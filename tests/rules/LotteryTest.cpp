/*
 * Checks when a lottery draw runs, what it pays and which throws it holds up. A draw falls due
 * once CURR_LOTTERY_DRAW_STEPS has reached LOTTERY_DRAW_TOTAL_STEPS, and LOTTERY_DRAWING is set
 * while it runs. The tests fill the counter by hand, let the next seat's turn begin and then watch
 * screens, states and money. Tickets are kept in each player's ResourceInfo, so that is where
 * purchases, gifts and paid-out draws are read.
 */
#include "rules/RulesTest.h"
#include "rules/player/Items.h"

namespace landlux
{
namespace
{

class LotteryTest : public RulesTest
{
protected:
    void SetUp() override { Begin(); }

    static void MakeDrawDue() { Rules().CURR_LOTTERY_DRAW_STEPS = Rules().LOTTERY_DRAW_TOTAL_STEPS; }

    /// Seat 2 opens a draw, and ends its turn by going home while the draw runs.
    void OpenADrawAndHandOn()
    {
        // Seat 1 needs a ticket here, because a due draw in which nobody holds one is merely
        // logged and never opens.
        Player(1).ResourceInfo.FillLottery();
        Player(1).ResourceInfo.BuyLottery(Player(1), false);
        Player(2).IsAuto = true;
        MakeDrawDue();
        Pass(1);
        RunUntil([] { return Rules().LOTTERY_DRAWING; }, "the draw");
        const ShopItemInventorySlot& homeTicket = Item(AddOrReduceType::Back_To_Start);
        Player(2).ResourceInfo.AddItem(homeTicket, 1);
        ASSERT_EQ(UseItemOn(Player(2), homeTicket, Player(2)), ItemUse::Used);
    }
};

TEST_F(LotteryTest, PaysByMatchesAndNothingToABankruptPlayer)
{
    const auto prizeFor = [](int matches) {
        PlayerResourceInfo& ticket = Player(1).ResourceInfo;
        // Numbers up to `matches` stay among the drawn 1 to 7 and the others are moved out of
        // reach. For 2 matches the ticket reads 1, 2, 23, 24, 25, 26, 27. The draw lists its
        // numbers backwards, so a match can't depend on position.
        for (int number = 1; number <= 7; ++number)
            ticket.AddLotteryNum(std::to_string(number <= matches ? number : number + 20));
        const int before = Money(1);
        ticket.CheckLottery({"7", "6", "5", "4", "3", "2", "1"}, Player(1));
        return Money(1) - before;
    };

    int matches = 0;
    for (const int prize : {0, 10'000, 20'000, 30'000, 150'000, 500'000, 600'000, 1'000'000})
        EXPECT_EQ(prizeFor(matches++), prize);
    EXPECT_EQ(Player(1).ResourceInfo.System, Money(1) - CASH);

    Player(1).IsBroken = true;
    EXPECT_EQ(prizeFor(7), 0);
}

TEST_F(LotteryTest, ADrawPassesOverAThrowerAtTheStationWhoBuysInstead)
{
    Pass(1);
    MakeDrawDue();
    Place(2, STATION);
    Player(2).IsAuto = true;
    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_EQ(Money(2), CASH - 20'000);
    EXPECT_EQ(Player(2).ResourceInfo.GetLotteryCount(), 7);
    // The purchase leaves the counter full, so the draw is still due when seat 3's turn begins.
    EXPECT_EQ(Rules().CURR_LOTTERY_DRAW_STEPS, Rules().LOTTERY_DRAW_TOTAL_STEPS);

    Player(3).IsAuto = true;
    Pass(2);
    AwaitScreen("LotteryUI");
    RunSeconds(8);
    EXPECT_TRUE(IsIn(3, UNIT_SID_THROW_DICE)) << "the throw waits for the draw";
    AwaitState(3, UNIT_SID_ROLL_DICE);
    EXPECT_FALSE(Player(2).ResourceInfo.HasPayLottery);
    EXPECT_EQ(Rules().CURR_LOTTERY_DRAW_STEPS, 0);
}

TEST_F(LotteryTest, WithoutTicketsADrawIsOnlyLoggedButABuiltMacauAlwaysHasOne)
{
    // The bare plot gives its owner no ticket. With one level built, the same plot puts seat 1
    // into the draw below without costing it any money.
    Give(1, Rules().MACAU_ID - 1);
    MakeDrawDue();
    Pass(1);
    AwaitState(2, UNIT_SID_THROW_DICE);
    RunSeconds(1);
    EXPECT_FALSE(IsShown("LotteryUI"));
    EXPECT_EQ(Rules().CURR_LOTTERY_DRAW_STEPS, 0);

    Give(1, Rules().MACAU_ID - 1, BuildingType::Hotel, 1);
    MakeDrawDue();
    Pass(2);
    AwaitScreen("LotteryUI");
    EXPECT_TRUE(Player(1).ResourceInfo.HasPayLottery);
    EXPECT_EQ(Money(1), CASH);
}

TEST_F(LotteryTest, ADrawOutlivesTheTurnThatOpenedItAndHoldsTheNextThrow)
{
    Player(3).IsAuto = true;
    OpenADrawAndHandOn();
    RunSeconds(8);
    EXPECT_TRUE(Rules().LOTTERY_DRAWING);
    EXPECT_TRUE(IsIn(3, UNIT_SID_THROW_DICE));
    AwaitState(3, UNIT_SID_ROLL_DICE);
    EXPECT_FALSE(Rules().LOTTERY_DRAWING);
}

TEST_F(LotteryTest, TheStationOffersItsTicketOnlyOnceARunningDrawIsOver)
{
    Place(3, STATION);
    OpenADrawAndHandOn();
    AwaitState(3, UNIT_SID_THROW_DICE);
    EXPECT_EQ(Player(2).LastArea->ID, 0);
    EXPECT_FALSE(Player(1).ResourceInfo.HasPayLottery) << "the draw was held before the next ticket is offered";
    AwaitScreen("LotteryUI");
    EXPECT_TRUE(CanPress("LotteryUI/ConfirmBtn"));
}

TEST_F(LotteryTest, RentInSomeCitiesComesWithOneFreeTicket)
{
    GiveToll(3, 8, 1000);
    const BuffSlot& present = Keep({.MAddOrReduce = AddOrReduceType::Present_Lottery, .Describe = "is handed {0}"});
    Area(8).MRandEventContainer = {{RandEventType::Consume, BuildingType::Default, &present}};
    // Seat 2 already holds a ticket, so its landing hands out none and two landings log one gift.
    Player(2).ResourceInfo.BuyLottery(Player(2), false);

    LandOn(1, 8);
    LandOn(2, 8);
    EXPECT_EQ(Money(1), CASH - 1000);
    EXPECT_TRUE(LogRuns({"Rusty is handed " + JoinWithCommas(Player(1).ResourceInfo.LotteryContainer)}));
    EXPECT_EQ(CountInLog("is handed"), 1);
}

} // namespace
} // namespace landlux
