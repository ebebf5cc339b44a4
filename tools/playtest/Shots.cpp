/*
 * Plays one scripted game in a window and saves pictures of its screens and views on the way. The
 * scenes run in a fixed order and share one game, so each starts from the board, owners and cash
 * that the ones before it left. A scene typically moves a seat to an area, brings about the
 * situation by setting rules or money directly or by pressing buttons, waits for the screen,
 * shoots and closes it again. The file names gather in a list that goes into the report.
 */
#include "data/CommonManager.h"
#include "data/ShopItemInventory.h"
#include "foundation/GlobalEventManager.h"
#include "platform/GameLoop.h"
#include "platform/Window.h"
#include "playtest/Commands.h"
#include "playtest/GameDriver.h"
#include "playtest/Situations.h"
#include "rules/GameUnitManager.h"
#include "rules/board/Mortgage.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/UINameEnum.h"
#include "ui/notices/WaittingUI.h"

#include <sstream>

namespace landlux
{

namespace
{

constexpr int SEATS = 5;
constexpr int SUPER_MALL = 13;
constexpr int LOTTERY_STATION = 19;
constexpr int BANK = 32;

/// The plots that the story is about. They have the longest names.
constexpr int RIO = 12;
constexpr int SAN_FRANCISCO = 9;

/// Plays one game of five people through every screen and view, taking pictures on the way.
class Photographer : private GameDriver
{
public:
    // The private base is built before `_loop`, so its engine already exists when the loop takes
    // it.
    Photographer(Window& window, std::filesystem::path folder) : _loop(window, GetEngine()), _folder(std::move(folder))
    {
        _loop.PumpEvents();
    }

    // The order matters. Decisions buys a plot, so it must run before BuildUpTheBoard gives every
    // plot an owner; Auction takes up the mortgage that Mortgages leaves on Rio; Ending bankrupts
    // four of the five seats, so no scene can follow it.
    std::vector<std::string> TakeAll()
    {
        Opening();
        FirstTurn();
        Decisions();
        BuildUpTheBoard();
        Mortgages();
        Auction();
        Items();
        Cards();
        Lottery();
        Information();
        RoundTheRing();
        Ending();
        return _taken;
    }

private:
    static GameUnit& Current() { return *GameUnitManager::Instance->GetCurrPlayer(); }

    // The wait comes before the picture: scenes pass a longer one where an animation should have
    // got further, and 0 to catch the moment itself.
    void Shoot(const std::string& name, float afterSeconds = 0.7F)
    {
        RunSeconds(afterSeconds);
        _taken.push_back(name + ".png");
        _loop.SaveScreenshot(_folder / _taken.back());
    }

    void Open(std::string_view button, std::string_view screen)
    {
        Press(button);
        AwaitScreen(screen);
    }

    void Close(const std::string& screen, const std::string& button = "CloseBtn")
    {
        Press(screen + "/" + button);
        AwaitClosed(screen);
    }

    /// Hands on until it is the seat's turn, which it begins on that area, with the camera arrived.
    void TurnOn(int seat, int area)
    {
        GameUnitManager& players = *GameUnitManager::Instance;
        RunUntil([] { return Current().GetCurrStateID() == StateID::UNIT_SID_THROW_DICE; }, "a throw");
        // Hands on once even if the seat already has the turn, so that it gets a fresh one: from
        // seat 3 to seat 3 goes through 4, 5, 1 and 2.
        players.NextPlayerThrowDice();
        RunFrames(1);
        Place(seat, area);
        while (players.ActionPlayer != seat)
            players.NextPlayerThrowDice();
        AwaitState(seat, StateID::UNIT_SID_THROW_DICE);
        RunSeconds(GameUnit::CameraMoveTime);
    }

    void LandOn(int seat, int area, StateID state)
    {
        // Starts two areas short and rolls a two, so that the seat arrives by a real move: for San
        // Francisco, 9, it starts on 7. An area below 2 would give a negative start.
        TurnOn(seat, area - 2);
        Roll(2);
        AwaitState(seat, state);
    }

