/*
 * Reads the millisecond from the current time source, and can swap that source for a repeatable
 * one tied to frame time.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Clock.h"

#include <random>

namespace landlux
{

int WallClock::Millisecond() const
{
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(Now().time_since_epoch()).count() % 1000);
}

void WallClock::Simulate(std::uint32_t seed)
{
    using namespace std::chrono;
    constexpr int MOST_MICROSECONDS_A_READ = 2000;

    std::mt19937 random(seed);
    TimePoint start = sys_days(2025y / January / 1) + milliseconds(random());
    _source = [random, start]() mutable {
        // The captured start grows by 1 to 2000 microseconds and keeps it, so two reads within one
        // frame differ.
        start += microseconds(1 + random() % MOST_MICROSECONDS_A_READ);
        return start + duration_cast<microseconds>(duration<double>(Clock::Get().Time()));
    };
}

} // namespace landlux
