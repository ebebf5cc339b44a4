/*
 * Measures the game in a real window: the cost of frames on a fixed tour of views, and the time
 * from launch to the setup screen. Both commands give the driver a frame runner that goes through
 * the `GameLoop`, so its waits and presses advance the game by real frames.
 */
#include "platform/GameLoop.h"
#include "platform/Window.h"
#include "playtest/Commands.h"
#include "playtest/GameDriver.h"
#include "playtest/Processes.h"
#include "playtest/Situations.h"
#include "ui/UINameEnum.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr WindowSize FULL_HD{1920, 1080};

class Stopwatch
{
public:
    double Seconds() const { return GameLoop::Seconds(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Gives the milliseconds of work.
double RunRealFrame(GameLoop& loop)
{
    const std::optional<GameLoop::Seconds> work = loop.RunFrame();
    if (!work)
        throw std::runtime_error("the window was closed");
    return work->count() * 1000;
}

double Hundredths(double figure)
{
    // 16.6667 becomes 1666.67, is rounded to 1667 and gives 16.67.
    return std::round(figure * 100) / 100;
}

} // namespace

Report TimeFrames(Arguments& arguments)
{
    // The tour spends two quarters on the normal view, one after the camera button and one on the
    // area screen: 30, 15 and 15 seconds of 60. Waits for buttons and screens come on top.
    const auto quarter = static_cast<float>(arguments.Number("--seconds", 60, 4)) / 4;
    const bool timesPasses = arguments.Flag("--passes");
    arguments.Finish();

    Window window(FULL_HD);
    GameDriver game;
    GameLoop loop(window, game.GetEngine());

    // The way to the first throw is drawn too, now and then, so that the memory holds what a real run's would.
    int frame = 0;
    game.SetFrameRunner([&] {
        game.GetEngine().Frame(GameDriver::FRAME_SECONDS);
        if (++frame % 10 == 0)
            RunRealFrame(loop);
    });
    game.StartGame(1, 4);
    BuildUpTheBoard();
    SwitchEveryoneToAuto();
    game.RunSeconds(3);

    std::vector<double> work;
    game.SetFrameRunner([&] { work.push_back(RunRealFrame(loop)); });
    // `Press` throws at once when something covers the button, so this waits until it is free. The
    // frames of the wait are measured too.
    const auto pressWhenFree = [&](const char* button) {
        game.RunUntil([&] { return game.CanPress(button); }, button);
        game.Press(button);
    };
    if (timesPasses)
        loop.TimeDrawingPasses();
    const Stopwatch stopwatch;
    const double cpuBefore = CpuSeconds();
    game.RunSeconds(2 * quarter);
    pressWhenFree("MainUI/LeftTop/btnGlobalVcam");
    game.RunSeconds(quarter);
    pressWhenFree("MainUI/LeftTop/btnGlobalVcam");
    pressWhenFree("MainUI/LeftFunction/AreaBtn");
    game.AwaitScreen(UINameEnum::AreaUI);
    game.RunSeconds(quarter);

    const auto frames = static_cast<double>(work.size());
    // Sorted, the times give percentiles by index: of 1800 frames, the 900th and the 1782nd,
    // counted from 0.
    std::ranges::sort(work);
    // The rate comes from the time on the clock, the percentiles only from the work within frames.
    Report report{{{"fps", Hundredths(frames / stopwatch.Seconds())},
                   {"p50_ms", Hundredths(work[work.size() / 2])},
                   {"p99_ms", Hundredths(work[work.size() * 99 / 100])},
                   {"cpu_ms_per_frame", Hundredths((CpuSeconds() - cpuBefore) * 1000 / frames)},
                   {"peak_mb", Hundredths(PeakMegabytes())}}};
    for (const PassClock::Cost& cost : loop.DrawingPassCosts())
    {
        report.figures["pass_" + cost.pass + "_ms"] = Hundredths(cost.wall);
        report.figures["pass_" + cost.pass + "_cpu_ms"] = Hundredths(cost.processor);
    }
    return report;
}

Report TimeLaunch(Arguments& arguments)
{
    arguments.Finish();

    // Started before the window and the engine are made, so both figures include them.
    const Stopwatch stopwatch;
    Window window(FULL_HD);
    GameDriver game;
    GameLoop loop(window, game.GetEngine());
    game.SetFrameRunner([&] { RunRealFrame(loop); });
    game.RunFrames(1);
    const double firstFrame = stopwatch.Seconds();
    // `AwaitScreen` would add its settling time to the figure.
    game.RunUntil([&] { return game.IsShown(UINameEnum::GameInitSettingUI); }, "the setup screen");
    return {{{"first_frame_seconds", Hundredths(firstFrame)}, {"setup_seconds", Hundredths(stopwatch.Seconds())}}};
}

} // namespace landlux
