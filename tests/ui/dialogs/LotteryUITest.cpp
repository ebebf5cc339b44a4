/*
 * Plays the lottery's two uses of one dialog: the sale, where a player picks seven numbers and
 * pays, and the draw, which marks matches, pays prizes and empties the tickets. Picks go straight
 * into the player's ticket and are dropped unless paid for. The draw begins at a throw once the
 * step counter reaches its total, and LOTTERY_DRAWING stays set until it is over. Several tests
 * make sale and draw meet, open or still loading, and check that the draw is neither lost nor cut
 * short.
 */
#include "ui/dialogs/DialogTest.h"

#include "engine/ui/Image.h"

#include <set>

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// A seat standing here when its turn to throw comes is offered the sale.
constexpr int STATION = 19;

class Lottery : public DialogTest
{
protected:
    static PlayerResourceInfo& Ticket(int seat) { return Player(seat).ResourceInfo; }
    static bool IsDrawing() { return GlobalEventManager::Instance->LOTTERY_DRAWING; }

    // Each press is a toggle: a number pressed twice is no longer picked.
    void Pick(std::initializer_list<int> numbers)
    {
        for (const int number : numbers)
            Press("LotteryUI/SelectArea/" + std::to_string(number));
    }

    /// The numbers on the balls of a row; with `markedOnly`, on those that are marked.
    std::vector<std::string> Numbers(const std::string& row, bool markedOnly) const
    {
        std::vector<std::string> numbers;
        for (const SceneObject* ball : Widget("LotteryUI/" + row).Children())
        {
            // A marked ball is known by its sprite alone, so renaming that image would make every
            // row look unmarked.
            if (!markedOnly || ball->Get<Image>()->GetSprite()->Address().ends_with("BallMarked.png"))
                numbers.push_back(Text("LotteryUI/" + row + "/" + ball->Name() + "/Number"));
        }
        return numbers;
    }

    // Fills a ticket with consecutive numbers and marks it as bought without the dialog: a first
    // number of 7 gives 7 to 13.
    static void GiveTicket(int seat, int firstNumber)
    {
        for (int i = 0; i < PlayerResourceInfo::TICKET_SIZE; ++i)
            Ticket(seat).AddLotteryNum(std::to_string(firstNumber + i));
        Ticket(seat).BuyLottery(Player(seat), false);
    }

    /// The draw falls due at the throw of seat 2.
    void BeginDraw()
    {
        // The counter must be full before the turn passes, because the draw is started by the next
        // throw.
        GlobalEventManager::Instance->CURR_LOTTERY_DRAW_STEPS = GlobalEventManager::Instance->LOTTERY_DRAW_TOTAL_STEPS;
        PassTurnTo(2);
        RunUntil(IsDrawing, "the draw");
    }
};

TEST_F(Lottery, SellsATicketOfSevenPickedNumbersOnce)
{
    Place(2, STATION);
    const int cash = Player(2).CurrMoney;
    PassTurnTo(2);
    AwaitScreen("LotteryUI");

    // The two presses on 9 cancel out, which leaves six numbers, one too few to confirm.
    Pick({32, 1, 9, 9, 2, 3, 4, 5});
    Press("LotteryUI/ConfirmBtn");
    EXPECT_EQ(TakeTip(), Wording("Lottery_Count_Less_Seven"));

    // 6 completes the seven, and 20 then takes the place of 6, the latest pick. The upper row
    // lists by number, the player's row in the order of picking.
    Pick({6, 20});
    EXPECT_THAT(Numbers("SelectArea", true), ElementsAre("1", "2", "3", "4", "5", "20", "32"));
    EXPECT_THAT(Numbers("PlayerArea/2/Lotterys", false), ElementsAre("32", "1", "2", "3", "4", "5", "20"));
    DoubleTap("LotteryUI/ConfirmBtn");
    AwaitClosed("LotteryUI");
    EXPECT_TRUE(Ticket(2).HasPayLottery);
    // Charged once, in spite of the double tap.
    EXPECT_EQ(Player(2).CurrMoney, cash - 20'000);
}

TEST_F(Lottery, ASaleLeftOpenPastItsTurnSellsTheNextPlayerNothing)
{
    Place(2, STATION);
    // Five hops from the station lie on seat 1's area 24, where the rent ends seat 2's turn.
    Give(1, STATION + 5);
    AssetLoader::Get().SetLatency([] { return 30; });
    PassTurnTo(2);

    // The die is thrown while the sale is on its way, and the sale is left open until the landing hands the turn on.
    Roll(5);
    AwaitScreen("LotteryUI");
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 3; }, "the landing");

    const int cash = Player(3).CurrMoney;
    Press("LotteryUI/RandomBtn");
    Press("LotteryUI/ConfirmBtn");
    EXPECT_EQ(Player(3).CurrMoney, cash);
    EXPECT_FALSE(Ticket(3).HasPayLottery);
    EXPECT_EQ(TakeTip(), Wording("Turn_Over", {Player(2).PlayerName}));
}

