#pragma once

#include <bit>
#include <cstdint>

namespace landlux
{

/// The 32-bit xorshift generator with shifts 13, 17 and 5. A state of 0 stays 0.
class Xorshift
{
public:
    explicit constexpr Xorshift(std::uint32_t state) : _state(state) {}

    constexpr std::uint32_t State() const { return _state; }

    /// Gives the state as it stands, then steps it.
    constexpr std::uint32_t Next()
    {
        const std::uint32_t value = _state;
        _state ^= _state << 13U;
        _state ^= _state >> 17U;
        _state ^= _state << 5U;
        return value;
    }

    /// In [0, `count`), and 0 for a `count` of 0.
    constexpr int NextInt(int count)
    {
        return static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint32_t>(count)) >> 32U);
    }

    /// In [`min`, `max`).
    constexpr int NextInt(int min, int max) { return min + NextInt(max - min); }

    /// In [0, 1), from the value's top 23 bits.
    constexpr float NextFloat()
    {
        constexpr auto BITS_OF_ONE = std::bit_cast<std::uint32_t>(1.0F);
        return std::bit_cast<float>(BITS_OF_ONE | (Next() >> 9U)) - 1;
    }

    constexpr float NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }

private:
    std::uint32_t _state;
};

} // namespace landlux
