/*
 * Follows items from the shop into the bag and on to the player they are used on. The bag uses
 * some items at once and opens the target chooser for others, while an item that is not held leads
 * to a description or a tip. Many tests let the turn change, or a player go out, between opening a
 * dialog and pressing its button. They then check that the count held, the buffs and the cash
 * agree on whether the item was used.
 */
#include "ui/dialogs/DialogTest.h"

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string STOP_SIGN = "2";
const std::string HOME_TICKET = "3";
const std::string RENT_COUPON = "4";

class Items : public DialogTest
{
protected:
    static std::string Bag(const std::string& id) { return "BagUI/ScrollView/Viewport/Content/" + id + "/"; }
    static std::string Shop(const std::string& id) { return "ShopUI/ScrollView/Viewport/Content/" + id + "/"; }
    static int Held(int seat, const std::string& id) { return Player(seat).ResourceInfo.GetItemNum(id); }

    // Prices and descriptions are read from the shop's inventory, so the tests don't depend on
    // particular figures.
    static const ShopItemInventorySlot& Item(const std::string& id)
    {
        return *CommonManager::Instance->MShopItemInventory->GetItemSlot(id);
    }

    // Returns the player's own entry for the item. A count of 0 therefore gives access to its
    // other fields without handing anything over.
    static ItemInfo& Hand(int seat, const std::string& id, int count)
    {
        return Player(seat).ResourceInfo.AddItem(Item(id), count);
    }

    // The bag must already be open. The double tap on the confirm button checks that one choice
    // uses up one item: a caller that starts with two expects one left.
    void UseOn(const std::string& id, int seat)
    {
        OpenBy(Bag(id) + "UseBtn", "SelectPlayerUI");
        Press("SelectPlayerUI/PlayerGroup/" + std::to_string(seat));
        DoubleTap("SelectPlayerUI/ConfirmBtn");
        AwaitClosed("SelectPlayerUI");
    }

    /// Seat 1 throws toward seat 3's city and, while the die rolls, asks whom an item is for.
    void ChooseDuringTheRoll(const std::string& id)
    {
        Hand(1, id, 1);
        Place(1, 1);
        Give(3, 4);
        Throw();
        OpenBy("MainUI/LeftFunction/BagBtn", "BagUI");
        OpenBy(Bag(id) + "UseBtn", "SelectPlayerUI");
    }
};

TEST_F(Items, AnItemForOneselfActsAtOnce)
{
    Hand(1, RENT_COUPON, 2);
    OpenBy("MainUI/LeftFunction/BagBtn", "BagUI");
    // All five kinds are listed although only the coupon is held.
    EXPECT_THAT(Shown("BagUI/ScrollView/Viewport/Content"), ElementsAre("1", "2", "3", "4", "5"));

    Press(Bag(RENT_COUPON) + "BuyInfo/DetailBtn");
    EXPECT_FALSE(Widget(Bag(RENT_COUPON) + "BuyInfo").IsActive());
    EXPECT_EQ(Text(Bag(RENT_COUPON) + "DetailInfo/EffectDesc"), Item(RENT_COUPON).MBuffSlot->Describe);
    Press(Bag(RENT_COUPON) + "DetailInfo/BackBtn");
    EXPECT_FALSE(Widget(Bag(RENT_COUPON) + "DetailInfo").IsActive());

    Press(Bag(RENT_COUPON) + "UseBtn");
    // One buff and one coupon fewer, without a target being asked for.
    EXPECT_EQ(Player(1).BuffContainer.size(), 1U);
    EXPECT_EQ(Text(Bag(RENT_COUPON) + "BuyInfo/ItemNum"), "1");
    CloseBy("BagUI", "CloseBtn");
}

