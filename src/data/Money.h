#pragma once

#include <cstdint>

namespace landlux
{

/// A fraction as the whole percent by which it enters a formula. The product is single precision and is cut off, not
/// rounded: 0.53 gives 52.
constexpr int RateTerm(float rate)
{
    return static_cast<int>(rate * 100.0F);
}

/// Cut off toward zero. The product on the way may be larger than 32 bits.
constexpr int PercentOf(int money, int percent)
{
    return static_cast<int>(std::int64_t{money} * percent / 100);
}

} // namespace landlux
