#pragma once

#include "platform/EdgeTracer.h"

#include <atomic>
#include <barrier>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

namespace landlux
{

/// Anti-aliases a finished picture, on several threads that each take a band of rows at a time.
class EdgeSmoother
{
public:
    EdgeSmoother();
    EdgeSmoother(const EdgeSmoother&) = delete;
    EdgeSmoother& operator=(const EdgeSmoother&) = delete;
    ~EdgeSmoother();

    /// Three bytes of colour a pixel, in any order, and then one of alpha.
    void Smooth(std::span<std::uint32_t> pixels, int width);

private:
    /// Every thread joins each round. False when it is time to end instead.
    bool JoinRound(EdgeTracer& tracer);

    std::span<std::uint32_t> _pixels;
    int _width = 0;
    EdgeTracer _tracer;
    std::atomic<int> _nextBand = 0;
    bool _ending = false;
    std::barrier<> _meeting;
    std::vector<std::jthread> _workers;
};

} // namespace landlux
