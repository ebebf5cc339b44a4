/*
 * Checks the main screen around the board: the player cards, the button bar, the gate and lottery
 * bars, the overview switch and the action log. Most tests act through presses or player methods
 * and read the result from widgets found by path. Where a test sets rule fields or a buff list
 * directly, it also calls the matching refresh method, since the widgets are then updated on
 * request. Several tests look at the short time between a hand-over and the next player's throw,
 * when a button could still belong to the wrong seat.
 */
#include "data/CommonManager.h"
#include "data/SceneInventorySlot.h"
#include "data/ShopItemInventory.h"
#include "data/TimerInventory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "rules/GameUnitManager.h"
#include "rules/TimeManager.h"
#include "ui/UIManager.h"
#include "ui/hud/MainUI.h"

namespace landlux
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string BAR = "MainUI/LeftFunction/";
const std::string STRIP = "MainUI/PlayerInfoPanel/";

class HudTest : public GameTest
{
protected:
    // Seat 1 is a person; seats 2 and 3 are played by the computer.
    void SetUp() override { StartGame(1, 2); }

    // A widget counts as shown only when its parents are active too, so hiding a whole panel hides
    // its parts.
    bool Shows(const std::string& path) const { return Widget(path).IsActiveInHierarchy(); }
    float FillOf(const std::string& bar) const { return Widget(BAR + bar + "/Slider").Require<Image>().Fill(); }
    // The lines come oldest first, the reverse of the list on screen, where child 0 is the newest.
    std::string LastLine() const { return LogLines().back(); }

    /// The turn goes round until seat 1 waits for its throw, standing on the bank.
    void ComeToTheBank()
    {
        GameUnitManager& players = *GameUnitManager::Instance;
        // Handing over first makes seat 1's turn begin anew once it stands on the bank. If seat 1
        // already had the turn, the loop below would not run and its turn would not start there.
        players.NextPlayerThrowDice();
        RunFrames(1);
        Place(1, GlobalEventManager::Instance->BANK_ID);
        while (players.ActionPlayer != 1)
            players.NextPlayerThrowDice();
        AwaitState(1, StateID::UNIT_SID_THROW_DICE);
    }
};

TEST_F(HudTest, ACardShowsCashRentBuffsAndTheLatestChange)
{
    SetMoney(1, 1'234'067);
    Player(1).UpgradeMoney(500);
    EXPECT_EQ(Text(STRIP + "1P/Money"), "$1,234,567");
    EXPECT_EQ(Text(STRIP + "1P/MoneyChange"), "+$500");

    // A change stays visible for more than 0.6 s and is gone after 0.9 s, counted from the latest
    // change.
    RunSeconds(0.9F);
    Player(1).UpgradeMoney(-300);
    RunSeconds(0.6F);
    EXPECT_TRUE(Shows(STRIP + "1P/MoneyChange"));
    EXPECT_EQ(Text(STRIP + "1P/MoneyChange"), "-$300");
    RunSeconds(0.3F);
    EXPECT_FALSE(Shows(STRIP + "1P/MoneyChange"));

    // The changes come 0.5 s apart, so the second starts while the first is still on show. They
    // cancel out, which keeps the cash at $1,234,267 for the check below.
    for (const int change : {100, -100})
    {
        Player(1).UpgradeMoney(change);
        RunSeconds(0.5F);
    }
    RunSeconds(0.5F);
    EXPECT_EQ(Widget(STRIP + "1P/MoneyChange").LocalPosition().y, -35) << "overlapping changes leave no drift";

    static const BuffSlot BOOM{.Times = 3,
                               .Value = 0.25F,
                               .MAddOrReduce = AddOrReduceType::Add,
                               .MStepOrThrow = StepOrThrowType::Throw,
                               .MResourceType = ResourceType::Profit};
    // A buff redraws the money text with its percentage, but it moves no cash, so no change may
    // appear.
    Player(1).AddPlayerBuff(BOOM);
    EXPECT_EQ(Text(STRIP + "1P/Money"), "$1,234,267(+25%)");
    EXPECT_FALSE(Shows(STRIP + "1P/MoneyChange"));
}