TEST_F(Items, AnItemForAnyoneGoesToTheChosenPlayerOrStaysInTheBag)
{
    Hand(1, STOP_SIGN, 2);
    // A player who is out must be missing from the chooser, which is why seats 1 and 2 alone are
    // expected below.
    Player(3).IsBroken = true;
    Open("BagUI");

    DoubleTap(Bag(STOP_SIGN) + "UseBtn");
    Open("SelectPlayerUI");
    EXPECT_THAT(Shown("SelectPlayerUI/PlayerGroup"), ElementsAre("1", "2"));
    EXPECT_EQ(Text("SelectPlayerUI/PlayerGroup/2/PlayerName"), "Marlin[" + Player(2).LastArea->Name + "]");
    // Confirming with nobody chosen closes the chooser and leaves both signs in the bag.
    CloseBy("SelectPlayerUI", "ConfirmBtn");
    EXPECT_EQ(Held(1, STOP_SIGN), 2);

    UseOn(STOP_SIGN, 2);
    EXPECT_EQ(Player(2).BuffContainer.size(), 1U);
    EXPECT_EQ(Text(Bag(STOP_SIGN) + "BuyInfo/ItemNum"), "1");
    EXPECT_THAT(LogLines().back(), HasSubstr("Stop Sign"));
}

TEST_F(Items, ATargetDialogThatOutlivesTheBagStillUsesTheItem)
{
    Hand(1, STOP_SIGN, 1);
    Open("BagUI");
    // Set after the bag is open, so that the chooser is the one delayed. It arrives when the bag
    // has gone and has to know the item without it.
    AssetLoader::Get().SetLatency([] { return 30; });
    Press(Bag(STOP_SIGN) + "UseBtn");
    CloseBy("BagUI", "CloseBtn");
    AwaitScreen("SelectPlayerUI");
    Press("SelectPlayerUI/PlayerGroup/2");
    CloseBy("SelectPlayerUI", "ConfirmBtn");
    EXPECT_TRUE(Player(2).CheckHasStopBuff());
}

TEST_F(Items, TheHomeTicketEndsOnlyItsUsersOwnTurn)
{
    Hand(1, HOME_TICKET, 2);
    const int cash = Player(2).CurrMoney;
    Open("BagUI");

    // Sent home by another's ticket, seat 2 collects the amount of area 0, but the turn stays with
    // seat 1. Used on oneself, the same ticket hands the turn on.
    UseOn(HOME_TICKET, 2);
    EXPECT_EQ(Player(2).LastArea, &Area(0));
    EXPECT_EQ(Player(2).CurrMoney, cash + Area(0).CurrNeedCMoney);
    EXPECT_EQ(GameUnitManager::Instance->ActionPlayer, 1);

    UseOn(HOME_TICKET, 1);
    EXPECT_EQ(Player(1).LastArea, &Area(0));
    EXPECT_EQ(GameUnitManager::Instance->ActionPlayer, 2);
}

TEST_F(Items, TheHomeTicketIsRefusedInTheMiddleOfAMove)
{
    Hand(1, HOME_TICKET, 1);
    Place(1, 1);
    // Roll returns with the five hops still ahead, so the ticket meets a player on the move and
    // has to stay in the bag.
    Roll(5);
    Open("BagUI");
    UseOn(HOME_TICKET, 1);
    EXPECT_EQ(TakeTip(), Wording("Item_Target_Busy", {Player(1).PlayerName}));
    EXPECT_EQ(Held(1, HOME_TICKET), 1);
}

TEST_F(Items, AChoiceMadeAfterItsTurnUsesNothing)
{
    ChooseDuringTheRoll(HOME_TICKET);

    // The rent at the landing hands the turn on while the chooser waits.
    EndRoll(3);
    RunUntil([] { return Player(2).HoldsTurn(); }, "the hand-over");
    // Read after the hand-over, so that the rent just paid doesn't count as a change.
    const int cash = Player(1).CurrMoney;
    Press("SelectPlayerUI/PlayerGroup/1");
    Press("SelectPlayerUI/ConfirmBtn");
    EXPECT_EQ(TakeTip(), Wording("Turn_Over", {Player(1).PlayerName}));
    EXPECT_EQ(Held(1, HOME_TICKET), 1);
    EXPECT_EQ(Player(1).CurrMoney, cash);
    EXPECT_NE(Player(1).LastArea, &Area(0));
    EXPECT_EQ(GameUnitManager::Instance->ActionPlayer, 2);
    // Seat 2 still reaches its throw, so the late confirm has not disturbed the new turn.
    AwaitState(2, StateID::UNIT_SID_THROW_DICE);
}

