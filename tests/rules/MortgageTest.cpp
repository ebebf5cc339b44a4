/*
 * Pins down what a mortgage brings in and costs, how mortgaged plots are given up and how auctions
 * are settled. HoldArea pays out a loan and records the debt, and hops onto the bank pay it back.
 * A plot that is given up goes to auction, where its MBuildingAuctionSlot keeps the bidder and the
 * price. Auctions advance by rolls and not by time, so the tests either call CheckAuctionArea
 * themselves or let seats throw.
 */
#include "rules/RulesTest.h"

#include "rules/board/Auction.h"
#include "rules/board/Mortgage.h"

namespace landlux
{
namespace
{

class MortgageTest : public RulesTest
{
protected:
    void SetUp() override { Begin(); }

    static BuildingAuctionSlot& Auction(int area) { return Area(area).MBuildingAuctionSlot; }

    static void OpenAuction(int area)
    {
        Give(3, area);
        SendToAuction(Area(area));
    }

    /// The rolls that it takes three seats to settle a bid.
    static void RunOutBids()
    {
        for (int roll = 0; roll < 4; ++roll)
            Board().CheckAuctionArea();
    }
};

TEST_F(MortgageTest, InterestIsCompoundedInSinglePrecisionAndABarePlotRaisesHalf)
{
    Give(1, 5, BuildingType::Hotel, 1);
    Give(1, 6);
    // The first row is 100,000 x 1.125 x 1.125 = 126,562.5, cut to 126,562 and split over two laps
    // into 63,281. Area 6 has no building and comes to half of that. Over eighteen laps the
    // rounding adds up, which makes the third row sensitive to the float type.
    for (const auto& [area, money, laps, rate, total, instalment] : {std::tuple{5, 100'000, 2, 0.125F, 126'562, 63'281},
                                                                     {6, 100'000, 2, 0.125F, 63'281, 31'640},
                                                                     {5, 300'000, 18, 0.032F, 528'877, 29'382}})
    {
        const MortgageFigures figures = CalMortgage(Area(area), money, laps, rate);
        EXPECT_EQ(figures.total, total);
        EXPECT_EQ(figures.instalment, instalment);
    }
}

TEST_F(MortgageTest, EveryHopOntoTheBankPaysOneInstalment)
{
    Give(1, 5, BuildingType::Hotel, 1);
    Player(1).HoldArea(&Area(5), 100'000, 2, 0.125F);
    EXPECT_EQ(Player(1).ResourceInfo.Hold, 126'562);
    EXPECT_EQ(Player(1).ResourceInfo.HoldProfit, 100'000);

    Move(1, BANK - 1, 1);
    EXPECT_EQ(Money(1), CASH + 100'000 - 63'281);
    Place(1, 1);
    Pass(2);
    Pass(3);
    // Two steps from the area before the bank carry the seat past it, which counts like a landing.
    // The second 63,281 completes the 126,562 owed and frees the plot.
    Move(1, BANK - 1, 2);
    EXPECT_EQ(Money(1), CASH + 100'000 - 126'562);
    EXPECT_FALSE(Area(5).IsMortgaged());
    EXPECT_EQ(Player(1).ResourceInfo.Hold, 0);
}

TEST_F(MortgageTest, AnAutomaticPayerMortgagesOnePlotWhateverTheCharge)
{
    Player(1).IsAuto = true;
    for (const int area : {5, 6, 7})
        Give(1, area, BuildingType::Hotel, 1);

    // With 1 left nothing happens. The next charge brings the balance to exactly 0, which already
    // counts as a shortfall and mortgages one hotel for 300,000.
    Player(1).UpgradeMoney(1 - CASH);
    EXPECT_EQ(Board().MSceneInventory->CalHoldAreaCount(Player(1)), 0);
    Player(1).UpgradeMoney(-1);
    EXPECT_EQ(Money(1), 300'000);

    // The 300,000 in hand and 300,000 from one more hotel just reach 0 after the charge, so the
    // seat goes bankrupt although its third hotel is still unmortgaged.
    Player(1).UpgradeMoney(-600'000);
    EXPECT_EQ(Board().MSceneInventory->CalHoldAreaCount(Player(1)), 2);
    EXPECT_TRUE(LogRuns({"mortgages", "mortgages", "bankrupt"}));
}

TEST_F(MortgageTest, TheSellOffGivesUpSeasonedFullLoansFirstAndOnlyWhatItMust)
{
    for (const int area : {5, 6, 7, 8})
    {
        Give(1, area, BuildingType::Cotton_Base, 1);
        // Plot 8 carries the smaller loan and plot 7 has no lap behind it. Each plot also brings a
        // buff, and the one left at the end shows that every plot given up took one away.
        Player(1).HoldArea(&Area(area), area == 8 ? 100'000 : 300'000, 10, 0);
        Area(area).MHoldInBankSlot.PassLoop = area == 7 ? 0 : 1;
        Player(1).AddPlayerBuff(Keep({.ID = "Buff_AF5CP", .MStepOrThrow = StepOrThrowType::Forever}));
    }
    const auto mortgagedWith = [](int money) {
        SetMoney(1, money);
        SellOffMortgagedAreas(Player(1));
        std::vector<int> areas{5, 6, 7, 8};
        std::erase_if(areas, [](int area) { return Area(area).MAreaStatus == AreaStatus::Auction; });
        return areas;
    };

    EXPECT_THAT(mortgagedWith(100'000), testing::ElementsAre(5, 6, 7, 8));
    // One below 100,000, a single full loan with a lap behind it is enough. At 30,000 plots 5 and
    // 8 go as well, and the fresh plot 7 is kept.
    EXPECT_THAT(mortgagedWith(99'999), testing::ElementsAre(5, 7, 8));
    EXPECT_THAT(mortgagedWith(30'000), testing::ElementsAre(7));
    EXPECT_EQ(Player(1).ResourceInfo.Hold, 300'000);
    EXPECT_EQ(Player(1).BuffContainer.size(), 1U);
}

TEST_F(MortgageTest, ThreeFreshMortgagesGivenUpAreFinedUntilTheBankForgets)
{
    for (const int area : {5, 6, 7, 8})
    {
        Give(1, area);
        Player(1).HoldArea(&Area(area), 100'000, 10, 0);
        // Plot 6 has a lap behind it and doesn't count, so plot 8 is the third fresh one. Its fine
        // is 40% of 100,000,000.
        Area(area).MHoldInBankSlot.PassLoop = area == 6 ? 1 : 0;
        GiveUpMortgagedArea(Area(area));
        SetMoney(1, 100'000'000);
        ChargeHoldToAuctionFine(Player(1));
        EXPECT_EQ(Money(1), area == 8 ? 60'000'000 : 100'000'000);
    }
    EXPECT_EQ(Player(1).ResourceInfo.System, -40'000'000);

    Player(2).HoldToAuctionTimes = 3;
    LandOn(1, 7);
    LandOn(2, 6);
    EXPECT_EQ(Player(1).HoldToAuctionTimes, 3);
    EXPECT_EQ(Player(2).HoldToAuctionTimes, 0);
}

TEST_F(MortgageTest, ABidIsSettledAtTheFirstRollBeyondTheNumberOfSeats)
{
    Give(3, 8, BuildingType::Hotel, 3);
    SendToAuction(Area(8));
    Auction(8).SetAuction(Player(2), 2);
    for (const int seat : {1, 2, 3})
        Pass(seat);
    EXPECT_EQ(Area(8).MAreaStatus, AreaStatus::Auction);
    EXPECT_EQ(CountInLog("Marlin leads the bidding"), 3);

    Pass(1);
    EXPECT_TRUE(Area(8).IsOwnedBy(Player(2)));
    EXPECT_EQ(Area(8).MAreaStatus, AreaStatus::Sold);
    EXPECT_EQ(Area(8).GetBuildingLevel(), 3);
    // The plot starts at 50,000 plus 10,000, 20,000 and 30,000 for its three levels. Two raises of
    // 10,000 bring the bid to 130,000.
    EXPECT_EQ(CASH - Money(2), 50'000 + 10'000 + 20'000 + 30'000 + 2 * 10'000);
    EXPECT_EQ(Player(2).ResourceInfo.Investment, CASH - Money(2));
}

TEST_F(MortgageTest, ABidderWhoCannotPayOrIsOutLeavesTheAuctionOpenAtItsPrice)
{
    OpenAuction(8);
    // The bid stands at 60,000. Seat 1 can't pay it and loses a tenth of its cash, cut to 5,555.
    SetMoney(1, 55'555);
    Auction(8).SetAuction(Player(1), 1);
    RunOutBids();
    EXPECT_EQ(Money(1), 50'000);

    Auction(8).SetAuction(Player(2), 1);
    Player(2).IsBroken = true;
    RunOutBids();
    EXPECT_EQ(Area(8).MAreaStatus, AreaStatus::Auction);
    EXPECT_FALSE(Auction(8).OfferPlayer);
    // Failed bids leave their raises in the price: 50,000 plus 10,000 from each of the two
    // bidders.
    EXPECT_EQ(Auction(8).GetCurrAuctionMoney(), 70'000);
}

TEST_F(MortgageTest, AnAutomaticPlayerBidsOnceWithinItsMeansAndAgainstARivalFirst)
{
    for (const int area : {5, 6, 7})
        OpenAuction(area);
    // Plot 5 has no bidder, plot 6 now stands at 100,000 and plot 7 at 90,000.
    Auction(6).SetAuction(Player(2), 5);
    Auction(7).SetAuction(Player(3), 4);
    const auto ledWith = [](int money) {
        SetMoney(1, money);
        Player(1).AutoAuctionArea();
        std::vector<int> areas{5, 6, 7};
        std::erase_if(areas, [](int area) { return !Player(1).IsSamePlayer(Auction(area).OfferPlayer); });
        return areas;
    };

    EXPECT_THAT(ledWith(150'000), testing::IsEmpty());
    EXPECT_THAT(ledWith(300'000), testing::ElementsAre(7));
    EXPECT_THAT(ledWith(900'000), testing::ElementsAre(7)) << "it leads an auction already";

    // Seat 3 takes the lead back, so seat 1 may bid again. With a mortgage of its own it now holds
    // back until it has 1,000,000.
    Auction(7).SetAuction(Player(3), 1);
    Give(1, 8);
    Player(1).HoldArea(&Area(8), 100'000, 10, 0);
    EXPECT_THAT(ledWith(999'999), testing::IsEmpty());
    EXPECT_THAT(ledWith(1'000'000), testing::ElementsAre(6));
}

} // namespace
} // namespace landlux
