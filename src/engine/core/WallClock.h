#pragma once

#include "engine/core/Service.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace landlux
{

/// The time of day. It is an input like any other, so tests replace it.
class WallClock : public Service<WallClock>
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const { return _source(); }

    /// 0 to 999.
    int Millisecond() const;

    void SetSource(std::function<TimePoint()> source) { _source = std::move(source); }

    /// Follows the frame time from a moment picked by `seed`, and moves on a little at every read, as a real clock
    /// does: some loops draw by the millisecond until they meet a new number.
    void Simulate(std::uint32_t seed);

private:
    std::function<TimePoint()> _source = &std::chrono::system_clock::now;
};

} // namespace landlux