TEST_F(Items, AChoiceConfirmedJustBeforeTheHandOverIsUsed)
{
    ChooseDuringTheRoll(STOP_SIGN);
    Press("SelectPlayerUI/PlayerGroup/2");
    EndRoll(3);

    // The rent at the landing hands the turn on while the chooser shrinks away.
    RunUntil([] { return Player(1).m_kCurrAreaIndex == 4; }, "the last hop");
    // This wait puts the confirm shortly before the hand-over, so that the closing straddles it.
    // The two asserts on ActionPlayer check that; if the pace of the landing changes, this figure
    // has to change with it.
    RunSeconds(1.2F);
    Press("SelectPlayerUI/ConfirmBtn");
    ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 1);
    AwaitClosed("SelectPlayerUI");
    ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 2);
    EXPECT_EQ(Held(1, STOP_SIGN), 0);
    EXPECT_TRUE(Player(2).CheckHasStopBuff());
}

TEST_F(Items, AChosenPlayerWhoIsOutByTheConfirmGetsNothing)
{
    Hand(1, STOP_SIGN, 1);
    Open("BagUI");
    OpenBy(Bag(STOP_SIGN) + "UseBtn", "SelectPlayerUI");

    // Seat 2 falls short while the chooser waits, and raises nothing.
    Player(2).UpgradeMoney(-Player(2).CurrMoney);
    AwaitScreen("AreaUI");
    CloseBy("TipsUI", "ConstTips/ConfirmBtn");
    // Closing the list without having raised any money puts seat 2 out.
    CloseBy("AreaUI", "CloseBtn");
    ASSERT_TRUE(Player(2).IsBroken);

    // The chooser was opened while seat 2 was still in, so its button is still there and the
    // refusal has to come at the confirm.
    Press("SelectPlayerUI/PlayerGroup/2");
    CloseBy("SelectPlayerUI", "ConfirmBtn");
    EXPECT_EQ(Held(1, STOP_SIGN), 1);
    EXPECT_THAT(Player(2).BuffContainer, IsEmpty());
    EXPECT_EQ(TakeTip(), Wording("Item_Target_Out", {Player(2).PlayerName}));
}

TEST_F(Items, APayerRaisingMoneyInAnothersTurnUsesNone)
{
    Hand(2, RENT_COUPON, 1);
    Open("AreaUI");
    CloseBy("AreaUI", "CloseBtn");

    // The bag is on its way when seat 2 falls short, and comes up over the list of its plots.
    AssetLoader::Get().SetLatency([] { return 30; });
    Press("MainUI/LeftFunction/BagBtn");
    // Leaves seat 2 at -1. The pointer moves to it while it raises money, so the bag shows its
    // coupon although the turn is still seat 1's.
    Player(2).UpgradeMoney(-Player(2).CurrMoney - 1);
    AwaitScreen("BagUI");
    ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 2);
    CloseBy("TipsUI", "ConstTips/ConfirmBtn");
    Press(Bag(RENT_COUPON) + "UseBtn");
    EXPECT_EQ(TakeTip(), Wording("Item_Out_Of_Turn", {Player(1).PlayerName, Player(2).PlayerName}));
    EXPECT_EQ(Held(2, RENT_COUPON), 1);
    EXPECT_THAT(Player(2).BuffContainer, IsEmpty());
}

