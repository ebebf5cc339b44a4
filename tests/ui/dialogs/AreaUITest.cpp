/*
 * Checks the list of plots and the auction and mortgage dialogs opened from its rows. The list
 * appears in three roles: the plain list of all plots, the bank's counter where mortgaged plots
 * are given up, and the mortgage list that meets a shortfall of cash. Tests set ownership and
 * money directly, press through the widgets, then read both the screen and the rules' own records.
 * Much of it concerns timing: double taps, turns that pass while a dialog is open, and lists still
 * being fetched when the game moves on.
 */
#include "ui/dialogs/AreaUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "rules/board/Auction.h"
#include "ui/dialogs/DialogTest.h"

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These are area numbers and start at 1, while rows count from 0 among the plots shown. Lisbon is
// therefore row 0 of the full list, but a filter can put another plot there.
constexpr int LISBON = 1;
constexpr int BARCELONA = 2;
constexpr int PARIS = 3;
constexpr int LONDON = 4;
const std::string ROWS = "AreaUI/ScrollView/Viewport/Content";
const std::string OFFER = "AuctionUI/Content/Offer/";
const std::string HOLD = "AuctionUI/Content/Hold/";
const std::string HOME_TICKET = "3";

class AreaList : public DialogTest
{
protected:
    static std::string Row(int position) { return ROWS + "/" + std::to_string(position) + "/"; }

    std::vector<std::string> Cities() const
    {
        // Goes by the rows now shown, whose names must be numbers for stoi. Filters are checked
        // through this list.
        std::vector<std::string> cities;
        for (const std::string& row : Shown(ROWS))
            cities.push_back(Text(Row(std::stoi(row)) + "CityName"));
        return cities;
    }

    std::vector<std::string> ChosenOptions() const
    {
        // Money options come before loop options, so the result reads as amount, then duration. It
        // is empty when no toggle is on.
        std::vector<std::string> chosen;
        for (const std::string& group : {HOLD + "MoneyToggles", HOLD + "LoopToggles"})
        {
            for (const SceneObject* option : Widget(group).Children())
            {
                if (option->Get<Toggle>()->IsOn())
                    chosen.push_back(Text(group + "/" + option->Name() + "/Label"));
            }
        }
        return chosen;
    }

    static void Mortgage(int seat, int area)
    {
        // Ownership has to come first, since the mortgage is taken by the seat that holds the
        // plot. The terms are 100,000 for 6 loops at 1.6%.
        Give(seat, area);
        Player(seat).HoldArea(&Area(area), 100'000, 6, 0.016F);
    }

    /// Seat 2 comes to the bank with three fresh mortgages, and closes the list that its throw opens.
    void ComeToTheBankWithThreeMortgages()
    {
        // The mortgages and the place on the board must be set before the turn passes, because the
        // list opens as the throw begins.
        for (const int area : {LISBON, BARCELONA, PARIS})
            Mortgage(2, area);
        Place(2, GlobalEventManager::Instance->BANK_ID);
        PassTurnTo(2);
        AwaitScreen("AreaUI");
        CloseBy("AreaUI", "CloseBtn");
    }

    static void PutUpForAuction(int area)
    {
        Give(2, area);
        SendToAuction(Area(area));
    }
};

TEST_F(AreaList, ShowsEveryPlotWithTheButtonsThatSuitIt)
{
    Area(LISBON).BuyAreaMoney = 60'000;
    Give(1, LISBON, BuildingType::Hotel, 2);
    Give(2, BARCELONA);
    PutUpForAuction(PARIS);
    OpenBy("MainUI/LeftFunction/AreaBtn", "AreaUI");

    EXPECT_EQ(Cities().size(), 34U);
    EXPECT_EQ(Text(Row(0) + "OwnerName"), Player(1).PlayerName);
    EXPECT_EQ(Text(Row(0) + "BuildingType"), "Hotel");
    EXPECT_EQ(Text(Row(0) + "AreaMoneys"), "$60,000");
    EXPECT_THAT(Widget(Row(0) + "BuildingLevels/2").Get<Image>()->GetSprite()->Address(), HasSubstr("StarOn"));
    EXPECT_THAT(Widget(Row(0) + "BuildingLevels/3").Get<Image>()->GetSprite()->Address(), HasSubstr("StarOff"));
    // Seat 1 is offered a mortgage on its own plot only, and the auction button appears just on
    // Paris. Seat 2's plot and the unsold one offer neither.
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_EQ(Widget(Row(row) + "HoldInBankBtn").IsActive(), row == 0) << row;
        EXPECT_EQ(Widget(Row(row) + "AuctionBtn").IsActive(), row == 2) << row;
    }
    EXPECT_THAT(Shown("AreaUI/AreaCount"), ElementsAre("unSold", "auction", "1", "2"));
    // 34 plots less Lisbon, Barcelona and the auctioned Paris leave 31 unsold.
    EXPECT_EQ(Text("AreaUI/AreaCount/unSold"), Wording("UnSold_Number", {31}));
}

