#pragma once

#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace landlux
{

struct SeededRuns
{
    /// Of the runs that gave one, each with its "seed" added.
    std::vector<Json> results;

    /// The runs that threw or crashed; each has been reported on stderr.
    std::vector<std::uint32_t> failedSeeds;
};

/// Calls `run` once for each seed, on all cores. The game keeps static state, so each call gets a process of its own.
SeededRuns RunSeeds(int firstSeed, int count, const std::function<Json(std::uint32_t)>& run);

/// Of this process, over all its threads.
double CpuSeconds();
double PeakMegabytes();

} // namespace landlux
