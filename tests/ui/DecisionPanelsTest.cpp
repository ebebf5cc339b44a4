/*
 * Plays turns in a three-player game to check what the buy, build and upgrade panels quote, what a
 * press charges and when a press must do nothing. A test typically hands out Paris in the
 * condition it needs, sets the cash, lands a seat there, then reads or presses widgets by path.
 * Cash is often set one dollar below or above a price, so that a refusal, a wrong charge or a
 * double charge shows at once. Tests that land several seats take them in turn order.
 */
#include "data/SceneInventorySlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "rules/GameUnitManager.h"
#include "ui/hud/MainUI.h"

#include <algorithm>

namespace landlux
{
namespace
{

using testing::EndsWith;
using testing::HasSubstr;

const std::string BUY = "MainUI/BuyArea/";
const std::string BUILD = "MainUI/BuildingPanel/";
const std::string CARDS = BUILD + "BuildingScrollView/Viewport/Content/";
const std::string UPGRADE = "MainUI/UpgradeBuildingPanel/";
constexpr const char* FLOAT_TEXT = "TipsUI/FloatTips/Content";

/// It raises a restaurant's rent by 30 % and lowers street food's by 20 %.
constexpr int PARIS = 3;

class DecisionPanelsTest : public GameTest
{
protected:
    void SetUp() override
    {
        StartGame(3, 0);
        GlobalEventManager::Instance->BUY_THEN_BUILD = false;
        // The expected amounts rest on this price: buying costs all of it, and building costs a
        // third, $50,000.
        Area(PARIS).BuyAreaMoney = 150'000;
    }

    // The seat must be the next to throw. It is put one area short of Paris and rolls a 1, so the
    // landing goes through the normal move. The caller names the state that should follow, which
    // depends on who owns the plot; the last wait gives the panel time to open.
    void LandOnParis(int seat, StateID state)
    {
        AwaitState(seat, StateID::UNIT_SID_THROW_DICE);
        Place(seat, PARIS - 1);
        Roll(1);
        AwaitState(seat, state);
        RunSeconds(0.4F);
    }

    // The panel constants end in a slash, and the dot added here makes the path name the panel
    // itself. A scale of 0 means hidden and 1 fully open.
    float ScaleOf(const std::string& panel) const { return Widget(panel + ".").LocalScale().x; }

    int ShownChildren(const std::string& path) const
    {
        return static_cast<int>(std::ranges::count_if(Widget(path).Children(), &SceneObject::IsActive));
    }

    // The centre is read once, before the first tap, so the second tap hits the same point even if
    // the panel has begun to close.
    void DoubleTap(const std::string& path)
    {
        const Vec2 button = CentreOf(path);
        Tap(button);
        Tap(button);
        RunSeconds(0.5F);
    }

