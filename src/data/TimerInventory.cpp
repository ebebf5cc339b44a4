/*
 * Reads the periods of the day and finds them by hour or by position. Once read, they are checked
 * against the day length in the `GlobalInventory`, so that each hour a day can show has a period.
 * Other catalogues list periods by `ID` and get pointers to the ones held here.
 */
#include "data/TimerInventory.h"

#include "data/CatalogueChecks.h"
#include "data/GlobalInventory.h"

#include <algorithm>

namespace landlux
{

namespace
{

const TimerInventorySlot* RequirePeriod(const Fields& fields, int id)
{
    const auto& periods = OtherCatalogue<TimerInventory>(fields, "TimerInventory").Container;
    const auto found = std::ranges::find(periods, id, &TimerInventorySlot::ID);
    if (found == periods.end())
        fields.Fail("there is no day period " + std::to_string(id));
    // This relies on `Fail` not returning, since `found` may be the end.
    return &*found;
}

} // namespace

void TimerInventorySlot::Read(Fields& fields)
{
    fields.Require("Name", Name);
    fields.Require("ID", ID);
    fields.Read("AliaName", AliaName);
    fields.Require("MinHour", MinHour);
    fields.Require("MaxHour", MaxHour);
    fields.Read("Describe", Describe);
}

bool TimerInventorySlot::Covers(int hour) const
{
    // For 23 to 1, hours 23, 0 and 24 are covered, but 1 and 22 are not.
    const bool reachesOverMidnight = MinHour == 23 && MaxHour == 1;
    return reachesOverMidnight ? hour >= MinHour || hour < MaxHour : hour >= MinHour && hour < MaxHour;
}

std::vector<const SingleTimerInventorySlot*> TimerInventory::ReadReferences(Fields& fields, std::string_view key)
{
    std::vector<int> ids;
    fields.Read(key, ids);
    std::vector<const SingleTimerInventorySlot*> periods(ids.size());
    std::ranges::transform(ids, periods.begin(), [&](int id) { return RequirePeriod(fields, id); });
    return periods;
}

void TimerInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    RejectRepeats(fields, Container, [](const TimerInventorySlot& period) { return std::to_string(period.ID); });

    // The frame that ends a day still shows its hour, so the last one counts too.
    const auto& settings = OtherCatalogue<GlobalInventory>(fields, "GlobalInventory");
    // The division drops a part hour: a day length of 600 gives 25, so hours 0 to 25 are checked,
    // and 25 needs a period that reaches past midnight.
    const int lastHour = settings.GetSlotIntValue(GlobalInventory::DAY_LENGTH_KEY) / SECONDS_PER_HOUR;
    for (int hour = 0; hour <= lastHour; ++hour)
    {
        if (!GetTimerByHour(hour))
            fields.Fail("no period covers hour " + std::to_string(hour));
    }
}

const TimerInventorySlot* TimerInventory::GetTimerByHour(int hour) const
{
    const auto found = std::ranges::find_if(Container, [hour](const auto& period) { return period.Covers(hour); });
    return found == Container.end() ? nullptr : &*found;
}

const TimerInventorySlot* TimerInventory::GetTimer(int id) const
{
    // This ignores the `ID` field, unlike `RequirePeriod`: 1 gives the first entry, whatever its
    // `ID`.
    return id >= 1 && id <= std::ssize(Container) ? &Container[static_cast<std::size_t>(id - 1)] : nullptr;
}

} // namespace landlux
