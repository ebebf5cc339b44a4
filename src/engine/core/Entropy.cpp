/*
 * Steps a 64-bit state and scrambles a copy, so equal seeds repeat.
 */
#include "engine/core/Entropy.h"

namespace landlux
{

std::uint32_t Entropy::Next()
{
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>((bits ^ bits >> 31U) >> 32U);
}

float Entropy::Fraction()
{
    // A float holds 24 bits exactly, so nothing rounds up to 1.
    return static_cast<float>(Next() >> 8U) / (1U << 24U);
}

} // namespace landlux
