/*
 * Holds the game back until players, board and camera are ready and a delay has passed, then runs
 * a day clock that pays building income at the end of each day. Until `_startGame` is set, each
 * frame goes to `AwaitStart` and `CurrTime` stands still. The rent questions read the same clock.
 */
#include "rules/TimeManager.h"

#include "data/TimerInventory.h"
#include "engine/assets/Fields.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/CameraManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/hud/MainUI.h"

namespace landlux
{
namespace
{

/// Seconds that the fly-through goes on after its last building stands.
constexpr float START_DELAY = 4.5F;

bool IsEverythingReady()
{
    // Each manager is tested for null before its flag is read, since it may not have been created
    // yet.
    return GameUnitManager::Instance && GameUnitManager::Instance->IsInitFinished && SceneManager::Instance &&
           SceneManager::Instance->LoadSceneFinished && CameraManager::Instance && CameraManager::Instance->IsCGEnd;
}

void PayDailyIncome()
{
    for (const auto& [seat, income] : SceneManager::Instance->CalBuildingDayProfit())
    {
        GameUnit& owner = *GameUnitManager::Instance->GetPlayerByActionIndex(seat);
        owner.UpgradeMoney(income);
        LogAction(&owner, TipsActionType::Building_Day_Profit, {income});
    }
}

} // namespace

void TimeManager::Read(Fields& fields)
{
    fields.Require("MTimerInventory", MTimerInventory);
}

void TimeManager::TickClock(float deltaTime)
{
    if (!_startGame)
    {
        AwaitStart(deltaTime);
        return;
    }

    CurrTime += deltaTime;
    if (MainUI::Instance && MainUI::Instance->MLeftBottomFuncUI)
        MainUI::Instance->MLeftBottomFuncUI->SetTimer();
    // The limit is compared with `CurrTime` directly, so it counts seconds. The new day starts at
    // exactly 0, and any time beyond the limit is dropped.
    if (CurrTime >= static_cast<float>(GlobalEventManager::Instance->TOTAL_HOUR_PER_DAY))
    {
        PayDailyIncome();
        CurrTime = 0;
    }
}

void TimeManager::AwaitStart(float deltaTime)
{
    // Once everything has been ready, the delay runs on without asking again.
    _start = _start || IsEverythingReady();
    if (!_start)
        return;
    _delayStartGameTime += deltaTime;
    if (_delayStartGameTime < START_DELAY)
        return;
    CameraManager::Instance->AfterCGStartGame();
    _startGame = true;
}

const TimerInventorySlot* TimeManager::GetTimerInventorySlot() const
{
    // The cast drops the part of an hour: if an hour took 10 seconds, second 37 would be in hour
    // 3.
    return MTimerInventory->GetTimerByHour(static_cast<int>(CurrTime / TimerInventory::SECONDS_PER_HOUR));
}

bool TimeManager::CheckProfitIncrease(const BuildingSlot& building) const
{
    const TimerInventorySlot* period = GetTimerInventorySlot();
    // With no period for this hour, or no building, the rent is not raised.
    return period && building.IsBuilt() && CheckProfitIncrease(*period, building.MBuildingType);
}

bool TimeManager::CheckProfitIncrease(const TimerInventorySlot& period, BuildingType type)
{
    const BuildingInventorySlot* entry = SceneManager::Instance->MBuildingInventory->GetBuildingInventorySlot(type);
    return entry && entry->IsChargeTimer(period);
}

} // namespace landlux