TEST_F(Items, ABagLeftOpenGivesTheNextPlayerNothingForFree)
{
    // One for oneself, one for a target that nobody is asked for.
    for (int owner = 1; const std::string& item : {RENT_COUPON, STOP_SIGN})
    {
        const int next = owner + 1;
        Hand(owner, item, 1);
        Open("BagUI");
        PassTurnTo(next);
        Press(Bag(item) + "UseBtn");
        EXPECT_EQ(TakeTip(), Wording("Item_Not_Held", {Player(next).PlayerName})) << item;
        EXPECT_FALSE(IsShown("SelectPlayerUI")) << item;
        EXPECT_THAT(Player(next).BuffContainer, IsEmpty());
        EXPECT_EQ(Held(owner, item), 1);
        CloseBy("BagUI", "CloseBtn");
        owner = next;
    }
}

TEST_F(Items, AnItemThatIsNotHeldIsDescribedWhileItsAllowanceLasts)
{
    Open("BagUI");
    OpenBy(Bag(STOP_SIGN) + "UseBtn", "ItemAdsUI");
    EXPECT_EQ(Text("ItemAdsUI/TitleBG/ItemName"), "Stop Sign");
    EXPECT_EQ(Text("ItemAdsUI/ItemInfo/DetailInfo/ItemNum"), "0 / 3");
    EXPECT_FALSE(Widget("ItemAdsUI/btnShowAd").IsActive());
    CloseBy("ItemAdsUI", "BackBtn");
    EXPECT_EQ(Held(1, STOP_SIGN), 0);

    // Creates the entry with no item in it and uses up the allowance of 3 that the dialog showed
    // as "0 / 3". The same press now brings a tip and no dialog.
    Hand(1, STOP_SIGN, 0).GetByAd = 3;
    Press(Bag(STOP_SIGN) + "UseBtn");
    EXPECT_EQ(TakeTip(), Wording("Not_Enough_Num"));
    EXPECT_FALSE(IsShown("ItemAdsUI"));
}

TEST_F(Items, TheShopSellsUpToThreeToThoseWhoCanPay)
{
    // Area 13 opens the shop when the turn of the seat standing there begins.
    Place(2, 13);
    const int spent = 3 * Item(RENT_COUPON).SoldMoney;
    // One short of a ticket's price, so after three coupons the ticket is refused for money, while
    // a fourth coupon is refused for its number.
    const int leftOver = Item(HOME_TICKET).SoldMoney - 1;
    SetMoney(2, spent + leftOver);
    PassTurnTo(2);
    AwaitScreen("ShopUI");

    for (const char* left : {"x2", "x1", "x0"})
    {
        Press(Shop(RENT_COUPON) + "BuyBtn");
        EXPECT_EQ(Text(Shop(RENT_COUPON) + "BuyInfo/ItemCanBuyNum"), left);
        // Waits until the tip has gone; otherwise the next round could read this one again.
        EXPECT_EQ(TakeTip(), Wording("Buy_Success"));
    }
    Press(Shop(RENT_COUPON) + "BuyBtn");
    EXPECT_EQ(TakeTip(), Wording("Not_Enough_Num"));
    Press(Shop(HOME_TICKET) + "BuyBtn");
    EXPECT_EQ(TakeTip(), Wording("Not_Enough_Money"));

    EXPECT_EQ(Held(2, RENT_COUPON), 3);
    EXPECT_EQ(Player(2).CurrMoney, leftOver);
    EXPECT_EQ(Player(2).ResourceInfo.Consume, spent);
}

TEST_F(Items, TheLastOfOnesCashIsSpentOnlyOnce)
{
    // Exactly one price, so the first tap leaves nothing. The delay holds back the plot list that
    // this shortfall opens, and the second tap still meets the shop.
    SetMoney(1, Item(STOP_SIGN).SoldMoney);
    Open("ShopUI");
    AssetLoader::Get().SetLatency([] { return 30; });
    DoubleTap(Shop(STOP_SIGN) + "BuyBtn");
    EXPECT_EQ(Held(1, STOP_SIGN), 1);
    AwaitScreen("AreaUI");
}

} // namespace
} // namespace landlux
