#pragma once

#include "ui/SubscribeBaseUI.h"
#include "ui/UIArgs.h"

#include <deque>
#include <optional>

namespace landlux
{

/// The kinds of log line, with the arguments of those that take any.
enum class TipsActionType
{
    Start_Action,
    Throw_Dice,
    Double_DiceNumber_Chance,
    Move,
    Buy_Area, ///< amount
    Cancel_Buy_Area,
    Consume, ///< rent paid
    Harvest, ///< rent received; the player is the payer
    Restart_Harvest,
    Building,
    Upgrade_Building,
    Bankruptcy,
    System_Award_Money,
    Trigger_Fate_Chance,
    Close_Fate_Chance,
    Player_Trigger_Fate, ///< the buff's description
    Card_Trigger_Add,    ///< amount
    Card_Trigger_Reduce, ///< amount without sign
    Auction_Tips,        ///< area name, building type name, price
    Auction_Failed,      ///< area name, building type name, fine
    Auction_Succeed,     ///< amount, area name, building type name
    Hold_Area_Building,  ///< area name, building type name, loan
    Back_Building_Hold,  ///< laps repaid, instalment
    Clear_Building_Hold, ///< area name, building type name
    Building_Day_Profit, ///< amount
    Time_Tips,           ///< the day period's record
    Profit_Increase,     ///< building type names
    Profit_Normal,       ///< building type names
    MANY_SAME_BUILDING,  ///< area name, cut in percent
    LOTTERY,             ///< prize in units of 10,000, numbers matched
    Lottery_Draw_Tips,   ///< the drawn numbers
    Lottery_Buy_Tips,
    Stay_In_Place,
    Use_Item_Other_Player, ///< target player, item name
    Hold_To_Auction_Fraud, ///< fine
    Common_Tips,           ///< text
    Auction_In_Progress,   ///< area names
    CARD_EVENT,            ///< item name
    CARD_EVENT_TRIGGER
};

/// The action log, newest line on top.
class MainTipsUI : public SubscribeBaseUI
{
public:
    static constexpr std::size_t MAX_LINES = 40;

    explicit MainTipsUI(SceneObject& root);

    Ref<SceneObject> ActionTipsGrid;
    Ref<SceneObject> ActionTipTran;

    /// Oldest first; each carries a `Label`.
    std::deque<Ref<SceneObject>> ActionTipInfos;
    std::string MoneyColor;
    std::string UICityNameColor;

    /// `unit` is whom the line is about, or null. A call that lacks what its kind needs adds no line.
    void AddTipInfo(const GameUnit* unit, TipsActionType paType, const UIArgs& args = {});

private:
    std::optional<std::string> Compose(const GameUnit* unit, TipsActionType kind, const UIArgs& args) const;
    std::optional<std::string> ComposeAboutPlayer(const GameUnit& unit, TipsActionType kind, const UIArgs& args) const;
    SceneObject& TakeLine();
};

/// Adds a line to the HUD's log, when there is a HUD.
void LogAction(const GameUnit* unit, TipsActionType kind, const UIArgs& args = {});

} // namespace landlux