TEST_F(AreaList, FiltersByOwnerOrAuctionUntilItCloses)
{
    Give(2, BARCELONA);
    Give(2, LONDON);
    PutUpForAuction(PARIS);
    Open("AreaUI");

    Press("AreaUI/AreaCount/2");
    EXPECT_THAT(Cities(), ElementsAre("Barcelona", "London"));
    // A second press on an owner lifts the filter, whereas the auction filter below stays on when
    // pressed twice.
    Press("AreaUI/AreaCount/2");
    EXPECT_EQ(Cities().size(), 34U);
    Press("AreaUI/AreaCount/auction");
    Press("AreaUI/AreaCount/auction");
    EXPECT_THAT(Cities(), ElementsAre("Paris"));

    CloseBy("AreaUI", "CloseBtn");
    Open("AreaUI");
    EXPECT_EQ(Cities().size(), 34U);
}

TEST_F(AreaList, APictureThatArrivesLateGoesToItsOwnCity)
{
    Give(2, LONDON);
    Open("AreaUI", {AreaType::Bank});
    // Slow pictures are needed here: the full list asks for another city's picture in row 0, and
    // the filter then hands that row to London before the picture has arrived.
    AssetLoader::Get().SetLatency([] { return 20; });
    UIManager::Instance->OpenUI("AreaUI");
    Press("AreaUI/AreaCount/2");
    RunSeconds(10);
    EXPECT_THAT(Widget(Row(0) + "CityImage").Get<Image>()->GetSprite()->Address(), HasSubstr("Cities/4.png"));
}

