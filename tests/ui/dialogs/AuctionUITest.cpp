#include "rules/board/Auction.h"
#include "ui/dialogs/DialogTest.h"

namespace landlux
{
namespace
{

constexpr int PARIS = 3;
constexpr int SUPER_MALL = 13;
const std::string OFFER = "AuctionUI/Content/Offer/";

class AuctionDialog : public DialogTest
{
protected:
    /// Seat 1 opens the area list during its five hops to the super mall, whose landing hands the turn on.
    const BuildingAuctionSlot& AuctionParisOnTheWayToTheMall()
    {
        Give(3, PARIS);
        SendToAuction(Area(PARIS));
        Place(1, SUPER_MALL - 5);
        Roll(5);
        OpenBy("MainUI/LeftFunction/AreaBtn", "AreaUI");
        return Area(PARIS).MBuildingAuctionSlot;
    }

    /// From the area list's filter of plots at auction, where Paris is the only one, with a bid of two steps.
    void OpenBidOnParis()
    {
        Press("AreaUI/AreaCount/auction");
        OpenBy("AreaUI/ScrollView/Viewport/Content/0/AuctionBtn", "AuctionUI");
        Press(OFFER + "UpBtn");
    }
};

TEST_F(AuctionDialog, BidsOnlyWithinTheTurnInWhichItOpened)
{
    const BuildingAuctionSlot& auction = AuctionParisOnTheWayToTheMall();

    // On the way, the move is still the bidder's turn.
    OpenBidOnParis();
    CloseBy("AuctionUI", "Content/Offer/ConfirmBtn");
    EXPECT_EQ(auction.OfferPlayer, &Player(1));
    EXPECT_EQ(auction.CurrOffer, 20'000);

    // Left open until the landing at the super mall has handed the turn on, the bid would be the next player's.
    OpenBidOnParis();
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 2; }, "the landing");
    CloseBy("AuctionUI", "Content/Offer/ConfirmBtn");
    EXPECT_EQ(auction.OfferPlayer, &Player(1));
    EXPECT_EQ(auction.CurrOffer, 20'000);
    EXPECT_EQ(TakeTip(), Wording("Turn_Over", {Player(1).PlayerName}));
}

TEST_F(AuctionDialog, ABidPressedJustBeforeTheLandingServesTheBiddersTurn)
{
    const BuildingAuctionSlot& auction = AuctionParisOnTheWayToTheMall();
    Press("AreaUI/AreaCount/auction");
    RunUntil([] { return Player(1).m_kCurrAreaIndex == SUPER_MALL; }, "the last hop");

    // The dialog is built anew at each opening, and this time it arrives after the hand-over.
    AssetLoader::Get().SetLatency([] { return 50; });
    Press("AreaUI/ScrollView/Viewport/Content/0/AuctionBtn");
    ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 1);
    AwaitScreen("AuctionUI");
    ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 2);
    CloseBy("AuctionUI", "Content/Offer/ConfirmBtn");
    EXPECT_EQ(auction.OfferPlayer, nullptr);
    EXPECT_EQ(TakeTip(), Wording("Turn_Over", {Player(1).PlayerName}));
}

} // namespace
} // namespace landlux
