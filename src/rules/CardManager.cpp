/*
 * Draws cards, applies them to players and works out what held buffs do to money, dice and
 * movement. `ApplyCard` gives the card's buff to the player; `CalBuffEffect` dispatches a held
 * buff by its kind, and money changes go on by resource to find the base amount that `ShareOf`
 * multiplies. The result is a `BuffEffect`, whose `spent` flag marks a buff that has run out or
 * acts at once. Area events and lottery tickets take paths of their own. Numbers drawn here come
 * from the `GlobalEventManager` instance, which must exist by then.
 */
#include "rules/CardManager.h"

#include "engine/assets/Fields.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/TextManager.h"
#include "rules/board/Rent.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainTipsUI.h"

#include <algorithm>

namespace landlux
{
namespace
{

/// A random factor is drawn from here up to the buff's value plus as much.
constexpr float LEAST_RANDOM_FACTOR = 0.01F;

/// An automatic player draws a number below this, and by it one of the first few cards of a deck.
constexpr int AUTOMATIC_DRAW_RANGE = 1000;
// Both decks need at least this many cards, as the index is not checked against their size.
constexpr int AUTOMATIC_DRAW_CARDS = 4;

// Callers count on `max` being left out: a deck's size is passed as the limit of an index into it.
int Draw(int min, int max)
{
    return GlobalEventManager::Instance->GetRandIntNum(min, max, false);
}

template <typename Card>
const Card& RandomCardOf(const std::vector<Card>& deck)
{
    // The deck must not be empty.
    return deck[Draw(0, static_cast<int>(deck.size()))];
}

float FactorOf(const BuffSlot& buff)
{
    if (buff.MChangeType == ChangeType::Const_Change)
        return buff.Value;
    return GlobalEventManager::Instance->GetRandFloatNum(LEAST_RANDOM_FACTOR, buff.Value + LEAST_RANDOM_FACTOR);
}

/// The part of `base` that a buff adds or takes off.
CardManager::BuffEffect ShareOf(const PlayerBuff& held, int base)
{
    const BuffSlot& buff = *held.MBuffSlot;
    if (!held.IsInForce())
        return {.spent = true};
    if (buff.MChangeType == ChangeType::Default)
        return {};
    // A constant factor of 0.5 on a base of 25 gives 12, as the cast drops the fraction. Nothing
    // here looks at whether the buff adds or reduces, so the amount does not tell the two apart.
    return {.amount = static_cast<int>(FactorOf(buff) * static_cast<float>(base)),
            .spent = buff.MStepOrThrow == StepOrThrowType::Right_Now};
}

} // namespace

void CardManager::Read(Fields& fields)
{
    fields.Require("MFateCardInventory", MFateCardInventory);
    fields.Require("MChanceCardInventory", MChanceCardInventory);
}

const FateCardInventorySlot& CardManager::GetRandomFateCardSlot() const
{
    return RandomCardOf(MFateCardInventory->Container);
}

const ChanceCardInventorySlot& CardManager::GetRandomChanceCardSlot() const
{
    return RandomCardOf(MChanceCardInventory->Container);
}

const ItemObject& CardManager::DrawForAutomaticPlayer() const
{
    const int number = Draw(1, AUTOMATIC_DRAW_RANGE);
    // Four is even, so the remainder keeps the number's parity: 7 picks chance card 3 and 10 picks
    // fate card 2. Chance cards thus come from indexes 1 and 3, fate cards from 0 and 2.
    const int index = number % AUTOMATIC_DRAW_CARDS;
    if (number % 2 == 1)
        return MChanceCardInventory->Container[index];
    return MFateCardInventory->Container[index];
}

void CardManager::ApplyCard(GameUnit& player, const ItemObject& card)
{
    // A card picked while its player raised money may turn up after the close that ruined it.
    if (player.IsBroken)
        return;
    const BuffSlot& buff = *card.MBuffSlot;
    // The buff is added first, so the player already holds it when `ChangeResourceRightNow` runs.
    player.AddPlayerBuff(buff);
    LogAction(&player, TipsActionType::Player_Trigger_Fate, {buff.Describe});
    if (buff.MStepOrThrow == StepOrThrowType::Right_Now)
        player.ChangeResourceRightNow();
}

// `amount` matters only to profit and shopping buffs; the other money buffs take their base from
// the player or the area. Going back to the start acts on the player directly and leaves the
// effect empty.
CardManager::BuffEffect CardManager::CalBuffEffect(GameUnit& player, const PlayerBuff& buff, int amount)
{
    switch (buff.MBuffSlot->MAddOrReduce)
    {
    case AddOrReduceType::Add:
    case AddOrReduceType::Reduce:
        return CheckMoneyChange(player, buff, amount);
    case AddOrReduceType::Double_Dice_Point:
        return CheckIsDoubleDicePoint(player, buff);
    case AddOrReduceType::Back_To_Start:
        player.BackToStartAndStop();
        return {};
    default:
        return {};
    }
}

CardManager::BuffEffect CardManager::CheckMoneyChange(const GameUnit& player, const PlayerBuff& held, int amount)
{
    switch (held.MBuffSlot->MResourceType)
    {
    case ResourceType::Consume:
        return CheckConsumeChange(player, held);
    case ResourceType::Investment_Buy:
    case ResourceType::Investment_Build:
    case ResourceType::Investment_Upgrade:
        return CheckInvestmentChange(player, held);
    case ResourceType::Curr_Balance:
        return CheckCurrBalance(player, held);
    case ResourceType::Profit:
    case ResourceType::Shopping:
        return CheckProfit(held, amount);
    default:
        return {};
    }
}

CardManager::BuffEffect CardManager::CheckConsumeChange(const GameUnit& player, const PlayerBuff& held)
{
    // `LastArea` is followed unchecked, here and for investments, so the player must have one.
    return ShareOf(held, BaseRent(*player.LastArea));
}

CardManager::BuffEffect CardManager::CheckInvestmentChange(const GameUnit& player, const PlayerBuff& held)
{
    const SceneInventorySlot& area = *player.LastArea;
    const ResourceType resource = held.MBuffSlot->MResourceType;
    if (resource == ResourceType::Investment_Buy)
        return ShareOf(held, area.BuyAreaMoney);
    if (resource == ResourceType::Investment_Build)
        return ShareOf(held, area.CalBuildBuildingMoney());
    // Away from a plot the base is zero and so is the amount, yet a buff that acts at once still
    // counts as spent.
    return ShareOf(held, area.IsPlot() ? area.NextLevelCost() : 0);
}

CardManager::BuffEffect CardManager::CheckCurrBalance(const GameUnit& player, const PlayerBuff& held)
{
    return ShareOf(held, player.CurrMoney);
}

CardManager::BuffEffect CardManager::CheckProfit(const PlayerBuff& held, int amount)
{
    return ShareOf(held, amount);
}

CardManager::BuffEffect CardManager::CheckIsDoubleDicePoint(GameUnit& player, const PlayerBuff& held)
{
    const BuffSlot& buff = *held.MBuffSlot;
    if (!held.IsInForce())
        return {.spent = true};

    const bool actsAtOnce = buff.MStepOrThrow == StepOrThrowType::Right_Now;
    // Acting at once doubles without a roll, even for a random buff. Otherwise a random buff
    // rolls, and a miss writes 1 over whatever number was set before.
    if (actsAtOnce || buff.MChangeType == ChangeType::Const_Change)
        player.NextDoubleDiceNumber = 2;
    else if (buff.MChangeType == ChangeType::Random_Change)
        player.NextDoubleDiceNumber = CheckRandomIsBingo(buff) ? 2 : 1;
    return {.spent = actsAtOnce};
}

void CardManager::AddCumulativePoint(GameUnit& player, StepOrThrowType kind)
{
    if (kind == StepOrThrowType::Forever)
        return;
    for (PlayerBuff& buff : player.BuffContainer)
    {
        if (buff.MBuffSlot->MStepOrThrow == kind)
            ++buff.CurrCumulativePoint;
    }
}

// Tells whether a buff holds the player in place. The last one in the list that still applies
// decides, and only that one is counted. Expired ones met on the way are removed, even when
// `countIt` is false.
bool CardManager::CheckIsStopPlace(GameUnit& player, bool countIt)
{
    std::vector<PlayerBuff>& buffs = player.BuffContainer;
    // Going backwards, an erase shifts only entries that have been visited already.
    for (auto i = std::ssize(buffs) - 1; i >= 0; --i)
    {
        PlayerBuff& buff = buffs[i];
        if (buff.MBuffSlot->MAddOrReduce != AddOrReduceType::Stop)
            continue;
        // The limit itself still holds: with `Times` at 2, a count of 2 stops the player and may
        // rise to 3, and the next check erases the buff.
        if (buff.CurrCumulativePoint > buff.MBuffSlot->Times)
        {
            buffs.erase(buffs.begin() + i);
            continue;
        }
        if (countIt && buff.MBuffSlot->MStepOrThrow != StepOrThrowType::Forever)
            ++buff.CurrCumulativePoint;
        LogAction(&player, TipsActionType::Stay_In_Place);
        return true;
    }
    return false;
}

bool CardManager::CheckHasDoubleDiceNumber(const GameUnit& player)
{
    return std::ranges::any_of(player.BuffContainer, [](const PlayerBuff& buff) {
        return buff.MBuffSlot->MResourceType == ResourceType::Double_Dice_Point && buff.HasEffect();
    });
}

// From 0 to 100 with a width of 30, a point of 80 gives 50 to 80 and a point of 20 gives 20 to 50.
// A point of 50 has room on both sides and gives the whole range.
std::pair<int, int> CardManager::GetRandMinAndMax(int min, int max, int width)
{
    const int point = Draw(min, max);
    if (point + width > max)
        return {point - width, point};
    if (point - width > 0)
        return {min, max};
    return {point, point + width};
}

bool CardManager::CheckRandomIsBingo(int min, int max, int width)
{
    const auto [low, high] = GetRandMinAndMax(min, max, width);
    const int number = Draw(min, max);
    // The upper end is left out, so two ranges that meet at a number do not share it.
    return low <= number && number < high;
}

bool CardManager::CheckRandomIsBingo(const BuffSlot& buff)
{
    return CheckRandomIsBingo(buff.MinRandom, buff.MaxRandom, static_cast<int>(buff.Value));
}

// Runs the area's events of the given type. Outside the dice events, an owner gets only
// `Pass_Self_Area` and anyone else only `Consume`; other pairings pass without effect.
void CardManager::CheckRandEvent(GameUnit& player, const SceneInventorySlot& area, RandEventType eventType)
{
    using enum RandEventType;
    for (const RandEventInfo& event : area.MRandEventContainer)
    {
        if (event.MEventType != eventType)
            continue;
        if (eventType == Dice_Number_Is_One || eventType == Dice_Number_Is_Six)
            DiceNumberIsOneOrSix(player, area, event);
        else if (eventType == (area.IsOwnedBy(player) ? Pass_Self_Area : Consume))
            PresentLottery(player, area, event);
    }
}

void CardManager::DiceNumberIsOneOrSix(GameUnit& player, const SceneInventorySlot& area, const RandEventInfo& event)
{
    const BuffSlot& buff = *event.MBuffSlot;
    if (area.MBuildingSlot.MBuildingType != event.MBuildingType)
        return;

    // The face thrown and the buff's kind must agree: the highest face goes with a gain, a one
    // with the way back to the start, which spares the area's owner. Other pairs leave before the
    // log entry.
    if (player.m_diceNumber == Unit::HIGHEST_FACE && buff.MAddOrReduce == AddOrReduceType::Add)
        player.UpgradeMoney(static_cast<int>(buff.Value));
    else if (player.m_diceNumber == 1 && buff.MAddOrReduce == AddOrReduceType::Back_To_Start && !area.IsOwnedBy(player))
        player.BackToStartAndStop();
    else
        return;
    LogAction(&player, TipsActionType::Common_Tips, {buff.Describe});
}

void CardManager::PresentLottery(GameUnit& player, const SceneInventorySlot& area, const RandEventInfo& event)
{
    const bool typeFits =
        event.MBuildingType == BuildingType::Default || event.MBuildingType == area.MBuildingSlot.MBuildingType;
    const bool isPresent = event.MBuffSlot->MAddOrReduce == AddOrReduceType::Present_Lottery;
    // `Default` fits any building type, but the area must be built and the player must not have
    // `HasPayLottery` set.
    if (typeFits && isPresent && area.IsBuilt() && !player.ResourceInfo.HasPayLottery)
        RandomLottery(player, event.MBuffSlot, true);
}

void CardManager::RandomLottery(GameUnit& player, const BuffSlot* eventBuff, bool isPresent)
{
    // The numbers are filled in before the ticket is bought and before they are quoted in the
    // message.
    player.ResourceInfo.FillLottery();
    player.ResourceInfo.BuyLottery(player, !isPresent);
    if (!isPresent)
        return;

    const TextArgs numbers{JoinWithCommas(player.ResourceInfo.LotteryContainer)};
    // `eventBuff` may be null; the wording then comes from the text inventory. Only a present is
    // logged here.
    LogAction(&player, TipsActionType::Common_Tips,
              {eventBuff ? FormatText(eventBuff->Describe, numbers)
                         : TextManager::Instance->GetValue("Lottery_Gift", numbers)});
}

std::vector<std::string> CardManager::LotteryDrawNums()
{
    // A draw is a ticket that nobody holds.
    PlayerResourceInfo draw;
    // The same call fills a player's ticket, so draw and ticket get their numbers in the same way.
    draw.FillLottery();
    return draw.LotteryContainer;
}

} // namespace landlux