    void Opening()
    {
        Shoot("Splash", 0);
        Shoot("LoadingUI", 2);
        ReachSetup();
        Shoot("GameInitSettingUI-health");
        Press("GameInitSettingUI/HealthTips/BackBtn");
        Shoot("GameInitSettingUI");
        PressStart(SEATS, 0);
        AwaitClosed(UINameEnum::GameInitSettingUI);
        for (const char* part : {"1", "2", "3"})
            Shoot(std::string("World-fly-through-") + part, 1.4F);
        AwaitScreen(UINameEnum::StageUI);
        Shoot("StageUI", 4);
        AwaitClosed(UINameEnum::StageUI);
    }

    void FirstTurn()
    {
        TurnOn(1, 0);
        Shoot("MainUI");
        // Lets seat 1 play its own turn, so that the roll and the move come without a press. It is
        // switched back once the turn has gone to seat 2.
        Player(1).IsAuto = true;
        AwaitState(1, StateID::UNIT_SID_ROLL_DICE);
        Shoot("World-roll", 2.2F);
        AwaitState(1, StateID::UNIT_SID_MOVE);
        Shoot("World-roll-at-rest", 0);
        Shoot("World-hop", 2.1F);
        RunUntil([] { return Current().ActionIndex == 2; }, "the first turn to end");
        Player(1).IsAuto = false;
    }

    void Decisions()
    {
        LandOn(2, SAN_FRANCISCO, StateID::UNIT_SID_BUY_AREA);
        Shoot("MainUI-buy", 1);
        // With 1 in cash the seat can't pay, so the press brings up a notice instead of a sale.
        // The real amount is put back before the second press, which has to succeed.
        const int money = std::exchange(Player(2).CurrMoney, 1);
        Press("MainUI/BuyArea/BuyBtn");
        Shoot("TipsUI-float");
        SetMoney(2, money);
        AwaitClosed(UINameEnum::TipsUI);
        GlobalEventManager::Instance->BUY_THEN_BUILD = true;
        Press("MainUI/BuyArea/BuyBtn");
        Shoot("MainUI-build", 1);
        Press("MainUI/BuildingPanel/BuildingScrollView/Viewport/Content/1/BuildingBtn");
        Shoot("World-build");
        // The second landing, now on the seat's own built plot, offers the upgrade.
        LandOn(2, SAN_FRANCISCO, StateID::UNIT_SID_BUILD_BUILDING);
        Shoot("MainUI-upgrade");
        Press("MainUI/UpgradeBuildingPanel/UpgradeBtn");
        Shoot("World-upgrade");
    }

