#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace landlux
{

/// Times each pass of drawing, to find where a frame goes. It waits for the driver at the end of every pass, so a timed
/// frame takes longer than another, and a software renderer can't overlap one pass with the next.
class PassClock
{
public:
    /// Milliseconds a frame, on average.
    struct Cost
    {
        std::string pass;
        double wall = 0;

        /// Of all the threads of the process, a software renderer's among them.
        double processor = 0;
    };

    void StartFrame();
    void EndPass(const char* pass);

    /// In the order in which the passes first ran.
    std::vector<Cost> Averages() const;

private:
    static double ProcessorMilliseconds();

    std::vector<Cost> _totals;
    int _frames = 0;
    std::chrono::steady_clock::time_point _wallMark;
    double _processorMark = 0;
};

} // namespace landlux