    static int TurnSeat() { return GameUnitManager::Instance->ActionPlayer; }
};

// With $149,999 the press is refused and the player stays in the buying state. Adding $2 while the
// panel is open must refresh the quoted cash to $150,001, and the double tap must then charge
// once, leaving $1.
TEST_F(DecisionPanelsTest, BuyingTakesTheWholePriceAndThePanelQuotesFreshCash)
{
    SetMoney(1, 149'999);
    LandOnParis(1, StateID::UNIT_SID_BUY_AREA);
    EXPECT_EQ(Text(BUY + "DescTitle"), "Paris");
    EXPECT_THAT(Widget(BUY + "CityImg").Require<Image>().GetSprite()->Address(), EndsWith("/3.png"));
    EXPECT_TRUE(CanPress("MainUI/LeftFunction/AreaBtn")) << "a player may mortgage in order to buy";

    Press(BUY + "BuyBtn");
    RunSeconds(0.5F);
    EXPECT_THAT(Text(FLOAT_TEXT), HasSubstr("Paris"));
    EXPECT_EQ(Player(1).GetCurrStateID(), StateID::UNIT_SID_BUY_AREA);

    Player(1).UpgradeMoney(2);
    EXPECT_THAT(Text(BUY + "BuyNeedMoney"), HasSubstr("$150,001"));
    DoubleTap(BUY + "BuyBtn");
    EXPECT_TRUE(Area(PARIS).IsOwnedBy(Player(1)));
    EXPECT_EQ(Player(1).CurrMoney, 1);
    EXPECT_EQ(ScaleOf(BUY), 0);
    // The second tap must not carry over as a purchase by the next seat.
    EXPECT_FALSE(Player(2).confirmIsBuyArea);
}

TEST_F(DecisionPanelsTest, ADoubleTapOnAnyWayOutEndsOneTurnOnly)
{
    LandOnParis(1, StateID::UNIT_SID_BUY_AREA);
    DoubleTap(BUY + "CancelBtn");
    EXPECT_EQ(Area(PARIS).UnderPlayer, nullptr);
    EXPECT_FALSE(Player(2).confirmIsBuyArea);
    ASSERT_EQ(TurnSeat(), 2);

    // Owning the bare plot makes the landing open the build panel instead of the buy panel. Seat 2
    // must hand over to 2 % 3 + 1 = 3, and seat 3 to 3 % 3 + 1 = 1; a second tap that counted
    // would skip a seat.
    for (const auto& [seat, button] : {std::pair{2, "CancelBtn"}, {3, "BackBtn"}})
    {
        Give(seat, PARIS);
        LandOnParis(seat, StateID::UNIT_SID_BUILD_BUILDING);
        DoubleTap(BUILD + button);
        ASSERT_EQ(TurnSeat(), seat % 3 + 1) << button;
    }

    // With a building on the plot, the same landing opens the upgrade panel, and giving up must
    // leave its level at 1.
    Give(1, PARIS, BuildingType::Hotel, 1);
    LandOnParis(1, StateID::UNIT_SID_BUILD_BUILDING);
    DoubleTap(UPGRADE + "GiveUpBtn");
    EXPECT_EQ(TurnSeat(), 2);
    EXPECT_EQ(Area(PARIS).GetBuildingLevel(), 1);
}

// Both panels are opened by hand, without the player entering the buying or building state. The
// handlers are called directly, so it is their own check of the state that is tested and not
// whether a button can be pressed.
TEST_F(DecisionPanelsTest, AHandlerDoesNothingOutsideItsPlayersState)
{
    MainUI& hud = *MainUI::Instance;
    Place(1, PARIS);
    hud.MBuyAreaUI->ShowBuyAreaPanel(&Player(1), true);
    hud.MBuildingUi->ShowBuildingPanel(&Player(1), true);

    hud.MBuyAreaUI->OnBuyAreaOnClick();
    hud.MBuildingUi->OnBuildingClick(BuildingType::Hotel);
    hud.MBuildingUi->OnCancelBtnClick();
    EXPECT_FALSE(Player(1).confirmIsBuyArea);
    EXPECT_EQ(Player(1).BuildBuildingInfo, nullptr);
    EXPECT_EQ(TurnSeat(), 1);
}

TEST_F(DecisionPanelsTest, BuildCardsTellWhatIsChargedAndEarned)
{
    Give(1, PARIS);
    SetMoney(1, 49'999);
    LandOnParis(1, StateID::UNIT_SID_BUILD_BUILDING);
    ASSERT_EQ(ShownChildren(CARDS + "."), 7);
    // Cards 0 and 4 carry the city's +30 % and -20 %, while card 1 has no city effect and so shows
    // no percentage.
    EXPECT_THAT(Text(CARDS + "0/BuildingInfo/BuildingHarvest"), EndsWith("$15,000 + $105,000 (+30%)"));
    EXPECT_THAT(Text(CARDS + "1/BuildingInfo/BuildingHarvest"), EndsWith("$15,000 + $120,000"));
    EXPECT_THAT(Text(CARDS + "4/BuildingInfo/BuildingHarvest"), EndsWith("$6,000 + $9,000 (-20%)"));
    EXPECT_EQ(ShownChildren(CARDS + "4/BuildingInfo/BuildingLevel"), 3);
    EXPECT_THAT(Text(CARDS + "6/BuildingInfo/BuildMoney"), HasSubstr("$50,000"));

    Press(CARDS + "6/BuildingBtn");
    RunSeconds(0.5F);
    EXPECT_THAT(Text(FLOAT_TEXT), HasSubstr("Not enough"));

    // One dollar over the $50,000 price: the $1 left proves the full charge, where $49,999 was
    // refused.
    SetMoney(1, 50'001);
    Press(CARDS + "6/BuildingBtn");
    AwaitState(1, StateID::UNIT_SID_IDLE);
    EXPECT_EQ(Area(PARIS).MBuildingSlot.MBuildingType, BuildingType::Cotton_Base);
    EXPECT_EQ(Player(1).CurrMoney, 1);
}

// Going from two stars to three costs $90,000. At $89,999 the press is refused; at $90,001 a
// double tap must raise the level once and leave $1.
TEST_F(DecisionPanelsTest, TheUpgradePanelOffersTheNextStar)
{
    Give(1, PARIS, BuildingType::Restaurant, 2);
    SetMoney(1, 89'999);
    LandOnParis(1, StateID::UNIT_SID_BUILD_BUILDING);
    EXPECT_EQ(ShownChildren(UPGRADE + "UpgradeInfo/CurrLevel/Stars"), 2);
    EXPECT_EQ(ShownChildren(UPGRADE + "UpgradeInfo/NextLevel/Stars"), 3);
    EXPECT_THAT(Text(UPGRADE + "UpgradeInfo/NeedMoney"), HasSubstr("$90,000"));

    Press(UPGRADE + "UpgradeBtn");
    RunSeconds(0.5F);
    EXPECT_THAT(Text(FLOAT_TEXT), HasSubstr("Not enough"));

    SetMoney(1, 90'001);
    DoubleTap(UPGRADE + "UpgradeBtn");
    AwaitState(1, StateID::UNIT_SID_IDLE);
    EXPECT_EQ(Area(PARIS).GetBuildingLevel(), 3);
    EXPECT_EQ(Player(1).CurrMoney, 1);
}

TEST_F(DecisionPanelsTest, ThePriceShownWithBuffsIsThePriceCharged)
{
    static const BuffSlot HALF_OFF_BUILDING{.Times = 2,
                                            .Value = 0.5F,
                                            .MAddOrReduce = AddOrReduceType::Reduce,
                                            .MStepOrThrow = StepOrThrowType::Investment,
                                            .MResourceType = ResourceType::Investment_Build};
    static const BuffSlot QUARTER_OFF_UPGRADES{.Times = 2,
                                               .Value = 0.25F,
                                               .MAddOrReduce = AddOrReduceType::Reduce,
                                               .MStepOrThrow = StepOrThrowType::Investment,
                                               .MResourceType = ResourceType::Investment_Upgrade};
    // One row per panel: the widget that quotes the price, the button that charges it, and the
    // amount both must agree on. Half off $50,000 is $25,000, and a quarter off $90,000 is
    // $67,500.
    struct Case
    {
        int seat;
        int level;
        const BuffSlot* buff;
        std::string price;
        std::string button;
        int charge;
        const char* shown;
    };

    // A building costs a third of the plot, $50,000; a restaurant's third star $90,000.
    for (const auto& [seat, level, buff, price, button, charge, shown] :
         {Case{1, 0, &HALF_OFF_BUILDING, CARDS + "6/BuildingInfo/BuildMoney", CARDS + "6/BuildingBtn", 25'000,
               "$25,000"},
          Case{2, 2, &QUARTER_OFF_UPGRADES, UPGRADE + "UpgradeInfo/NeedMoney", UPGRADE + "UpgradeBtn", 67'500,
               "$67,500"}})
    {
        // Both cases use the same plot, so each hands it over anew: bare for the build panel, or
        // with a two-star restaurant for the upgrade panel.
        if (level == 0)
            Give(seat, PARIS);
        else
            Give(seat, PARIS, BuildingType::Restaurant, level);
        Player(seat).AddPlayerBuff(*buff);
        SetMoney(seat, charge - 1);
        LandOnParis(seat, StateID::UNIT_SID_BUILD_BUILDING);
        EXPECT_THAT(Text(price), HasSubstr(shown)) << button;

        Press(button);
        RunSeconds(0.5F);
        EXPECT_THAT(Text(FLOAT_TEXT), HasSubstr("Not enough")) << button;
        // The refused press must leave no building chosen, or the state could go on without
        // payment.
        ASSERT_EQ(Player(seat).BuildBuildingInfo, nullptr) << button;

        // The earlier refusal must not have used up the discount: the second press still has to
        // charge the reduced price and leave $1.
        SetMoney(seat, charge + 1);
        Press(button);
        AwaitState(seat, StateID::UNIT_SID_IDLE);
        EXPECT_EQ(Area(PARIS).GetBuildingLevel(), level + 1) << button;
        EXPECT_EQ(Player(seat).CurrMoney, 1) << button;
        RunSeconds(2);
    }
}

TEST_F(DecisionPanelsTest, AutomaticPlayTakesOverFromAPanelAndHidesIt)
{
    for (const auto& [seat, panel] : {std::pair{1, BUILD}, {2, UPGRADE}})
    {
        // No building is passed here, so what seat 1 built in the first round still stands when
        // seat 2 gets the plot. Automatic play builds level 1 for seat 1 and raises it to 2 for
        // seat 2, which is why the level equals the seat number.
        Give(seat, PARIS);
        LandOnParis(seat, StateID::UNIT_SID_BUILD_BUILDING);
        ASSERT_EQ(ScaleOf(panel), 1);
        Press("MainUI/LeftFunction/AutoBtn");
        AwaitState(seat, StateID::UNIT_SID_IDLE);
        RunSeconds(0.4F);
        EXPECT_EQ(ScaleOf(panel), 0);
        EXPECT_EQ(Area(PARIS).GetBuildingLevel(), seat);
    }
}

TEST_F(DecisionPanelsTest, AnNpcDecidesThroughAPanelThatNobodySees)
{
    Player(1).MPlayerType = PlayerType::NPC;
    // LandOnParis is not used because it would run another 0.4 s after the state begins, in which
    // the NPC could already have decided. Five frames in, the panel must still be hidden.
    Place(1, PARIS - 1);
    Roll(1);
    AwaitState(1, StateID::UNIT_SID_BUY_AREA);
    RunFrames(5);
    EXPECT_EQ(ScaleOf(BUY), 0);
    AwaitState(1, StateID::UNIT_SID_IDLE);
    EXPECT_TRUE(Area(PARIS).IsOwnedBy(Player(1)));
}

} // namespace
} // namespace landlux