TEST_F(HudTest, BuffIconsShowOnlyWhatStillHasEffect)
{
    const BuffSlot stop{.Times = 1, .MAddOrReduce = AddOrReduceType::Stop, .MStepOrThrow = StepOrThrowType::Throw};
    const BuffSlot twice{
        .Times = 1, .MAddOrReduce = AddOrReduceType::Double_Dice_Point, .MStepOrThrow = StepOrThrowType::Throw};
    // The second number of each entry is how often the buff was used. With one use allowed, a
    // count of 1 means it is spent and its icon must go, although the entry is still in the list.
    for (const auto& [stopUsed, twiceUsed] : {std::pair{0, 0}, {1, 0}, {0, 1}})
    {
        Player(2).BuffContainer = {{&stop, stopUsed}, {&twice, twiceUsed}};
        MainUI::Instance->UpdatePlayerBuff(Player(2));
        EXPECT_EQ(Shows(STRIP + "2P/PlayerIndex/imgStop"), stopUsed == 0);
        EXPECT_EQ(Shows(STRIP + "2P/PlayerIndex/imgDouble"), twiceUsed == 0);
    }
    // The list holds pointers to the two local buffs, so it is emptied before they go out of
    // scope.
    Player(2).BuffContainer.clear();
}

TEST_F(HudTest, TheDiceButtonAndTheTurnMarkFollowTheTurn)
{
    RunFrames(1);
    EXPECT_TRUE(Shows(STRIP + "1P/TurnMark"));
    EXPECT_TRUE(Shows(BAR + "DiceGlow"));
    Place(1, 10);
    Roll(3);
    EXPECT_THAT(Widget(BAR + "DiceBtn").Require<Image>().GetSprite()->Address(), testing::EndsWith("/3.png"));

    // The piece is still moving here, so the press must be dropped and not remembered for a later
    // throw.
    Press(BAR + "DiceBtn");
    EXPECT_FALSE(Player(1).ThrowDice) << "a press during the move must not throw the next turn's die";
    EXPECT_FALSE(Shows(BAR + "DiceGlow"));

    // HoldsTurn is already true at the hand-over, before the throwing state begins, so the Auto
    // button is checked at the earliest moment.
    RunUntil([] { return Player(2).HoldsTurn(); }, "the next turn");
    EXPECT_FALSE(Shows(BAR + "AutoBtn")) << "a computer's turn has no Auto button, from the hand-over on";
    Tap(CentreOf(BAR + "AutoBtn"));
    EXPECT_FALSE(Player(2).IsAuto);
    AwaitState(2, StateID::UNIT_SID_THROW_DICE);
    // In the computer's throwing state a tap on the die must not throw for it: the state has to
    // stay the same.
    Tap(CentreOf(BAR + "DiceBtn"));
    EXPECT_EQ(Player(2).GetCurrStateID(), StateID::UNIT_SID_THROW_DICE);
    EXPECT_FALSE(Shows(BAR + "AutoBtn"));
    EXPECT_FALSE(Shows(STRIP + "1P/TurnMark"));
    EXPECT_TRUE(Shows(STRIP + "2P/TurnMark"));
}

/// Two people, so that one hands the turn to the other.
class HudOfTwoPeople : public HudTest
{
protected:
    void SetUp() override { StartGame(2, 0); }

    bool ShowsAutoOn() const { return Shows(BAR + "AutoBtn/OnMark"); }
    Color DiceTint() const { return Widget(BAR + "DiceBtn").Require<Image>().GetColor(); }
};

