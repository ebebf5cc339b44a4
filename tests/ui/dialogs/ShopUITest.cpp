#include "ui/dialogs/DialogTest.h"

namespace landlux
{
namespace
{

constexpr int SUPER_MALL = 13;
const std::string RENT_COUPON = "4";

class Shop : public DialogTest
{
};

TEST_F(Shop, SellsOnlyWithinTheTurnThatOfferedIt)
{
    const std::string buy = "ShopUI/ScrollView/Viewport/Content/" + RENT_COUPON + "/BuyBtn";
    Place(2, SUPER_MALL);
    Give(1, SUPER_MALL + 4);
    AssetLoader::Get().SetLatency([] { return 30; });
    PassTurnTo(2);

    // The die is thrown while the shop is on its way, and the shop comes up during the move, which is still its turn.
    RunUntil([] { return UIManager::Instance->IsLoading("ShopUI"); }, "the shop's offer");
    Roll(4);
    AwaitScreen("ShopUI");
    Press(buy);
    EXPECT_EQ(TakeTip(), Wording("Buy_Success"));
    EXPECT_EQ(Player(2).ResourceInfo.GetItemNum(RENT_COUPON), 1);

    // Left open past the landing, it would sell to the next player.
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 3; }, "the landing");
    const int cash = Player(3).CurrMoney;
    Press(buy);
    EXPECT_EQ(Player(3).CurrMoney, cash);
    EXPECT_EQ(Player(3).ResourceInfo.GetItemNum(RENT_COUPON), 0);
    EXPECT_EQ(TakeTip(), Wording("Turn_Over", {Player(2).PlayerName}));
}

TEST_F(Shop, ArrivingAfterItsTurnLeavesTheVisitDue)
{
    Place(2, SUPER_MALL);
    Give(1, SUPER_MALL + 1);
    AssetLoader::Get().SetLatency([] { return 150; });
    PassTurnTo(2);
    RunUntil([] { return UIManager::Instance->IsLoading("ShopUI"); }, "the shop's offer");
    Roll(1);
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 3; }, "the landing");
    ASSERT_TRUE(UIManager::Instance->IsLoading("ShopUI"));
    const int steps = Player(2).ShopBuyItemIntervalSteps;

    AwaitScreen("ShopUI");
    EXPECT_EQ(Player(2).ShopBuyItemIntervalSteps, steps) << "a visit used by a shop that could sell nothing";
}

TEST_F(Shop, AShopStillOnItsWayFromATurnThatIsOverGivesWayToTheNextVisit)
{
    Place(2, SUPER_MALL);
    Place(3, SUPER_MALL);
    AssetLoader::Get().SetLatency([] { return 200; });
    PassTurnTo(2);
    RunUntil([] { return UIManager::Instance->IsLoading("ShopUI"); }, "the shop's offer");

    PassTurnTo(3);
    AwaitScreen("ShopUI");
    Press("ShopUI/ScrollView/Viewport/Content/" + RENT_COUPON + "/BuyBtn");
    EXPECT_EQ(TakeTip(), Wording("Buy_Success"));
    EXPECT_EQ(Player(3).ResourceInfo.GetItemNum(RENT_COUPON), 1);
    EXPECT_EQ(Player(2).ShopBuyItemIntervalSteps, GlobalEventManager::Instance->SHOP_RE_BUY_STEP_FLAG)
        << "the visit that was never served stays due";
}

} // namespace
} // namespace landlux
