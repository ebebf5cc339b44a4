#include "platform/EdgeSmoother.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace landlux
{

namespace
{

/// More than there are threads, as some bands are all sea and others all town.
constexpr int BAND_COUNT = 16;
constexpr unsigned MOST_THREADS = 6;

} // namespace

EdgeSmoother::EdgeSmoother() : _bands(BAND_COUNT) {}

void EdgeSmoother::Smooth(std::span<std::uint32_t> pixels, int width)
{
    // The outermost rows start no step, so that every step has neighbours all round.
    const int innerRows = std::max(static_cast<int>(pixels.size()) / width - 2, 0);
    const auto firstRow = [=](int band) { return 1 + innerRows * band / BAND_COUNT; };
    std::atomic<int> nextBand = 0;
    const auto traceBands = [&] {
        for (int band = nextBand++; band < BAND_COUNT; band = nextBand++)
            _bands[static_cast<std::size_t>(band)].TraceRows(pixels, width, firstRow(band), firstRow(band + 1));
    };

    static const unsigned THREAD_COUNT = std::min(std::thread::hardware_concurrency(), MOST_THREADS);
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < THREAD_COUNT)
        workers.emplace_back(traceBands);
    traceBands();
    workers.clear();

    for (const EdgeTracer& band : _bands)
        band.Apply(pixels);
}

} // namespace landlux
