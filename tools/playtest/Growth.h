#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace landlux
{

/// Whether a count keeps rising over a run, from its peaks in equal stretches of the run: the lowest peak of the last
/// two fifths is more than `mostGrowth` times the highest of the first two. A peak that an early stretch happened to
/// miss, or one seen only late in a short run, is no growth; a level that the whole end of the run stays above is.
template <typename Number>
bool HasGrown(const std::vector<Number>& peaks, double mostGrowth)
{
    const auto twoFifths = static_cast<std::ptrdiff_t>(std::max<std::size_t>(peaks.size() * 2 / 5, 1));
    const Number early = *std::max_element(peaks.begin(), peaks.begin() + twoFifths);
    const Number late = *std::min_element(peaks.end() - twoFifths, peaks.end());
    return late > early * mostGrowth;
}

/// The count that half the samples reach: a burst of effects at a few of them doesn't move it, a leak does.
template <typename Number>
Number Usual(std::vector<Number> samples)
{
    if (samples.empty())
        return {};
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

} // namespace landlux
