#pragma once

#include "platform/EdgeTracer.h"

namespace landlux
{

/// Anti-aliases a finished picture, in bands that are traced side by side.
class EdgeSmoother
{
public:
    EdgeSmoother();

    /// Three bytes of colour a pixel, in any order, and then one of alpha.
    void Smooth(std::span<std::uint32_t> pixels, int width);

private:
    std::vector<EdgeTracer> _bands;
};

} // namespace landlux
