/*
 * Checks the dialogs that only inform, by comparing their text with the game data behind them, and
 * then checks for a whole list of dialogs that the HUD beneath cannot be pressed while one is
 * open.
 */
#include "ui/dialogs/DialogTest.h"

#include "data/TimerInventory.h"
#include "rules/TimeManager.h"

namespace landlux
{
namespace
{

using Information = DialogTest;

TEST_F(Information, APlayersCardOpensItsLedger)
{
    PlayerResourceInfo& ledger = Player(2).ResourceInfo;
    // Each field gets a different figure, so a label that shows the wrong field fails.
    ledger = {
        .OriginalMoney = 900, .Investment = 20, .Profit = 3, .Consume = 4, .System = -5, .Hold = 60, .HoldProfit = 7};
    SetMoney(2, 500);
    OpenBy("MainUI/PlayerInfoPanel/2P", "PlayerInfoUI");

    EXPECT_EQ(Text("PlayerInfoUI/TitleBG/Title"), Player(2).PlayerName);
    // The blank before each figure is part of the check: without it, "13" would also pass for a
    // profit of 3.
    for (const auto& [label, figure] : {std::pair<std::string, std::string>{"Original", " 900"},
                                        {"Investment", " 20"},
                                        {"Profit", " 3"},
                                        {"Consume", " 4"},
                                        {"System", " -5"},
                                        {"Hold", " 60"},
                                        {"HoldProfit", " 7"},
                                        {"Total", " -440"}})
        EXPECT_THAT(Text("PlayerInfoUI/Grid/" + label), testing::EndsWith(figure));
    CloseBy("PlayerInfoUI", "CloseBtn");
}

TEST_F(Information, TheHelpButtonExplainsThePresentPeriod)
{
    // The expected text comes from the period in force, so the test holds whichever period a game
    // starts in.
    const TimerInventorySlot& period = *TimeManager::Instance->GetTimerInventorySlot();
    OpenBy("MainUI/LeftFunction/TimerHelpBtn", "TimerDescribeUI");
    EXPECT_EQ(Text("TimerDescribeUI/Title"), period.Name + "(" + period.AliaName + ")");
    EXPECT_EQ(Text("TimerDescribeUI/ScrollView/Viewport/Content/Describe"), period.Describe);
    CloseBy("TimerDescribeUI", "ConfirmBtn");
}

TEST_F(Information, EveryDialogKeepsPressesFromTheHud)
{
    for (const std::string screen : {"AreaUI", "AuctionUI", "BagUI", "ItemAdsUI", "SelectPlayerUI", "ShopUI",
                                     "FateAndChanceUI", "LotteryUI", "PlayerInfoUI", "SettingUI", "TimerDescribeUI"})
    {
        // This must hold before each opening, or the refusals below would prove nothing; from the
        // second round on it also shows that the previous dialog has released the HUD.
        ASSERT_TRUE(CanPress("MainUI/LeftFunction/DiceBtn"));
        Open(screen);
        EXPECT_FALSE(CanPress("MainUI/LeftFunction/DiceBtn")) << screen;
        EXPECT_FALSE(CanPress("MainUI/PlayerInfoPanel/1P")) << screen;
        // Closed through the manager because the dialogs don't share one closing button: some have
        // CloseBtn, others ConfirmBtn or BackBtn.
        UIManager::Instance->CloseUI(screen, true);
        AwaitClosed(screen);
    }
}

} // namespace
} // namespace landlux