TEST_F(HudOfTwoPeople, TheAutoAndDiceButtonsShowTheNextSeatFromTheHandOver)
{
    Place(1, 10);
    Press(BAR + "AutoBtn");
    ASSERT_TRUE(Player(1).IsAuto);
    // On Auto, seat 1 throws without a press on the die, so the test only has to settle the
    // result.
    AwaitState(1, StateID::UNIT_SID_ROLL_DICE);
    EndRoll(2);
    RunUntil([] { return Player(2).HoldsTurn(); }, "the hand-over");

    // Seat 2 waits in idle, and both buttons are its own: a press sets it, not seat 1, on Auto, as the button says.
    EXPECT_FALSE(ShowsAutoOn());
    EXPECT_EQ(DiceTint(), Player(2).GetPlayerMaterial()->Tint());
    Press(BAR + "AutoBtn");
    EXPECT_TRUE(Player(2).IsAuto);
    EXPECT_TRUE(ShowsAutoOn());
    Press(BAR + "AutoBtn");
    EXPECT_FALSE(Player(2).IsAuto);
    EXPECT_FALSE(ShowsAutoOn());
    // Seat 2's two presses must have left seat 1's own setting alone.
    EXPECT_TRUE(Player(1).IsAuto);
}

// Seat 1 stands on the bank because the auction button, which also opens the area screen, is
// offered there. It is hidden while Auto is on, so Auto is switched off again before the loop.
TEST_F(HudTest, EachButtonOpensItsScreen)
{
    Place(1, GlobalEventManager::Instance->BANK_ID);
    Press(BAR + "AutoBtn");
    EXPECT_TRUE(Player(1).IsAuto);
    EXPECT_FALSE(Shows(BAR + "AuctionBtn"));
    Press(BAR + "AutoBtn");

    for (const auto& [button, screen] : {std::pair{BAR + "AreaBtn", UINameEnum::AreaUI},
                                         {BAR + "BagBtn", UINameEnum::BagUI},
                                         {BAR + "SettingBtn", UINameEnum::SettingUI},
                                         {BAR + "TimerHelpBtn", UINameEnum::TimerDescribeUI},
                                         {BAR + "AuctionBtn", UINameEnum::AreaUI},
                                         {STRIP + "3P", UINameEnum::PlayerInfoUI}})
    {
        Press(button);
        AwaitScreen(screen);
        EXPECT_FALSE(CanPress(BAR + "DiceBtn")) << screen << " has a backdrop";
        // Each screen must be fully closed before the next round, or its backdrop would cover the
        // next button.
        UIManager::Instance->CloseUI(screen, false);
        AwaitClosed(screen);
    }
}

TEST_F(HudTest, TheBankButtonGoesWhenThePieceSetsOff)
{
    ComeToTheBank();
    ASSERT_TRUE(CanPress(BAR + "AuctionBtn"));

    Roll(2);
    ASSERT_EQ(Player(1).GetCurrStateID(), StateID::UNIT_SID_MOVE);
    EXPECT_FALSE(Shows(BAR + "AuctionBtn"));
    // Switching Auto off can bring the bank button back, as it does for a piece on the bank. Here
    // the piece has already left, so the two presses must not restore it.
    Press(BAR + "AutoBtn");
    Press(BAR + "AutoBtn");
    EXPECT_FALSE(Shows(BAR + "AuctionBtn")) << "switching automatic play off on the way out";

    // Both later stages are checked too: the buying state two areas on, after the bar has had time
    // to settle, and the hand-over that follows.
    AwaitState(1, StateID::UNIT_SID_BUY_AREA);
    RunSeconds(0.4F);
    EXPECT_FALSE(CanPress(BAR + "AuctionBtn"));
    Press("MainUI/BuyArea/CancelBtn");
    RunUntil([] { return Player(2).HoldsTurn(); }, "the next turn");
    EXPECT_FALSE(CanPress(BAR + "AuctionBtn"));
}

