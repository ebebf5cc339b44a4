#include "ui/dialogs/DialogTest.h"

namespace landlux
{
namespace
{

constexpr int SUPER_MALL = 13;
const std::string RENT_COUPON = "4";
const std::string BUY_COUPON = "ShopUI/ScrollView/Viewport/Content/" + RENT_COUPON + "/BuyBtn";

class Shop : public DialogTest
{
protected:
    /// Seat 2 comes to the mall, and is offered a shop that takes `loadFrames` to arrive.
    void OfferTheShopOnItsWay(int loadFrames)
    {
        Place(2, SUPER_MALL);
        AssetLoader::Get().SetLatency([loadFrames] { return loadFrames; });
        PassTurnTo(2);
        RunUntil([] { return UIManager::Instance->IsLoading("ShopUI"); }, "the shop's offer");
    }
};

TEST_F(Shop, SellsOnlyWithinTheTurnThatOfferedIt)
{
    // The die is thrown while the shop is on its way, and the shop comes up during the move, which is still its turn.
    Give(1, SUPER_MALL + 4);
    OfferTheShopOnItsWay(30);
    Roll(4);
    AwaitScreen("ShopUI");
    Press(BUY_COUPON);
    EXPECT_EQ(TakeTip(), Wording("Buy_Success"));
    EXPECT_EQ(Player(2).ResourceInfo.GetItemNum(RENT_COUPON), 1);

    // Left open past the landing, it would sell to the next player.
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 3; }, "the landing");
    const int cash = Player(3).CurrMoney;
    Press(BUY_COUPON);
    EXPECT_EQ(Player(3).CurrMoney, cash);
    EXPECT_EQ(Player(3).ResourceInfo.GetItemNum(RENT_COUPON), 0);
    EXPECT_EQ(TakeTip(), Wording("Turn_Over", {Player(2).PlayerName}));
}

TEST_F(Shop, ArrivingAfterItsTurnLeavesTheVisitDue)
{
    Give(1, SUPER_MALL + 1);
    OfferTheShopOnItsWay(150);
    Roll(1);
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 3; }, "the landing");
    ASSERT_TRUE(UIManager::Instance->IsLoading("ShopUI"));
    const int steps = Player(2).ShopBuyItemIntervalSteps;

    AwaitScreen("ShopUI");
    EXPECT_EQ(Player(2).ShopBuyItemIntervalSteps, steps) << "a visit used by a shop that could sell nothing";
}

TEST_F(Shop, AShopStillOnItsWayFromATurnThatIsOverGivesWayToTheNextVisit)
{
    Place(3, SUPER_MALL);
    OfferTheShopOnItsWay(200);

    PassTurnTo(3);
    AwaitScreen("ShopUI");
    Press(BUY_COUPON);
    EXPECT_EQ(TakeTip(), Wording("Buy_Success"));
    EXPECT_EQ(Player(3).ResourceInfo.GetItemNum(RENT_COUPON), 1);
    EXPECT_EQ(Player(2).ShopBuyItemIntervalSteps, GlobalEventManager::Instance->SHOP_RE_BUY_STEP_FLAG)
        << "the visit that was never served stays due";
}

} // namespace
} // namespace landlux
