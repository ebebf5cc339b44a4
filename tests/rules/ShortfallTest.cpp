/*
 * Follows a player whose cash doesn't cover a charge: the game hands it the list of its plots,
 * stands still until that list is closed, and then takes the money or ruins the player. The tests
 * cause the shortfall in different phases of a turn, wait with AwaitListFor, raise money with
 * Mortgage or not, and finish with CloseList. A balance of exactly 0 counts as short, so many
 * charges equal the cash in hand. handedTo shows that the interruption neither loses a hand-over
 * nor adds one.
 */
#include "rules/RulesTest.h"

#include "engine/assets/AssetLoader.h"
#include "rules/board/Auction.h"
#include "ui/UIManager.h"

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class ShortfallTest : public RulesTest
{
protected:
    void SetUp() override { Begin(); }

    /// Sees that the list stays with the payer, however long it takes, and that nobody throws meanwhile.
    void AwaitListFor(int seat)
    {
        const auto hasList = [seat] { return UIManager::Instance->IsOpen("AreaUI") && Seats().ActionPlayer == seat; };
        RunUntil(hasList, "the payer's list");
        AwaitScreen("TipsUI");
        Press("TipsUI/ConstTips/ConfirmBtn");

        // No new throw may be logged in these 300 frames, whichever seat would be next.
        const int throws = CountInLog("picks up the die");
        for (int frame = 0; frame < 300; ++frame)
        {
            RunFrames(1);
            ASSERT_TRUE(hasList());
        }
        EXPECT_EQ(CountInLog("picks up the die"), throws);
    }

    void CloseList()
    {
        // The payer is looked up before the press, because closing the list can pass the action to
        // another seat. The flag is then watched on the one who had to pay.
        const GameUnit& payer = *Seats().GetCurrPlayer();
        Press("AreaUI/CloseBtn");
        RunUntil([&] { return !payer.MPlayerFlag.IsHolding; }, "the payment", 2);
    }

    /// Brings in 100,000.
    static void Mortgage(int seat)
    {
        // Each seat gets a plot of its own, 24 for seat 1 up to 26 for seat 3, so several payers
        // can raise money in one test.
        Give(seat, 23 + seat, BuildingType::Hotel, 1);
        Player(seat).HoldArea(&Area(23 + seat), 100'000, 10, 0);
    }
};

TEST_F(ShortfallTest, AfterALandingTheNextSeatPlaysOn)
{
    GiveToll(3, 8, CASH);
    LandOn(1, 8);
    AwaitListFor(1);
    // The owner already has its rent while the payer's balance is left untouched until the list
    // closes.
    EXPECT_EQ(Money(1), CASH);
    EXPECT_EQ(Money(3), 2 * CASH);

    Mortgage(1);
    CloseList();
    EXPECT_EQ(Money(1), 100'000);
    EXPECT_EQ(Seats().ActionPlayer, 2);
    EXPECT_THAT(LogLines().back(), testing::HasSubstr("Marlin's turn"));
    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(ShortfallTest, OnTheWayThePayerFinishesItsOwnMove)
{
    Give(3, 10, BuildingType::Store, 1);
    Area(10).CurrNeedCMoney = CASH;
    // Entering the store on 10 stops the move after one of four hops. The other three, to the
    // mall, follow once the debt is paid.
    Throw(1, 9, 4);
    AwaitListFor(1);
    EXPECT_EQ(Player(1).LastArea->ID, 10);

    Mortgage(1);
    CloseList();
    EXPECT_EQ(Seats().ActionPlayer, 1);
    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_EQ(Player(1).LastArea->ID, MALL);
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(ShortfallTest, APayerRuinedOnTheWayHandsOnOnceAndIsNotAskedAgain)
{
    GiveToll(3, 9, 1000);
    // Seat 1 is charged while it stands on seat 3's plot. Nothing is raised, so closing the list
    // ruins it, and the rent of that plot mustn't bring up a second list.
    Throw(1, 9, 4);
    Player(1).UpgradeMoney(-CASH);
    AwaitListFor(1);
    CloseList();

    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_TRUE(IsIn(1, UNIT_SID_BROKEN));
    EXPECT_FALSE(IsShown("AreaUI")) << "for the rent of the plot where it fell";
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(ShortfallTest, AHandOverThatFallsDueMeanwhileWaitsForTheClose)
{
    Give(1, 8);
    // The cash is exactly the price of the building, so pressing the button leaves 0 and calls for
    // the list just as the turn would end.
    SetMoney(1, Area(8).CalBuildBuildingMoney());
    LandOn(1, 8);
    RunSeconds(0.5F);
    Press("MainUI/BuildingPanel/BuildingScrollView/Viewport/Content/0/BuildingBtn");
    AwaitListFor(1);
    EXPECT_TRUE(IsIn(1, UNIT_SID_IDLE));
    EXPECT_EQ(CountInLog("Marlin's turn"), 0);

    Mortgage(1);
    CloseList();
    EXPECT_EQ(CountInLog("Marlin's turn"), 1);
    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(ShortfallTest, ABuyerRuinedByThePriceIsNotLeftChoosingABuilding)
{
    Rules().BUY_THEN_BUILD = true;
    SetMoney(1, PRICE);
    LandOn(1, 8);
    RunSeconds(0.5F);
    Press("MainUI/BuyArea/BuyBtn");
    AwaitListFor(1);
    CloseList();

    AwaitState(2, UNIT_SID_THROW_DICE);
    // The purchase had gone through, so the plot goes to auction with the ruined buyer instead of
    // returning to the bank unsold.
    EXPECT_EQ(Area(8).MAreaStatus, AreaStatus::Auction);
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(ShortfallTest, ChargesAddUpAndTwoPayersAreServedInTurn)
{
    // Seat 3 is charged first and served first, though seat 2 comes before it in seat order.
    Player(3).UpgradeMoney(-CASH);
    Player(2).UpgradeMoney(-CASH - 1);
    AwaitListFor(3);
    // Charges and income that arrive while the list is open are all counted at the close: 500,000
    // - 500,000 - 500,002 + 500,010 = 8.
    Player(3).UpgradeMoney(-CASH - 2);
    Player(3).UpgradeMoney(CASH + 10);
    CloseList();
    EXPECT_EQ(Money(3), 8);

    AwaitListFor(2);
    Mortgage(2);
    CloseList();
    EXPECT_EQ(Money(2), 99'999);
    // Both payers acted outside their turns, so the turn never left seat 1, which can still throw.
    EXPECT_THAT(handedTo, IsEmpty());
    Pass(1);
}

TEST_F(ShortfallTest, AnAuctionWonInAnothersRollHoldsThatMove)
{
    Give(3, 8);
    SendToAuction(Area(8));
    Area(8).MBuildingAuctionSlot.SetAuction(Player(2), 1);
    // With three rolls already counted, seat 1's throw settles the auction. The price is 60,000,
    // which is all that seat 2 has.
    Area(8).MBuildingAuctionSlot.loopTime = 3;
    SetMoney(2, PRICE + 10'000);
    Player(1).IsAuto = true;
    SetMoney(1, 70'000);
    Throw(1, 4, 1);
    AwaitListFor(2);
    // Seat 1 has thrown but not yet hopped, because its move waits for seat 2's payment.
    EXPECT_EQ(Player(1).LastArea->ID, 4);

    Mortgage(2);
    CloseList();
    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_TRUE(Area(5).IsOwnedBy(Player(1)));
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(ShortfallTest, APlayerRuinedAtItsOwnRollSettlesNoLanding)
{
    // Each leads an auction with all its cash, which is settled as its own die is thrown; it raises nothing.
    GiveToll(3, 10, 3000);
    // The starting areas are those where a landing would cost or bring something: area 10 has seat
    // 3's toll, and area 0 is the start with its bonus.
    for (const auto& [seat, plot, from] : {std::tuple{1, 8, 10}, {2, 9, 0}})
    {
        Give(3, plot);
        SendToAuction(Area(plot));
        Area(plot).MBuildingAuctionSlot.SetAuction(Player(seat), 1);
        Area(plot).MBuildingAuctionSlot.loopTime = 3;
        SetMoney(seat, PRICE + 10'000);
        Throw(seat, from, 1);
        AwaitListFor(seat);
        CloseList();
        AwaitState(seat, UNIT_SID_BROKEN);
        RunSeconds(1);
    }

    EXPECT_EQ(Money(3), CASH) << "rent from a player who was out";
    EXPECT_EQ(Money(2), 0) << "the start bonus of a player who was out";
    EXPECT_EQ(CountInLog("Rusty is bankrupt"), 1);
    EXPECT_EQ(CountInLog("Marlin is bankrupt"), 1);
    EXPECT_EQ(CountInLog("Marlin collects"), 0);
}

TEST_F(ShortfallTest, ASecondAuctionIsJudgedByTheCashThatTheFirstLeft)
{
    // Seat 1 leads two auctions that are settled at the same roll of seat 2: the first takes all its cash.
    for (const auto& [plot, raises] : {std::pair{8, 5}, {9, 1}})
    {
        Give(3, plot);
        SendToAuction(Area(plot));
        Area(plot).MBuildingAuctionSlot.SetAuction(Player(1), raises);
        // Seat 1's own roll brings the count to 3, so both auctions are settled at the roll after
        // it.
        Area(plot).MBuildingAuctionSlot.loopTime = 2;
    }
    SetMoney(1, 100'000);
    Pass(1);
    Throw(2, 4, 1);
    AwaitListFor(1);
    EXPECT_EQ(Area(9).MAreaStatus, AreaStatus::Auction);
    EXPECT_EQ(Area(9).MBuildingAuctionSlot.OfferPlayer.Get(), nullptr);
    EXPECT_EQ(CountInLog("Rusty can't pay for"), 1);

    // The fine of a tenth was taken at once; the first price waits for the list to close.
    Mortgage(1);
    CloseList();
    EXPECT_TRUE(Area(8).IsOwnedBy(Player(1)));
    EXPECT_EQ(Money(1), 100'000 - 10'000 + 100'000 - 100'000);
}

TEST_F(ShortfallTest, ALastInstalmentIsSettledOnlyOnceItHasBeenPaid)
{
    // Seat 1 raises the money and pays its mortgage off; seat 2 can't, and is ruined by it.
    for (const int seat : {1, 2})
    {
        Give(seat, 4 + seat);
        Player(seat).HoldArea(&Area(4 + seat), 100'000, 1, 0);
        // The balance is set to the instalment itself, so paying it leaves exactly 0 and the list
        // must appear before the debt is settled.
        SetMoney(seat, Area(4 + seat).MHoldInBankSlot.MoneyPerLoop);
        Throw(seat, BANK - 1, 1);
        AwaitListFor(seat);
        // Seat 1 must not have paid off yet when its list opens. For seat 2 the one line in the
        // log is still seat 1's.
        EXPECT_EQ(CountInLog("has paid off"), seat - 1);
        if (seat == 1)
            Mortgage(seat);
        CloseList();
    }

    EXPECT_TRUE(LogRuns({"Rusty pays instalment 1", "Rusty mortgages", "Rusty has paid off"}));
    EXPECT_FALSE(Area(5).IsMortgaged());
    // The first debt is gone, and the 100,000 belongs to the hotel mortgaged to pay it.
    EXPECT_EQ(Player(1).ResourceInfo.Hold, 100'000);
    EXPECT_TRUE(LogRuns({"Marlin pays instalment 1", "Marlin is bankrupt"}));
    EXPECT_EQ(CountInLog("has paid off"), 1);
}

TEST_F(ShortfallTest, ThePayerGetsTheListWhateverThatWasDoing)
{
    // Without latency the list would be loaded too soon for its loading phase to be caught.
    AssetLoader::Get().SetLatency([] { return 10; });
    UIManager& screens = *UIManager::Instance;
    for (const UIPhase phase : {UIPhase::Loading, UIPhase::Open, UIPhase::Closing})
    {
        // The list is opened for another purpose first, so the payer's request meets it loading,
        // open or closing.
        screens.OpenUI("AreaUI", nullptr, {AreaType::Bank});
        if (phase == UIPhase::Closing)
            screens.CloseUI("AreaUI", false);
        ASSERT_EQ(screens.GetPhase("AreaUI"), phase);

        SetMoney(2, 1000);
        Player(2).UpgradeMoney(-1000);
        AwaitListFor(2);
        Player(2).UpgradeMoney(7);
        CloseList();
        EXPECT_EQ(Money(2), 7);
        EXPECT_EQ(Seats().ActionPlayer, 1);
    }
}

TEST_F(ShortfallTest, APayerWhoGoesAutomaticBeforeTheListHasLoadedNeedsNoPress)
{
    AssetLoader::Get().SetLatency([] { return 10; });
    Give(2, 8);
    Player(2).UpgradeMoney(-CASH);
    RunFrames(2);
    Player(2).IsAuto = true;

    RunSeconds(5);
    // The seat mortgages its bare plot by itself, which raises half of the 300,000 that a hotel
    // brings.
    EXPECT_EQ(Money(2), 150'000);
    EXPECT_FALSE(IsShown("AreaUI"));
    Pass(1);
}

} // namespace
} // namespace landlux
