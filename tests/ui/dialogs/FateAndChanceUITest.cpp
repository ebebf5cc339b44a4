/*
 * Plays the card picker that interrupts a move at the gate, in a running game of three and through
 * its own buttons. A test sets the gate flag, walks seat 1 past the gate, then picks, closes or
 * lets the turn change. What was dealt is read from the face scales, the log and the buff
 * containers. The move stands still while the picker is up, and closing it lets the move go on.
 */
#include "ui/dialogs/DialogTest.h"

#include "rules/CardManager.h"

namespace landlux
{
namespace
{

const std::string PICKER = "FateAndChanceUI";

class CardPicker : public DialogTest
{
protected:
    static std::string Card(int position) { return PICKER + "/CardGrid/" + std::to_string(position); }

    // The flag has to be set before the throw. From area 1 a six leads to area 7, and the picker
    // comes up while LastArea is still area 1.
    void ThrowASixThroughTheGate()
    {
        GlobalEventManager::Instance->FATE_CHANCE_GATE_IS_OPEN = true;
        Place(1, 1);
        Roll(6);
        AwaitScreen(PICKER);
    }

    // No seat is filtered for, so an empty result means that nobody was dealt a card.
    std::vector<std::string> CardLines() const
    {
        std::vector<std::string> lines = LogLines();
        std::erase_if(lines, [](const std::string& line) { return line.find("'s card") == std::string::npos; });
        return lines;
    }
};

TEST_F(CardPicker, GivesTheOneCardThatItShowsFromTheChosenDeck)
{
    ThrowASixThroughTheGate();
    Press(PICKER + "/ChanceBtn");
    EXPECT_EQ(Shown(PICKER + "/CardGrid").size(), 4U);
    // Three further taps follow the first one on card 2: the same card, another card and the other
    // deck. None of them may deal again.
    DoubleTap(Card(2));
    Tap(CentreOf(Card(0)));
    Tap(CentreOf(PICKER + "/FateBtn"));
    RunSeconds(3);

    EXPECT_EQ(Widget(Card(0) + "/Face").LocalScale().x, 0);
    EXPECT_EQ(Widget(Card(2) + "/Face").LocalScale().x, 1);
    const auto& deck = CardManager::Instance->MChanceCardInventory->Container;
    const auto shown = std::ranges::find(deck, Text(Card(2) + "/Face/TitleTxt"), &ItemObject::Name);
    ASSERT_NE(shown, deck.end());
    // Exactly one line may be logged, and it must describe the card whose title is on the turned
    // face.
    EXPECT_THAT(CardLines(), testing::ElementsAre(testing::HasSubstr(shown->MBuffSlot->Describe)));
    EXPECT_EQ(Player(1).LastArea, &Area(1)) << "the move waits";

    CloseBy(PICKER, "CloseBtn");
    EXPECT_FALSE(Player(1).IsFateChance);
    Open(PICKER);
    EXPECT_EQ(Text(Card(0) + "/Face/TitleTxt"), deck.front().Name) << "the deck last chosen";
    Press(PICKER + "/FateBtn");
    EXPECT_EQ(Text(Card(0) + "/Face/TitleTxt"), CardManager::Instance->MFateCardInventory->Container.front().Name);
}

TEST_F(CardPicker, ClosedWithoutAPickItLetsTheMoveGoOn)
{
    ThrowASixThroughTheGate();
    CloseBy(PICKER, "CloseBtn");
    AwaitState(1, StateID::UNIT_SID_BUY_AREA);
    EXPECT_EQ(Player(1).LastArea, &Area(7));
    EXPECT_THAT(CardLines(), testing::IsEmpty());
}

TEST_F(CardPicker, StaysWithItsPlayerWhileAShortfallBorrowsThePointer)
{
    ThrowASixThroughTheGate();
    Player(2).UpgradeMoney(-Player(2).CurrMoney);
    AwaitScreen("AreaUI");
    ASSERT_EQ(GameUnitManager::Instance->ActionPlayer, 2);
    // Seat 2 is the acting player at this moment, yet the flag to be cleared is seat 1's.
    UIManager::Instance->CloseUI(PICKER, false);
    AwaitClosed(PICKER);
    EXPECT_FALSE(Player(1).IsFateChance);
}

TEST_F(CardPicker, OneThatArrivesAfterItsPlayerIsOutDealsNobodyElseACard)
{
    GlobalEventManager::Instance->FATE_CHANCE_GATE_IS_OPEN = true;
    Place(1, 1);
    // The delay must outlast seat 1's ruin and the hand-over; both IsLoading checks fail if it is
    // too short.
    AssetLoader::Get().SetLatency([] { return 150; });
    Roll(6);
    ASSERT_TRUE(UIManager::Instance->IsLoading(PICKER));

    // Gone automatic while the picker is on its way, seat 1 is ruined at once and hands the turn on.
    Press("MainUI/LeftFunction/AutoBtn");
    Player(1).UpgradeMoney(-Player(1).CurrMoney);
    RunUntil([] { return GameUnitManager::Instance->ActionPlayer == 2; }, "the hand-over");
    ASSERT_TRUE(UIManager::Instance->IsLoading(PICKER));

    AwaitScreen(PICKER);
    Press(Card(0));
    RunSeconds(1);
    EXPECT_THAT(CardLines(), testing::IsEmpty());
    EXPECT_THAT(Player(2).BuffContainer, testing::IsEmpty());
}

} // namespace
} // namespace landlux