// Here the turn passes on while seat 1 still stands on the bank, so no move takes the button away.
// Seat 2 is given mortgaged areas, so that a button left over from seat 1 would have something of
// seat 2's to act on.
TEST_F(HudTest, TheBankButtonGoesWithAHandOverFromTheBank)
{
    for (const int area : {1, 2, 3})
    {
        Give(2, area);
        Player(2).HoldArea(&Area(area), 100'000, 6, 0.016F);
    }
    // The cash is read after the mortgages, so the comparison at the end covers only what happens
    // from here on.
    const int cash = Player(2).CurrMoney;
    ComeToTheBank();
    ASSERT_TRUE(CanPress(BAR + "AuctionBtn"));

    // A Home Ticket on oneself ends the throw state with a hand-over, and no roll.
    Player(1).ResourceInfo.AddItem(*CommonManager::Instance->MShopItemInventory->GetItemSlot("3"), 1);
    Press(BAR + "BagBtn");
    AwaitScreen("BagUI");
    Press("BagUI/ScrollView/Viewport/Content/3/UseBtn");
    AwaitScreen("SelectPlayerUI");
    Press("SelectPlayerUI/PlayerGroup/1");
    Press("SelectPlayerUI/ConfirmBtn");
    AwaitClosed("SelectPlayerUI");
    Press("BagUI/CloseBtn");
    AwaitClosed("BagUI");
    // The checks below mean something only while seat 2 is still idle, before its own throwing
    // state begins.
    ASSERT_EQ(Player(2).GetCurrStateID(), StateID::UNIT_SID_IDLE) << "the next player's wait is over";

    EXPECT_FALSE(CanPress(BAR + "AuctionBtn"));
    // Tap sends a touch to a point on the screen, whether or not the button there can be pressed.
    Tap(CentreOf(BAR + "AuctionBtn"));
    RunSeconds(0.5F);
    EXPECT_FALSE(UIManager::Instance->IsOpen("AreaUI"));
    // No screen may open, and seat 2 must keep its areas, its mortgages and its cash.
    for (const int area : {1, 2, 3})
        EXPECT_TRUE(Area(area).IsOwnedBy(Player(2)) && Area(area).IsMortgaged()) << area;
    EXPECT_EQ(Player(2).CurrMoney, cash);
}

TEST_F(HudTest, TheOverviewHidesAllButTheStagePanel)
{
    // The same button switches both ways: the first press hides the parts and the second brings
    // them back.
    for (const bool shown : {false, true})
    {
        Press("MainUI/LeftTop/btnGlobalVcam");
        for (const char* part :
             {"BuyArea", "BuildingPanel", "UpgradeBuildingPanel", "TipsPanel", "LeftFunction", "PlayerInfoPanel"})
            EXPECT_EQ(Shows(std::string("MainUI/") + part), shown) << part;
    }
}

// The gate bar runs in two directions. While open it fills with the hops: 5 give 0.25, and 25 are
// held at 1. While closed it empties towards the trigger point of 60: 15 hops leave 1 - 15/60 =
// 0.75, and 70 would fall below zero, so the bar stops at 0.
TEST_F(HudTest, TheBarsCountHops)
{
    GlobalEventManager& rules = *GlobalEventManager::Instance;
    rules.FATE_CHANCE_TRIGGER_POINT = 60;
    for (const auto& [isOpen, hops, fill] :
         {std::tuple{true, 5, 0.25F}, {true, 25, 1.0F}, {false, 15, 0.75F}, {false, 70, 0.0F}})
    {
        rules.FATE_CHANCE_GATE_IS_OPEN = isOpen;
        rules.CURR_TOTAL_DICE_POINT = hops;
        MainUI::Instance->MLeftBottomFuncUI->ChangeGateSlider();
        EXPECT_FLOAT_EQ(FillOf("Gate"), fill) << isOpen << " " << hops;
    }

    // The lottery bar shows what is left: a quarter of the steps gone leaves 0.75.
    rules.CURR_LOTTERY_DRAW_STEPS = rules.LOTTERY_DRAW_TOTAL_STEPS / 4;
    MainUI::Instance->MLeftBottomFuncUI->LotterySliderUpdate();
    EXPECT_FLOAT_EQ(FillOf("Lottery"), 0.75F);
}

// Setting the clock to hour 12 starts a new period. Five frames are run so that a line logged on
// each frame would show up as extra lines, which ElementsAre refuses.
TEST_F(HudTest, ANewPeriodIsLoggedOnceWithItsPeakBuildings)
{
    const auto linesBefore = static_cast<std::ptrdiff_t>(LogLines().size());
    TimeManager::Instance->CurrTime = 12 * TimerInventory::SECONDS_PER_HOUR;
    RunFrames(5);

    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(Text(BAR + "Timer"), "Midday");
    // Only the lines added since the count was taken are compared, in order: the period first,
    // then two lines with separate groups of buildings.
    EXPECT_THAT(std::vector(lines.begin() + linesBefore, lines.end()),
                ElementsAre(HasSubstr("Midday"), AllOf(HasSubstr("Restaurant"), Not(HasSubstr("Hotel"))),
                            AllOf(HasSubstr("Hotel, Store"), Not(HasSubstr("Restaurant")))));
}

TEST_F(HudTest, TheLogKeepsItsNewestFortyLinesNewestOnTop)
{
    // Of the 45 lines the first five must drop out, so $45 is at the top and $6 is the oldest one
    // left.
    for (int amount = 1; amount <= 45; ++amount)
        LogAction(&Player(1), TipsActionType::Card_Trigger_Add, {amount});

    const SceneObject& lines = Widget("MainUI/TipsPanel/ScrollView/Viewport/Content");
    ASSERT_EQ(lines.ChildCount(), 40);
    // The less-than sign opens the markup after the amount and so marks the end of the number: $6
    // can't match $60.
    EXPECT_THAT(lines.Child(0).Get<Label>()->Text(), HasSubstr("$45<"));
    EXPECT_THAT(lines.Child(39).Get<Label>()->Text(), HasSubstr("$6<"));
}

TEST_F(HudTest, LogLinesTakeWhatTheyNeedFromThePlayerAndItsArea)
{
    using Kind = TipsActionType;
    // Seat 1 stands on seat 2's hotel in Paris, so a text can show whether it names the player or
    // the owner, and whether it took the area, level, dice and lottery numbers from the game when
    // the arguments lack them.
    Give(2, 3, BuildingType::Hotel, 2);
    Place(1, 3);
    Player(1).m_diceNumber = 4;
    Player(1).NextDoubleDiceNumber = 2;
    Player(1).ResourceInfo.LotteryContainer = {"3", "9"};

    // Harvest must begin with the owner, not with the player passed in. The upgrade text shows
    // level 2 from the building and not the 99 passed in. In the lottery text 15 becomes $150,000
    // and 4 is spelled out. An item used on oneself reads as themselves instead of the player's
    // name.
    const std::vector<std::tuple<Kind, UIArgs, std::string>> cases{
        {Kind::Move, {}, "Rusty.* 4 .* 2 "},
        {Kind::Buy_Area, {160'000}, "Rusty.*Paris.*\\$160,000"},
        {Kind::Consume, {1500}, "Rusty.*\\$1,500.*Paris"},
        {Kind::Harvest, {1500}, "^Marlin.*\\$1,500"},
        {Kind::Upgrade_Building, {99}, "Rusty.*Paris.*Hotel.* 2 "},
        {Kind::Auction_Tips, {"Rome", "Hotel", 5000}, "Rome.*Hotel.*\\$5,000"},
        {Kind::LOTTERY, {15, 4}, "Rusty.*four.*\\$150,000"},
        {Kind::Lottery_Buy_Tips, {}, "Rusty.*3, 9"},
        {Kind::Use_Item_Other_Player, {&Player(3), "Stop Sign"}, "Rusty.*Stop Sign.*Pip"},
        {Kind::Use_Item_Other_Player, {&Player(1), "Stop Sign"}, "Rusty.*Stop Sign.*themselves"},
    };
    for (const auto& [kind, args, pattern] : cases)
    {
        LogAction(&Player(1), kind, args);
        EXPECT_THAT(LastLine(), testing::ContainsRegex(pattern));
    }

    // None of these calls can form a text: a move without a player, a period number with no text,
    // and a plain string where a player is expected. They must return without adding even an empty
    // line.
    const std::size_t lineCount = LogLines().size();
    LogAction(nullptr, Kind::Move);
    LogAction(nullptr, Kind::Time_Tips, {7});
    LogAction(&Player(1), Kind::Use_Item_Other_Player, {"nobody"});
    EXPECT_EQ(LogLines().size(), lineCount) << "a call that has no text adds no line";
}

} // namespace
} // namespace landlux