TEST_F(AreaList, BidsOnceForADoubleTap)
{
    Area(LISBON).BuyAreaMoney = 60'000;
    PutUpForAuction(LISBON);
    BuildingAuctionSlot& auction = Area(LISBON).MBuildingAuctionSlot;
    auction.SetAuction(Player(3), 2);
    // With two loops gone by, one is left before the deal. The bid below sets this back to 0, so
    // the wait starts afresh.
    auction.loopTime = 2;
    Open("AreaUI");
    OpenBy(Row(0) + "AuctionBtn", "AuctionUI");
    EXPECT_EQ(Text(OFFER + "CurrMoney"), "$80,000");
    EXPECT_EQ(Text(OFFER + "PlayerName"), Player(3).PlayerName);
    EXPECT_EQ(Text(OFFER + "DealTips"), Wording("Deal_Times_Tips", {1}));

    // The rate stays within 1 and 10: a press down leaves 1, twelve up stop at 10 and not 13, and
    // seven down give 3.
    for (const auto& [button, presses, rate] :
         {std::tuple{"DownBtn", 1, "1"}, {"UpBtn", 12, "10"}, {"DownBtn", 7, "3"}})
    {
        for (int i = 0; i < presses; ++i)
            Press(OFFER + button);
        EXPECT_EQ(Text(OFFER + "Rate"), rate);
    }
    DoubleTap(OFFER + "ConfirmBtn");
    AwaitClosed("AuctionUI");
    // Offers are counted above the plot's price of 60,000. Seat 3's rate of 2 is 20,000, shown as
    // $80,000, and a raise of 3 adds 30,000 to make 50,000. Had the second tap counted, this would
    // be 80,000.
    EXPECT_EQ(auction.CurrOffer, 50'000);
    EXPECT_EQ(auction.OfferPlayer, &Player(1));
    EXPECT_EQ(auction.loopTime, 0);
}

TEST_F(AreaList, TakesNoBidForAnAuctionDecidedMeanwhile)
{
    PutUpForAuction(LISBON);
    Open("AreaUI");
    // The auction is settled behind the open list, so the row still carries a button for an offer
    // that no longer stands.
    Area(LISBON).MBuildingAuctionSlot.SetAuction(Player(3), 1);
    SettleAuction(Area(LISBON));
    OpenBy(Row(0) + "AuctionBtn", "AuctionUI");
    EXPECT_NE(Text("AuctionUI/Content/City/CityName"), "Lisbon") << "a sold plot is not put on offer";
    CloseBy("AuctionUI", "Content/Offer/ConfirmBtn");
    EXPECT_FALSE(Area(LISBON).MBuildingAuctionSlot.OfferPlayer);
}

TEST_F(AreaList, MortgagesOnTheTermsThatItShows)
{
    Give(1, LISBON);
    const int cash = Player(1).CurrMoney;
    Open("AreaUI");
    OpenBy(Row(0) + "HoldInBankBtn", "AuctionUI");
    EXPECT_THAT(ChosenOptions(), ElementsAre("25000", "3"));

    Press(HOLD + "MoneyToggles/200000");
    Press(HOLD + "LoopToggles/6");
    EXPECT_THAT(Text(HOLD + "RatePersent"), HasSubstr("2.0%"));
    // Half of 200,000 for a bare plot, times 1.02 to the power of 6.
    EXPECT_THAT(Text(HOLD + "ShouldBackMoney"), testing::ContainsRegex("18,769.* 6 .*112,616"));
    DoubleTap(HOLD + "ConfirmBtn");
    AwaitClosed("AuctionUI");

    // The player receives the 100,000 lent, not the 112,616 owed, and receives it once in spite of
    // the double tap.
    EXPECT_EQ(Player(1).CurrMoney, cash + 100'000);
    EXPECT_EQ(Area(LISBON).MHoldInBankSlot.ShouldBackMoney, 112'616);
    EXPECT_EQ(Text(Row(0) + "HoldInBankBtn/Text"), Wording("AreaUI_Hold_Btn_Text_2"));
}

TEST_F(AreaList, ShowsARunningMortgageAsItWasRecorded)
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    Give(1, LISBON);
    Player(1).HoldArea(&Area(LISBON), rules.AUTO_HOLD_BUILDING_MONEY, rules.AUTO_HOLD_LOOP_TIME, rules.AUTO_HOLD_RATE);
    Give(1, BARCELONA);
    // Terms that match none of the options on offer, so no toggle may light up and the texts alone
    // must tell them.
    Player(1).HoldArea(&Area(BARCELONA), 100'000, 2, 0.125F);
    const int cash = Player(1).CurrMoney;
    Open("AreaUI");

    OpenBy(Row(0) + "HoldInBankBtn", "AuctionUI");
    // A recorded mortgage cannot be altered: after this tap the options still show the recorded
    // 150000 and 18.
    Tap(CentreOf(HOLD + "LoopToggles/3"));
    EXPECT_THAT(ChosenOptions(), ElementsAre("150000", "18"));
    CloseBy("AuctionUI", "Content/Hold/ConfirmBtn");

    OpenBy(Row(1) + "HoldInBankBtn", "AuctionUI");
    EXPECT_THAT(ChosenOptions(), IsEmpty());
    EXPECT_THAT(Text(HOLD + "RatePersent"), HasSubstr("12.5%"));
    // Half of 100,000 for a bare plot, times 1.125 squared, is 63,281, which makes 31,640 for each
    // of 2 payments.
    EXPECT_THAT(Text(HOLD + "ShouldBackMoney"), testing::ContainsRegex("31,640.* 2 .*63,281"));
    CloseBy("AuctionUI", "Content/Hold/ConfirmBtn");
    EXPECT_EQ(Player(1).CurrMoney, cash);
}

TEST_F(AreaList, MortgagesNothingOnceTheTurnHasMovedOn)
{
    Give(1, LISBON);
    Open("AreaUI");
    OpenBy(Row(0) + "HoldInBankBtn", "AuctionUI");
    // The dialog was opened in seat 1's turn. Confirming it in seat 2's must record nothing, and
    // the row's button must not open it again.
    PassTurnTo(2);
    CloseBy("AuctionUI", "Content/Hold/ConfirmBtn");

    Press(Row(0) + "HoldInBankBtn");
    RunSeconds(1.5F);
    EXPECT_FALSE(IsShown("AuctionUI"));
    EXPECT_FALSE(Area(LISBON).IsMortgaged());
}

TEST_F(AreaList, AtTheBankGivesUpOnePlotATapAndFinesTheThird)
{
    for (const int area : {LISBON, BARCELONA, PARIS})
        Mortgage(1, area);
    Mortgage(2, LONDON);
    Open("AreaUI");
    // Opened over the plain list, the bank's version keeps only the mortgaged plots of the player
    // whose turn it is, so seat 2's London is left out.
    Open("AreaUI", {AreaType::Bank});
    EXPECT_THAT(Cities(), ElementsAre("Lisbon", "Barcelona", "Paris"));
    EXPECT_FALSE(Widget("AreaUI/AreaCount").IsActive());

    // After the first tap Paris moves up into row 1, right under the second tap, which would give
    // it up as well if it were accepted.
    DoubleTap(Row(1) + "HoldInBankBtn");
    EXPECT_THAT(Cities(), ElementsAre("Lisbon", "Paris"));
    EXPECT_EQ(Area(BARCELONA).MAreaStatus, AreaStatus::Auction);
    for (int left = 2; left > 0; --left)
    {
        // The pause sets these presses apart, so that they are not taken for a double tap.
        RunSeconds(0.5F);
        Press(Row(0) + "HoldInBankBtn");
    }
    EXPECT_THAT(Cities(), IsEmpty());
    EXPECT_EQ(Player(1).ResourceInfo.Hold, 0);

    SetMoney(1, 1000);
    CloseBy("AreaUI", "CloseBtn");
    // Three plots given up cost 40% of the cash held at the close: 1000 less 400.
    EXPECT_EQ(Player(1).CurrMoney, 600);
    Open("AreaUI");
    CloseBy("AreaUI", "CloseBtn");
    EXPECT_EQ(Player(1).CurrMoney, 600) << "only the bank fines";
}

TEST_F(AreaList, AtTheBankAShortfallMortgagesAndTheCloseStillFines)
{
    for (const int area : {LISBON, BARCELONA, PARIS})
        Mortgage(1, area);
    Give(1, LONDON);
    Open("AreaUI", {AreaType::Bank});
    for (int left = 3; left > 0; --left)
    {
        Press(Row(0) + "HoldInBankBtn");
        RunSeconds(0.5F);
    }
    ASSERT_EQ(Player(1).HoldToAuctionTimes, 3);

    SetMoney(1, 1000);
    // A charge that the 1000 in hand cannot meet. It turns the open bank list into a mortgage
    // list, whose rows are plots still free to mortgage.
    Player(1).UpgradeMoney(-5000);
    AwaitScreen("TipsUI");
    CloseBy("TipsUI", "ConstTips/ConfirmBtn");
    EXPECT_THAT(Cities(), ElementsAre("London"));
    EXPECT_EQ(Text(Row(0) + "HoldInBankBtn/Text"), Wording("AreaUI_Hold_Btn_Text_1"));
    OpenBy(Row(0) + "HoldInBankBtn", "AuctionUI");
    CloseBy("AuctionUI", "Content/Hold/ConfirmBtn");
    ASSERT_EQ(Player(1).CurrMoney, 1000 + 25'000);

    // Fined on what it holds at the close, once; then the charge is made.
    CloseBy("AreaUI", "CloseBtn");
    // The order shows in the sum: 40% of 26,000 is 10,400, and 5000 more leaves 10,600. Charging
    // first would leave 12,600.
    EXPECT_EQ(Player(1).CurrMoney, 26'000 - 10'400 - 5000);
}

TEST_F(AreaList, AtTheBankTheBanksOpeningWinsOverAPressJustBefore)
{
    AssetLoader::Get().SetLatency([] { return 60; });
    Mortgage(2, LISBON);
    Place(2, GlobalEventManager::Instance->BANK_ID);
    // The plain list is requested first and is still being fetched when the throw begins. The
    // title, the rows and the button text below must all be the bank's.
    Press("MainUI/LeftFunction/AreaBtn");
    GameUnitManager::Instance->NextPlayerThrowDice();
    AwaitState(2, StateID::UNIT_SID_THROW_DICE);
    ASSERT_TRUE(UIManager::Instance->IsLoading("AreaUI"));

    AwaitScreen("AreaUI");
    RunSeconds(0.5F);
    EXPECT_EQ(Text("AreaUI/TitleBg/Title"), Wording("Area_Hold_Title"));
    EXPECT_THAT(Cities(), ElementsAre("Lisbon"));
    EXPECT_EQ(Text(Row(0) + "HoldInBankBtn/Text"), Wording("GiveUp_Hold"));
}

TEST_F(AreaList, AtTheBankTheThrowShutsTheCounterUntilTheNextThrow)
{
    const std::string bankButton = "MainUI/LeftFunction/AuctionBtn";
    ComeToTheBankWithThreeMortgages();
    ASSERT_TRUE(CanPress(bankButton));

    // Whatever was given up during the roll, the landing beyond the bank would forget before the list closed.
    Throw();
    EXPECT_FALSE(CanPress(bankButton));
    Tap(CentreOf(bankButton));
    RunSeconds(0.5F);
    EXPECT_FALSE(IsShown("AreaUI"));

    // A die on its edge gives the same player a new throw, from the bank.
    EndRoll(0);
    AwaitState(2, StateID::UNIT_SID_THROW_DICE);
    AwaitScreen("AreaUI");
    EXPECT_EQ(Text("AreaUI/TitleBg/Title"), Wording("Area_Hold_Title"));
    for (int left = 3; left > 0; --left)
    {
        Press(Row(0) + "HoldInBankBtn");
        RunSeconds(0.5F);
    }
    // Set right before the close because the fine is reckoned on the money held then: 40% of
    // 1,000,000 leaves 600,000.
    SetMoney(2, 1'000'000);
    CloseBy("AreaUI", "CloseBtn");
    EXPECT_EQ(Player(2).CurrMoney, 600'000);
    EXPECT_TRUE(CanPress(bankButton));
}

TEST_F(AreaList, AtTheBankAutomaticPlayThrowsOnlyOnceTheListHasFined)
{
    ComeToTheBankWithThreeMortgages();

    // Automatic play is due to press the die 1.5 s after the switch, and the bank's button stays.
    Press("MainUI/LeftFunction/AutoBtn");
    OpenBy("MainUI/LeftFunction/AuctionBtn", "AreaUI");
    for (int left = 3; left > 0; --left)
    {
        RunSeconds(0.5F);
        Press(Row(0) + "HoldInBankBtn");
    }
    // Long enough to have landed beyond the bank, where the count of plots given up starts again.
    RunSeconds(15);
    EXPECT_EQ(Player(2).GetCurrStateID(), StateID::UNIT_SID_THROW_DICE) << "thrown under the bank's list";

    SetMoney(2, 1'000'000);
    CloseBy("AreaUI", "CloseBtn");
    EXPECT_EQ(Player(2).CurrMoney, 600'000);
    // Closing the list is what releases the die: automatic play, held back for all that time, now
    // throws by itself.
    AwaitState(2, StateID::UNIT_SID_ROLL_DICE);
}

TEST_F(AreaList, AtTheBankTheDieWaitsForTheListOnItsWay)
{
    AssetLoader::Get().SetLatency([] { return 60; });
    Mortgage(2, LISBON);
    Place(2, GlobalEventManager::Instance->BANK_ID);
    PassTurnTo(2);
    ASSERT_TRUE(UIManager::Instance->IsLoading("AreaUI"));

    // Pressed while the list is still being fetched. The press must not start a roll, and the
    // player can throw once the list has been closed.
    Press("MainUI/LeftFunction/DiceBtn");
    AwaitScreen("AreaUI");
    EXPECT_EQ(Player(2).GetCurrStateID(), StateID::UNIT_SID_THROW_DICE) << "thrown under the bank's list";
    EXPECT_EQ(Text("AreaUI/TitleBg/Title"), Wording("Area_Hold_Title"));
    CloseBy("AreaUI", "CloseBtn");
    Throw();
}

TEST_F(AreaList, AtTheBankAListStillOnItsWayWhenTheThrowEndsNeverOpens)
{
    AssetLoader::Get().SetLatency([] { return 60; });
    Mortgage(2, LISBON);
    Mortgage(3, PARIS);
    Place(2, GlobalEventManager::Instance->BANK_ID);
    PassTurnTo(2);
    ASSERT_TRUE(UIManager::Instance->IsLoading("AreaUI"));

    // The turn passes before the list has arrived, so the bank's opening must be called off. The
    // plain title at the end shows that nothing of it carries over to the next request.
    PassTurnTo(3);
    RunSeconds(3);
    EXPECT_FALSE(IsShown("AreaUI")) << "at the bank for another player";
    Press("MainUI/LeftFunction/AreaBtn");
    AwaitScreen("AreaUI");
    EXPECT_EQ(Text("AreaUI/TitleBg/Title"), Wording("Area_Title"));
}

TEST_F(AreaList, AtTheBankAHomeTicketOverTheListShutsItForThePlayerItServed)
{
    // The bank's list is still on its way when the bag is pressed, so the bag comes up over it.
    AssetLoader::Get().SetLatency([] { return 30; });
    const int mostGivenUp = GlobalEventManager::Instance->HOLD_TO_AUCTION_MAX_FLAG;
    Mortgage(2, LISBON);
    Place(2, GlobalEventManager::Instance->BANK_ID);
    // The count is set by hand to the number that draws the fine, so Lisbon stays mortgaged and
    // the close still costs money.
    Player(2).HoldToAuctionTimes = mostGivenUp;
    SetMoney(2, 480'000);
    Player(2).ResourceInfo.AddItem(*CommonManager::Instance->MShopItemInventory->GetItemSlot(HOME_TICKET), 1);
    // The next player gave up three at its last visit and went home on a ticket, so its count still stands.
    Player(3).IsAuto = true;
    Player(3).HoldToAuctionTimes = mostGivenUp;
    SetMoney(3, 1'000'000);
    PassTurnTo(2);
    ASSERT_TRUE(UIManager::Instance->IsLoading("AreaUI"));
    OpenBy("MainUI/LeftFunction/BagBtn", "BagUI");
    ASSERT_TRUE(IsShown("AreaUI"));

    OpenBy("BagUI/ScrollView/Viewport/Content/" + HOME_TICKET + "/UseBtn", "SelectPlayerUI");
    Press("SelectPlayerUI/PlayerGroup/2");
    CloseBy("SelectPlayerUI", "ConfirmBtn");
    CloseBy("BagUI", "CloseBtn");
    ASSERT_TRUE(Player(3).HoldsTurn());
    EXPECT_FALSE(IsShown("AreaUI")) << "the counter shuts with the throw that it served";
    // Coming home adds 20,000 to the 480,000. 40% of 500,000 is 200,000, which leaves 300,000; a
    // fine taken before the move would give a different sum.
    EXPECT_EQ(Player(2).CurrMoney, 300'000) << "40 % of what it has once home";

    // Automatic play throws as soon as its wait is over, and keeps its money.
    RunSeconds(4);
    EXPECT_EQ(Player(3).GetCurrStateID(), StateID::UNIT_SID_ROLL_DICE) << "waits for another player's list";
    if (IsShown("AreaUI"))
        CloseBy("AreaUI", "CloseBtn");
    // Seat 3 carries a full count too, but the closing of a list that served seat 2 must not fine
    // it.
    EXPECT_EQ(Player(3).CurrMoney, 1'000'000);
    EXPECT_TRUE(Area(LISBON).IsOwnedBy(Player(2)) && Area(LISBON).IsMortgaged());
}

TEST_F(AreaList, AtTheBankGivesUpNothingOfAnotherPlayers)
{
    Mortgage(1, LISBON);
    Open("AreaUI", {AreaType::Bank});
    PassTurnTo(2);
    EXPECT_FALSE(IsShown("AreaUI")) << "the counter shuts with the turn that it served";
    EXPECT_TRUE(Area(LISBON).IsOwnedBy(Player(1)) && Area(LISBON).IsMortgaged());
}

TEST_F(AreaList, AShortfallIsMetByMortgagingWhateverTheListShowedBefore)
{
    // The first pass starts from the bank's list, the second from the plain list filtered to the
    // payer. Either way the shortfall must replace what was shown with the payer's own plot.
    for (const bool fromBank : {true, false})
    {
        const int plot = fromBank ? LISBON : PARIS;
        const int payer = fromBank ? 2 : 3;
        Give(payer, plot);
        SetMoney(payer, 1000);
        Open("AreaUI", fromBank ? UIArgs{AreaType::Bank} : UIArgs{});
        if (!fromBank)
            Press("AreaUI/AreaCount/3");

        Player(payer).UpgradeMoney(-5000);
        AwaitScreen("TipsUI");
        CloseBy("TipsUI", "ConstTips/ConfirmBtn");
        EXPECT_THAT(Cities(), ElementsAre(Area(plot).Name));
        OpenBy(Row(0) + "HoldInBankBtn", "AuctionUI");
        CloseBy("AuctionUI", "Content/Hold/ConfirmBtn");
        CloseBy("AreaUI", "CloseBtn");
        // The 25,000 raised covers the charge and leaves 21,000. There is no fine in the bank's
        // case, as nothing was given up.
        EXPECT_EQ(Player(payer).CurrMoney, 1000 + 25'000 - 5000);
    }
}

TEST_F(AreaList, AWaitingCallbackSurvivesAnotherOpeningAndRunsOnce)
{
    int calls = 0;
    Open("AreaUI");
    // The callback waits for a close. Opening the list again in another role must neither run it
    // nor lose it.
    AreaUI::Instance->SetHoldCallback(Unowned([&calls](const UIArgs&) { ++calls; }));
    Open("AreaUI", {AreaType::Bank});
    EXPECT_EQ(calls, 0);

    DoubleTap("AreaUI/CloseBtn");
    Open("AreaUI");
    EXPECT_EQ(calls, 1);
    // This second close finds no callback waiting, so the count stays at 1.
    CloseBy("AreaUI", "CloseBtn");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace landlux
