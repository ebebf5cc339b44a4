#pragma once

#include "engine/assets/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace landlux
{

/// A period of the game's day.
struct TimerInventorySlot
{
    void Read(Fields& fields);

    /// From `MinHour` up to but not including `MaxHour`. Only 23 to 1 reaches over midnight, and it takes in every
    /// later hour as well.
    bool Covers(int hour) const;

    std::string Name;
    int ID = 0;

    /// The period's second name, for the log and the help.
    std::string AliaName;
    int MinHour = 0;
    int MaxHour = 0;
    std::string Describe;
};

/// Building types point at the very periods of the `TimerInventory`.
using SingleTimerInventorySlot = TimerInventorySlot;

/// Its periods cover every hour of the day.
class TimerInventory : public DataAsset
{
public:
    /// Seconds of scaled time.
    static constexpr int SECONDS_PER_HOUR = 24;

    /// The periods whose `ID`s are listed under `key` in another catalogue's record.
    static std::vector<const SingleTimerInventorySlot*> ReadReferences(Fields& fields, std::string_view key);

    void Read(Fields& fields) override;

    /// The first period that covers the hour, or null.
    const TimerInventorySlot* GetTimerByHour(int hour) const;

    /// By position, from 1; null outside the list.
    const TimerInventorySlot* GetTimer(int id) const;

    std::vector<TimerInventorySlot> Container;
};

} // namespace landlux
