/*
 * Checks the size the window picks for a desktop, and that opening it fails with a FatalError
 * where nothing would be seen.
 */
#include "platform/Window.h"

#include "engine/core/FatalError.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace landlux
{
namespace
{

TEST(Window, OpensAtTheLargestWideSizeThatFits)
{
    // A height of 1040 holds 115 whole steps of 16 by 9, which gives 1840 by 1035.
    for (const auto& [desktop, size] : {std::pair<WindowSize, WindowSize>{{3840, 2160}, {1920, 1080}},
                                        {{1920, 1040}, {1840, 1035}},
                                        {{1024, 768}, {1024, 576}}})
        EXPECT_EQ(Window::LargestFitting(desktop), size) << desktop.width << " by " << desktop.height;
}

TEST(Window, RefusesToOpenWhereNobodyCouldSeeIt)
{
    // Runs in the child process of EXPECT_EXIT, so the changed environment ends with it; the
    // pattern ^$ wants nothing on stderr.
    const auto openWith = [](const char* variable, const char* value) {
        unsetenv("WAYLAND_DISPLAY");
        setenv(variable, value, 1);
        try
        {
            const Window window;
        }
        catch (const FatalError&)
        {
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(openWith("DISPLAY", ""), testing::ExitedWithCode(1), "^$");
    EXPECT_EXIT(openWith("DISPLAY", ":5999"), testing::ExitedWithCode(1), "^$");
    EXPECT_EXIT(openWith("SDL_VIDEODRIVER", "offscreen"), testing::ExitedWithCode(1), "^$");
}

} // namespace
} // namespace landlux