    void Mortgages()
    {
        // BuildUpTheBoard left Rio, 12, with seat 4, as 1 + 12 * 2 / 3 % 5 is 4. Seat 3 is the one
        // that mortgages it here.
        Give(3, RIO, BuildingType::BleachHotel, 4);
        TurnOn(3, RIO);
        Open("MainUI/LeftFunction/AreaBtn", UINameEnum::AreaUI);
        Shoot("AreaUI");
        Press("AreaUI/AreaCount/3");
        Shoot("AreaUI-filtered");
        Open("AreaUI/ScrollView/Viewport/Content/0/HoldInBankBtn", UINameEnum::AuctionUI);
        Shoot("AuctionUI-hold");
        Close(UINameEnum::AuctionUI, "Content/Hold/ConfirmBtn");
        Open("AreaUI/ScrollView/Viewport/Content/0/HoldInBankBtn", UINameEnum::AuctionUI);
        Shoot("AuctionUI-mortgaged");
        Close(UINameEnum::AuctionUI);
        Close(UINameEnum::AreaUI);

        Player(3).HoldArea(&Area(RIO), 300'000, 18, 0.032F);
        TurnOn(3, BANK);
        Shoot("AreaUI-bank");
        Close(UINameEnum::AreaUI);
        Shoot("MainUI-bank");
    }

    void Auction()
    {
        // Needs Rio still held from Mortgages. The plot goes to auction with seat 5 passed in,
        // while the turn stays with seat 3.
        GiveUpMortgagedArea(Area(RIO));
        Area(RIO).MBuildingAuctionSlot.SetAuction(Player(5), 3);
        Open("MainUI/LeftFunction/AreaBtn", UINameEnum::AreaUI);
        Press("AreaUI/AreaCount/auction");
        Shoot("AreaUI-auction");
        Open("AreaUI/ScrollView/Viewport/Content/0/AuctionBtn", UINameEnum::AuctionUI);
        Shoot("AuctionUI-bid");
        Close(UINameEnum::AuctionUI);
        Close(UINameEnum::AreaUI);
    }

    void Items()
    {
        const std::vector<ShopItemInventorySlot>& items = CommonManager::Instance->MShopItemInventory->Container;
        TurnOn(4, SUPER_MALL);
        AwaitScreen(UINameEnum::ShopUI);
        SceneObject& shelf = Widget("ShopUI/ScrollView/Viewport/Content");
        Tap(CentreOf(shelf.Child(1).Require("BuyBtn")));
        Tap(CentreOf(shelf.Child(2).Require("BuyInfo/DetailBtn")));
        Shoot("ShopUI", 2);
        Close(UINameEnum::ShopUI);

        const std::string rows = "BagUI/ScrollView/Viewport/Content/";
        Open("MainUI/LeftFunction/BagBtn", UINameEnum::BagUI);
        Shoot("BagUI");
        Open(rows + items[0].ID + "/UseBtn", UINameEnum::ItemAdsUI);
        Shoot("ItemAdsUI");
        Close(UINameEnum::ItemAdsUI, "BackBtn");
        Open(rows + items[1].ID + "/UseBtn", UINameEnum::SelectPlayerUI);
        Tap(CentreOf(Widget("SelectPlayerUI/PlayerGroup").Child(0)));
        Shoot("SelectPlayerUI");
        Close(UINameEnum::SelectPlayerUI, "ConfirmBtn");
        Close(UINameEnum::BagUI);
    }

    void Cards()
    {
        // The gate and the card trigger have to be set before the move begins, as the move of six
        // from 20 is what leads to the cards screen.
        GlobalEventManager::Instance->FATE_CHANCE_GATE_IS_OPEN = true;
        GlobalEventManager::Instance->TRIGGER_CARD = GameUnitManager::CARDS_PER_BATCH;
        SceneManager::Instance->EnableGateEmission(true);
        TurnOn(5, 20);
        Roll(6);
        Shoot("World-gate-open", 0);
        AwaitScreen(UINameEnum::FateAndChanceUI);
        Shoot("FateAndChanceUI");
        Press("FateAndChanceUI/ChanceBtn");
        Press("FateAndChanceUI/CardGrid/1");
        Shoot("FateAndChanceUI-picked");
        // Auto finishes whatever the turn still asks for, so the wait for it to leave seat 5 needs
        // no more presses.
        Player(5).IsAuto = true;
        Close(UINameEnum::FateAndChanceUI);
        RunUntil([] { return Current().ActionIndex != 5; }, "the move to end");
        Player(5).IsAuto = false;
    }

    void Lottery()
    {
        GlobalEventManager& rules = *GlobalEventManager::Instance;
        TurnOn(2, LOTTERY_STATION);
        Press("LotteryUI/RandomBtn");
        Shoot("LotteryUI-buy");
        Close(UINameEnum::LotteryUI, "ConfirmBtn");
        // Fills the step counter to its total, so that the draw comes up at the next turn without
        // the steps being walked.
        rules.CURR_LOTTERY_DRAW_STEPS = rules.LOTTERY_DRAW_TOTAL_STEPS;
        TurnOn(3, 24);
        Shoot("LotteryUI-draw", 6.5F);
        AwaitClosed(UINameEnum::LotteryUI);
    }

    void Information()
    {
        Open("MainUI/PlayerInfoPanel/3P", UINameEnum::PlayerInfoUI);
        Shoot("PlayerInfoUI");
        Close(UINameEnum::PlayerInfoUI);
        Open("MainUI/LeftFunction/TimerHelpBtn", UINameEnum::TimerDescribeUI);
        Shoot("TimerDescribeUI");
        Close(UINameEnum::TimerDescribeUI, "ConfirmBtn");
        Open("MainUI/LeftFunction/SettingBtn", UINameEnum::SettingUI);
        Shoot("SettingUI");
        Close(UINameEnum::SettingUI, "ConfirmBtn");

        // Nothing in the game opens these two.
        WaittingUI::ShowWaittingUI();
        Shoot("WaittingUI", 1);
        WaittingUI::CloseWattingUI();
        UIManager::Instance->OpenUI(UINameEnum::ThanksUI);
        Shoot("ThanksUI", 13);
        UIManager::Instance->CloseUI(UINameEnum::ThanksUI, true);
        AwaitClosed(UINameEnum::ThanksUI);
    }

    void RoundTheRing()
    {
        Player(2).ShopBuyItemIntervalSteps = 0;
        for (const int area : {4, 11, SUPER_MALL, 16, 22, 28, 30, 35})
        {
            // Seat 2 is asked for each time, so the turn goes right round the table between two
            // pictures.
            TurnOn(2, area);
            Shoot("MainUI-area-" + std::to_string(area), 0.3F);
        }
        Press("MainUI/LeftTop/btnGlobalVcam");
        Shoot("World-overview", 2);
        Press("MainUI/LeftTop/btnGlobalVcam");
    }

    void Ending()
    {
        // Takes exactly what the seat has, which leaves 0 and starts a chain of screens: the
        // notice, then the list, and bankruptcy once that is closed without raising money.
        Player(2).UpgradeMoney(-Player(2).CurrMoney);
        AwaitScreen(UINameEnum::TipsUI);
        Shoot("TipsUI-confirm", 1);
        Close(UINameEnum::TipsUI, "ConstTips/ConfirmBtn");
        Shoot("AreaUI-shortfall");
        Close(UINameEnum::AreaUI);
        Shoot("MainUI-bankrupt", 3.5F);
        // Puts the others out directly, so that seat 1 is the last one in and wins.
        for (const int seat : {3, 4, 5})
        {
            SetMoney(seat, 0);
            Player(seat).CheckIsBroken(true);
        }
        AwaitState(1, StateID::UNIT_SID_WIN);
        Shoot("World-winner", 5);
    }

    GameLoop _loop;
    std::filesystem::path _folder;
    std::vector<std::string> _taken;
};

WindowSize ParseSize(const std::string& text)
{
    WindowSize size;
    char cross = 0;
    std::istringstream words(text);
    // `1920x1080p` and even a trailing space are turned down, as the text must end right after the
    // height; `1920x` fails in the read itself.
    words >> size.width >> cross >> size.height;
    if (!words || !words.eof() || cross != 'x' || size.width <= 0 || size.height <= 0)
        throw UsageError("--size takes something like 1920x1080");
    return size;
}

} // namespace

Report TakeShots(Arguments& arguments)
{
    const WindowSize size = ParseSize(arguments.Text("--size").value_or("1920x1080"));
    const std::filesystem::path folder = arguments.Word("the folder");
    arguments.Finish();

    // Comes after the arguments are checked, so a mistyped command creates no folder.
    std::filesystem::create_directories(folder);
    Window window(size);
    return {{{"folder", folder}, {"shots", Photographer(window, folder).TakeAll()}}};
}

} // namespace landlux