TEST_F(Lottery, RandomPicksReplaceEarlierOnesAndGoUnlessBought)
{
    Open("LotteryUI", {false});
    Press("LotteryUI/RandomBtn");
    // A copy, because the next press rewrites the container itself.
    const std::vector<std::string> first = Ticket(1).LotteryContainer;
    Press("LotteryUI/RandomBtn");
    EXPECT_NE(Ticket(1).LotteryContainer, first);
    EXPECT_EQ(Ticket(1).GetLotteryCount(), 7);
    EXPECT_THAT(Numbers("SelectArea", true), testing::UnorderedElementsAreArray(Ticket(1).LotteryContainer));
    CloseBy("LotteryUI", "CloseBtn");
    EXPECT_THAT(Ticket(1).LotteryContainer, IsEmpty());
}

TEST_F(Lottery, ABoughtTicketCannotBeChangedOrChargedAgain)
{
    GiveTicket(1, 1);
    const int cash = Player(1).CurrMoney;
    // Both ways out are tried, as neither may alter or charge a ticket that is already paid for.
    for (const char* way : {"ConfirmBtn", "CloseBtn"})
    {
        Open("LotteryUI", {false});
        Pick({1, 30});
        Press("LotteryUI/RandomBtn");
        CloseBy("LotteryUI", way);
    }
    EXPECT_THAT(Ticket(1).LotteryContainer, ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(Player(1).CurrMoney, cash);
}

TEST_F(Lottery, TheDrawMarksAndPaysTheMatchesAndEmptiesEveryTicket)
{
    for (const int seat : {1, 2, 3})
        GiveTicket(seat, 7 * seat);
    BeginDraw();
    RunSeconds(10);
    EXPECT_FALSE(Widget("LotteryUI/CloseBtn").IsActive());
    EXPECT_EQ(Text("LotteryUI/RetArea/7/Number"), "");
    // The tickets are emptied when the seventh number falls, so their clearing marks that moment;
    // the rows still show the numbers.
    RunUntil([] { return !Ticket(1).HasPayLottery; }, "the seventh number", 3);

    const std::vector<std::string> numbers = Numbers("RetArea", false);
    const std::set drawn(numbers.begin(), numbers.end());
    EXPECT_EQ(drawn.size(), 7U);
    std::size_t allMatches = 0;
    for (const int seat : {1, 2, 3})
    {
        const std::string row = "PlayerArea/" + std::to_string(seat) + "/Lotterys";
        std::vector<std::string> matches = Numbers(row, false);
        std::erase_if(matches, [&](const std::string& number) { return !drawn.contains(number); });
        allMatches += matches.size();
        EXPECT_EQ(Numbers(row, true), matches);
        // Indexed by the number of matches: two pay 20'000, all seven pay 1'000'000.
        const std::array prizes{0, 10'000, 20'000, 30'000, 150'000, 500'000, 600'000, 1'000'000};
        EXPECT_EQ(Player(seat).ResourceInfo.System, prizes.at(matches.size()));
        EXPECT_THAT(Ticket(seat).LotteryContainer, IsEmpty());
    }
    // 11 of the 32 numbers are on no ticket, so a draw could miss all three. This makes sure that
    // marks and prizes were really put to the test.
    EXPECT_GT(allMatches, 0U);

    // The result stays up for a while: the draw must still be on after 2.8 seconds and over after
    // 3.8.
    RunSeconds(2.8F);
    EXPECT_TRUE(IsDrawing());
    RunSeconds(1);
    EXPECT_FALSE(IsDrawing());
    EXPECT_FALSE(IsShown("LotteryUI"));
}

TEST_F(Lottery, ADrawTakesOverAnOpenSaleWithoutItsUnpaidPicks)
{
    GiveTicket(3, 1);
    Open("LotteryUI", {false});
    Press("LotteryUI/RandomBtn");
    BeginDraw();
    // A pick during the draw must reach neither seat 1, whose sale was taken over, nor seat 2,
    // whose turn it is.
    Pick({5});
    EXPECT_EQ(Shown("LotteryUI/SelectArea").size(), 32U);
    EXPECT_THAT(Ticket(1).LotteryContainer, IsEmpty());
    EXPECT_THAT(Ticket(2).LotteryContainer, IsEmpty());

    AwaitClosed("LotteryUI");
    EXPECT_FALSE(IsDrawing());
    EXPECT_FALSE(Ticket(3).HasPayLottery);
}

TEST_F(Lottery, NoSaleCutsADrawShort)
{
    GiveTicket(1, 1);
    BeginDraw();
    Open("LotteryUI", {false});
    // The missing confirm button shows that the dialog is still the draw and has not turned into a
    // sale.
    EXPECT_FALSE(Widget("LotteryUI/ConfirmBtn").IsActive());
    AwaitClosed("LotteryUI");
    EXPECT_FALSE(IsDrawing());
    EXPECT_FALSE(Ticket(1).HasPayLottery);
}

TEST_F(Lottery, ADrawTakesThePlaceOfASaleStillOnItsWay)
{
    GiveTicket(1, 1);
    Place(2, STATION);
    // Long enough for both requests to fall into one loading: the sale for seat 2 at the station,
    // then the draw at seat 3's throw. The draw has to win.
    AssetLoader::Get().SetLatency([] { return 150; });
    PassTurnTo(2);
    ASSERT_TRUE(UIManager::Instance->IsLoading("LotteryUI"));

    GlobalEventManager::Instance->CURR_LOTTERY_DRAW_STEPS = GlobalEventManager::Instance->LOTTERY_DRAW_TOTAL_STEPS;
    PassTurnTo(3);
    ASSERT_TRUE(UIManager::Instance->IsLoading("LotteryUI"));
    RunSeconds(6);
    EXPECT_TRUE(IsDrawing()) << "the draw that fell due at this throw";
    EXPECT_FALSE(Widget("LotteryUI/ConfirmBtn").IsActive());
}

TEST_F(Lottery, AtTheStationTheSaleWaitsForADrawStillOnItsWay)
{
    GiveTicket(1, 1);
    Place(3, STATION);
    AssetLoader::Get().SetLatency([] { return 90; });
    GlobalEventManager::Instance->CURR_LOTTERY_DRAW_STEPS = GlobalEventManager::Instance->LOTTERY_DRAW_TOTAL_STEPS;
    PassTurnTo(2);
    ASSERT_TRUE(UIManager::Instance->IsLoading("LotteryUI"));

    // Called directly, since PassTurnTo would wait for seat 3 to reach its throw, while the draw
    // is what has to be awaited first.
    GameUnitManager::Instance->NextPlayerThrowDice();
    RunUntil(IsDrawing, "the draw");
    RunUntil([] { return !IsDrawing(); }, "the end of the draw");
    RunSeconds(5);
    ASSERT_TRUE(UIManager::Instance->IsOpen("LotteryUI")) << "the station's sale";
    // The hint names the buyer, which shows that the sale kept for later is seat 3's.
    EXPECT_EQ(Text("LotteryUI/Hint"), Wording("Lottery_Buy_Hint", {Player(3).PlayerName}));
}

TEST_F(Lottery, ADrawThatIsClosedFromOutsideReleasesTheThrows)
{
    GiveTicket(1, 1);
    BeginDraw();
    // Bypasses the draw's own ending, so the flag has to be cleared by the closing itself.
    UIManager::Instance->CloseUI("LotteryUI", true);
    AwaitClosed("LotteryUI");
    EXPECT_FALSE(IsDrawing());
}

} // namespace
} // namespace landlux
