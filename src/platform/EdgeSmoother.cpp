#include "platform/EdgeSmoother.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr int BAND_ROWS = 36;
constexpr int MOST_THREADS = 6;

int ThreadCount()
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_THREADS);
}

} // namespace

EdgeSmoother::EdgeSmoother() : _meeting(ThreadCount())
{
    for (int thread = ThreadCount(); thread > 1; --thread)
    {
        _workers.emplace_back([this] {
            EdgeTracer tracer;
            while (JoinRound(tracer))
                continue;
        });
    }
}

EdgeSmoother::~EdgeSmoother()
{
    _ending = true;
    _meeting.arrive_and_wait();
}

void EdgeSmoother::Smooth(std::span<std::uint32_t> pixels, int width)
{
    _pixels = pixels;
    _width = width;

    // A band reaches one row into its neighbours, so the even ones have a round and the odd ones another.
    for (const int firstBand : {0, 1})
    {
        _nextBand = firstBand;
        JoinRound(_tracer);
    }
}

bool EdgeSmoother::JoinRound(EdgeTracer& tracer)
{
    _meeting.arrive_and_wait();
    if (_ending)
        return false;

    // The outermost rows start no step, so that every step has neighbours all round.
    const int endRow = static_cast<int>(_pixels.size()) / _width - 1;
    const auto takeBand = [this] { return 1 + _nextBand.fetch_add(2) * BAND_ROWS; };
    for (int row = takeBand(); row < endRow; row = takeBand())
        tracer.SmoothRows(_pixels, _width, row, std::min(row + BAND_ROWS, endRow));
    _meeting.arrive_and_wait();
    return true;
}

} // namespace landlux
