/*
 * Turns game events into lines of the action log, newest on top. LogAction hands an event to
 * AddTipInfo, which asks Compose for the text and then takes a line to put it on. Compose tries
 * the table of plain kinds first, then the kinds that need their own wording, and last those that
 * read the player's area. An event whose data is missing or whose kind is unknown yields no text
 * and leaves the log untouched. The number of line objects is bounded, as the oldest is used again
 * once the log is full.
 */
#include "ui/hud/MainTipsUI.h"

#include "data/SceneInventorySlot.h"
#include "data/TimerInventory.h"
#include "engine/ui/Label.h"
#include "rules/player/GameUnit.h"
#include "ui/Lists.h"
#include "ui/Texts.h"
#include "ui/hud/MainUI.h"

#include <algorithm>
#include <array>

namespace landlux
{

namespace
{

using Kind = TipsActionType;

/// A kind of line that only passes its arguments on, after the player's name or without it.
struct PlainLine
{
    Kind kind;
    const char* key;
    // When true, the name takes the first place in the text and the arguments move up by one.
    bool isNamed;
};

// The text key usually repeats the kind's name, but not for Player_Trigger_Fate, so it is spelled
// out in each row. Keep the size equal to the number of rows: a larger size would add zeroed rows
// with a null key, which a kind of value 0 could match.
constexpr std::array<PlainLine, 25> PLAIN_LINES{{
    {Kind::Start_Action, "Start_Action", true},
    {Kind::Throw_Dice, "Throw_Dice", true},
    {Kind::Bankruptcy, "Bankruptcy", true},
    {Kind::Trigger_Fate_Chance, "Trigger_Fate_Chance", false},
    {Kind::Close_Fate_Chance, "Close_Fate_Chance", false},
    {Kind::Player_Trigger_Fate, "Fate_Chance_Patronize", true},
    {Kind::Card_Trigger_Add, "Card_Trigger_Add", true},
    {Kind::Card_Trigger_Reduce, "Card_Trigger_Reduce", true},
    {Kind::Auction_Tips, "Auction_Info", false},
    {Kind::Auction_Failed, "Auction_Failed", true},
    {Kind::Auction_Succeed, "Auction_Succeed", true},
    {Kind::Hold_Area_Building, "Hold_Area_Building", true},
    {Kind::Back_Building_Hold, "Back_Building_Hold", true},
    {Kind::Clear_Building_Hold, "Clear_Building_Hold", true},
    {Kind::Building_Day_Profit, "Building_Day_Profit", true},
    {Kind::Profit_Increase, "Profit_Increase", false},
    {Kind::Profit_Normal, "Profit_Normal", false},
    {Kind::MANY_SAME_BUILDING, "MANY_SAME_BUILDING", false},
    {Kind::Lottery_Draw_Tips, "Lottery_Draw_Tips", false},
    {Kind::Stay_In_Place, "Stay_In_Place", true},
    {Kind::Hold_To_Auction_Fraud, "Hold_To_Auction_Fraud", true},
    {Kind::Common_Tips, "Common_Tips", true},
    {Kind::Auction_In_Progress, "Auction_In_Progress", true},
    {Kind::CARD_EVENT, "CARD_EVENT", true},
    {Kind::CARD_EVENT_TRIGGER, "CARD_EVENT_TRIGGER", false},
}};

// An event without a player gives an empty name, which still fills its place in the text.
std::string NameOf(const GameUnit* unit)
{
    return unit ? PlayerNameText(*unit) : "";
}

/// Empty for what is neither a number nor a text.
TextArg TextArgAt(const UIArgs& args, std::size_t index)
{
    if (const int* number = ArgAt<int>(args, index))
        return *number;
    const auto* text = ArgAt<std::string>(args, index);
    return text ? *text : "";
}

std::string ComposePlain(const PlainLine& line, const GameUnit* unit, const UIArgs& args)
{
    TextArgs values;
    if (line.isNamed)
        values.emplace_back(NameOf(unit));
    // Arguments 5 and "x" give the values name, 5, "x" for a named line and 5, "x" for an unnamed
    // one. An argument of another type becomes an empty text instead of being skipped, so those
    // after it keep their places.
    for (std::size_t i = 0; i < args.size(); ++i)
        values.push_back(TextArgAt(args, i));
    return Text(line.key, values);
}

std::optional<std::string> ComposePeriod(const UIArgs& args)
{
    const auto* period = ArgAt<const TimerInventorySlot*>(args, 0);
    // Either a missing argument or a null period drops the whole line.
    if (!period || !*period)
        return std::nullopt;
    return Text("Time_Tips", {(*period)->Name, (*period)->AliaName});
}

std::optional<std::string> ComposePrize(const GameUnit* unit, const UIArgs& args)
{
    const int* matched = ArgAt<int>(args, 1);
    if (!matched)
        return std::nullopt;
    // The second argument picks the wording: 3 looks up "Lottery_3" and puts that text inside the
    // line. The first argument goes in last, and may be missing without dropping the line.
    return Text("Lottery", {NameOf(unit), Text("Lottery_" + std::to_string(*matched)), TextArgAt(args, 0)});
}

// Expects the target as the first argument and what was used on it as the second; without a target
// there is no line.
std::optional<std::string> ComposeItemUse(const GameUnit& user, const UIArgs& args)
{
    const auto* aimedAt = ArgAt<Ref<GameUnit>>(args, 0);
    if (!aimedAt || !*aimedAt)
        return std::nullopt;
    const GameUnit& target = **aimedAt;
    const std::string name = user.IsSamePlayer(&target) ? Text("Own") : target.PlayerName;
    // The tag is built by hand so that the "Own" wording also gets the target's colour. A target
    // P2 with playerColor 00FF00 becomes "<#00FF00>P2</color>".
    const std::string tagged = "<#" + target.playerColor + ">" + name + "</color>";
    return Text("Use_Item_Other_Player", {PlayerNameText(user), tagged, TextArgAt(args, 1)});
}

} // namespace

// The colours are read from MainUI::Instance, so that must be set before this panel is built.
MainTipsUI::MainTipsUI(SceneObject& root)
    : SubscribeBaseUI(root), ActionTipsGrid(GetChild("ScrollView/Viewport/Content")),
      ActionTipTran(GetChild("TipInfo")), MoneyColor(MainUI::Instance->MoneyColor),
      UICityNameColor(MainUI::Instance->UICityNameColor)
{
}

void MainTipsUI::AddTipInfo(const GameUnit* unit, TipsActionType paType, const UIArgs& args)
{
    std::optional<std::string> text = Compose(unit, paType, args);
    // Checked before TakeLine, which may take the oldest line out of the log; an event without
    // text must not cost a line.
    if (!text)
        return;
    SceneObject& line = TakeLine();
    line.SetAsFirstSibling();
    line.Require<Label>().SetText(std::move(*text));
    // The list runs from oldest to newest, the reverse of the order on screen, and TakeLine relies
    // on this to find the oldest at the front.
    ActionTipInfos.emplace_back(line);
}

std::optional<std::string> MainTipsUI::Compose(const GameUnit* unit, TipsActionType kind, const UIArgs& args) const
{
    // The table wins over the switch below, so a kind that gets its own case there must not keep a
    // row here.
    if (const auto* plain = std::ranges::find(PLAIN_LINES, kind, &PlainLine::kind); plain != PLAIN_LINES.end())
        return ComposePlain(*plain, unit, args);

    switch (kind)
    {
    case Kind::Double_DiceNumber_Chance:
        return Text("Double_DiceNumber_Chance", {NameOf(unit), UICityNameColor});
    case Kind::System_Award_Money:
        // The amount is a fixed text here; whatever the caller passes in args is ignored.
        return Text("System_Award_Money", {"15W"});
    case Kind::Time_Tips:
        return ComposePeriod(args);
    case Kind::LOTTERY:
        return ComposePrize(unit, args);
    case Kind::Lottery_Buy_Tips:
        return Text("Lottery_Buy_Tips",
                    {NameOf(unit), unit ? JoinWithCommas(unit->ResourceInfo.LotteryContainer) : ""});
    default:
        // The remaining kinds read the unit and its area without further checks, so both are
        // required here, even for a move, which quotes only the dice.
        return unit && unit->LastArea ? ComposeAboutPlayer(*unit, kind, args) : std::nullopt;
    }
}

std::optional<std::string> MainTipsUI::ComposeAboutPlayer(const GameUnit& unit, TipsActionType kind,
                                                          const UIArgs& args) const
{
    const std::string name = PlayerNameText(unit);
    const SceneInventorySlot& area = *unit.LastArea;
    // Empty when the caller passes no amount; the line is still written.
    const TextArg amount = TextArgAt(args, 0);
    switch (kind)
    {
    case Kind::Move:
        // A multiplier of 2 is quoted beside the dice number, while 1 or less gives the plain
        // wording. The two numbers are passed separately and not multiplied here.
        if (unit.NextDoubleDiceNumber > 1)
            return Text("Move_Double", {name, unit.m_diceNumber, unit.NextDoubleDiceNumber});
        return Text("Move", {name, unit.m_diceNumber});
    case Kind::Buy_Area:
        return Text("Buy_Area", {name, UICityNameColor, area.Name, MoneyColor, amount});
    case Kind::Cancel_Buy_Area:
        return Text("Give_Up_Buy_Area", {name, area.Name});
    case Kind::Consume:
        return Text("Consume", {name, Text("UI_Area_Name", {UICityNameColor, area.Name}), MoneyColor, amount});
    case Kind::Harvest:
        // Named after the area's UnderPlayer, not after the unit that the event came with, which
        // is the one Consume names.
        return Text("Harvest", {NameOf(area.UnderPlayer), MoneyColor, amount});
    case Kind::Restart_Harvest:
        // The sum comes from the area itself, so an amount in args has no effect.
        return Text("Restart_Harvest", {name, MoneyColor, area.CurrNeedCMoney});
    case Kind::Building:
        return Text("Building", {name, area.Name, area.GetBuildingTypeName()});
    case Kind::Upgrade_Building:
        return Text("Upgrade_Building", {name, area.Name, area.GetBuildingTypeName(), area.GetBuildingLevel()});
    case Kind::Use_Item_Other_Player:
        return ComposeItemUse(unit, args);
    default:
        return std::nullopt;
    }
}

// Clones a line until MAX_LINES are in use, then hands back the oldest for new text. It leaves the
// list here, and AddTipInfo appends it again as the newest, so the count stays at the limit.
SceneObject& MainTipsUI::TakeLine()
{
    if (ActionTipInfos.size() < MAX_LINES)
        return CloneEntry(*ActionTipTran, *ActionTipsGrid);
    SceneObject& oldest = *ActionTipInfos.front();
    ActionTipInfos.pop_front();
    return oldest;
}

void LogAction(const GameUnit* unit, TipsActionType kind, const UIArgs& args)
{
    // Rules may log while there is no main HUD; the event is then dropped, not kept for later.
    if (MainUI::Instance)
        MainUI::Instance->MMainTipsUI->AddTipInfo(unit, kind, args);
}

} // namespace landlux
