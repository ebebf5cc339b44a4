#pragma once

#include "data/BuildingType.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace landlux
{

class TimerInventory;
struct BuildingSlot;
struct TimerInventorySlot;

/// Starts the game once the fly-through is over, then runs the day clock. Field: "MTimerInventory".
class TimeManager : public Behaviour
{
public:
    static inline Ref<TimeManager> Instance;

    void Read(Fields& fields) override;
    void OnCreate() override { Instance = this; }
    void OnUpdate(float deltaTime) override { TickClock(deltaTime); }

    /// The period of the present hour.
    const TimerInventorySlot* GetTimerInventorySlot() const;

    /// Whether that building's rent is raised now, or that type's in `period`.
    bool CheckProfitIncrease(const BuildingSlot& building) const;
    static bool CheckProfitIncrease(const TimerInventorySlot& period, BuildingType type);

    std::shared_ptr<TimerInventory> MTimerInventory;

    /// Seconds into the game's day.
    float CurrTime = 0;

private:
    void TickClock(float deltaTime);
    void AwaitStart(float deltaTime);

    bool _start = false;
    bool _startGame = false;
    float _delayStartGameTime = 0;
};

} // namespace landlux
