/*
 * Adds up wall and processor time under each pass's name. `StartFrame` sets the first marks, and
 * each `EndPass` charges the time since the last marks to its pass and moves them on.
 */
#include "platform/gl/PassClock.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ctime>

namespace landlux
{

void PassClock::StartFrame()
{
    // Work still queued from before would otherwise count towards the first pass.
    glFinish();
    ++_frames;
    _wallMark = std::chrono::steady_clock::now();
    _processorMark = ProcessorMilliseconds();
}

void PassClock::EndPass(const char* pass)
{
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    const double processor = ProcessorMilliseconds();
    auto total = std::ranges::find(_totals, pass, &Cost::pass);
    // Inserting can move the vector's contents, so the iterator is taken anew.
    if (total == _totals.end())
        total = _totals.insert(total, {pass});
    total->wall += std::chrono::duration<double, std::milli>(now - _wallMark).count();
    total->processor += processor - _processorMark;
    _wallMark = now;
    _processorMark = processor;
}

std::vector<PassClock::Cost> PassClock::Averages() const
{
    std::vector<Cost> averages = _totals;
    for (Cost& cost : averages)
    {
        // Before the first frame this divides by 1. A pass that some frames skip is still averaged
        // over all of them.
        cost.wall /= std::max(_frames, 1);
        cost.processor /= std::max(_frames, 1);
    }
    return averages;
}

double PassClock::ProcessorMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace landlux
