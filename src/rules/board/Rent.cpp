/*
 * Moves the rent from a visitor to an area's owner. The amount passes through one chain: base
 * rent, stage, payer's buffs, time of day, neighbours, gain or loss rate, owner's buffs. Payment,
 * totals and log entries then use that one result, and the random event check comes last.
 */
#include "rules/board/Rent.h"

#include "data/Money.h"
#include "foundation/GlobalEventManager.h"
#include "rules/CardManager.h"
#include "rules/Stages.h"
#include "rules/TimeManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainTipsUI.h"

namespace landlux
{
namespace
{

constexpr int WHOLE = 100;
constexpr int PERCENT_PER_CUT_LEVEL = 10;

/// The share of its rent that a building takes at this time of day.
int PeriodPercent(const BuildingSlot& building)
{
    const BuildingType type = building.MBuildingType;
    const bool hasRushHours =
        ChargesOnEntering(type) || type == BuildingType::Restaurant || type == BuildingType::Hotel;
    if (!building.IsBuilt() || !hasRushHours)
        return WHOLE;

    const BuildingInventorySlot& entry = *SceneManager::Instance->MBuildingInventory->GetBuildingInventorySlot(type);
    // The stored rate is an increase on top of the full rent, hence the 1 added to it.
    if (TimeManager::Instance->CheckProfitIncrease(building))
        return RateTerm(entry.RightTimeIncreaseRate + 1);
    return ChargesOnEntering(type) ? RateTerm(entry.StoreNormalTimeRate) : WHOLE;
}

/// Every step cuts off its fraction, so their order matters.
int WorkOutRent(GameUnit& payer, const SceneInventorySlot& area)
{
    int rent = BaseRent(area);
    rent = payer.AfterBuffs(ResourceType::Consume, rent + PercentOf(rent, StageRentPercent()));
    rent = PercentOf(rent, PeriodPercent(area.MBuildingSlot));

    // Level 3 cuts 30 %, so a rent of 155 becomes 108, its half cut off.
    const int cut = SceneManager::Instance->CheckAreaProfitDecrease(area) * PERCENT_PER_CUT_LEVEL;
    if (cut > 0)
        LogAction(&payer, TipsActionType::MANY_SAME_BUILDING, {area.Name, cut});
    rent = PercentOf(rent, WHOLE - cut);

    if (area.IsBuilt())
        rent += PercentOf(rent, SceneInventorySlot::GetGainOrLossRate(payer, area.MBuildingSlot.MBuildingType));
    // The owner is not checked here; PayAreaConsume has already turned away areas without one.
    return area.UnderPlayer->AfterBuffs(ResourceType::Profit, rent);
}

} // namespace

int BaseRent(const SceneInventorySlot& area)
{
    return area.IsBuilt() ? area.CurrNeedCMoney : GlobalEventManager::Instance->EMPTY_AREA_BASE_CONSUME_MONEY;
}

void PayAreaConsume(GameUnit& payer)
{
    const SceneInventorySlot& area = *payer.LastArea;
    GameUnit* owner = area.UnderPlayer;
    if (!owner || owner->IsBroken)
        return;

    // Worked out once, so that both sides move the same sum and the neighbour message is logged
    // once.
    const int rent = WorkOutRent(payer, area);
    payer.UpgradeMoney(-rent);
    payer.ResourceInfo.ChangeConsume(rent);
    LogAction(&payer, TipsActionType::Consume, {rent});

    // In full and at once, even from a payer who is ruined by it or has still to raise it.
    if (rent > 0)
    {
        owner->UpgradeMoney(rent);
        owner->ResourceInfo.ChangeProfit(rent);
        LogAction(&payer, TipsActionType::Harvest, {rent});
        owner->PlayAddCoinsSound();
    }
    // Also reached when the rent came to 0, but not on an area without an active owner.
    CardManager::CheckRandEvent(payer, area, RandEventType::Consume);
}

} // namespace landlux
