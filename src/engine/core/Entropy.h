#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace landlux
{

/// Chance that differs from run to run, yet repeats when the engine is given a seed. Drawing must not use it, or a run
/// with a window would part ways with the same run without one.
class Entropy : public Service<Entropy>
{
public:
    explicit Entropy(std::uint64_t seed) : _state(seed) {}

    std::uint32_t Next();

    /// In [0, 1).
    float Fraction();

private:
    std::uint64_t _state;
};

} // namespace landlux
