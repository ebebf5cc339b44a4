/*
 * Checks EdgeSmoother on black and white pictures painted in memory, which Smooth changes in
 * place. A disc must come closer to its true coverage, straight edges must stay untouched, and
 * tiny pictures must be read and written within their bounds.
 */
#include "platform/EdgeSmoother.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace landlux
{
namespace
{

constexpr int WIDTH = 203;
constexpr int HEIGHT = 301;
constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

std::vector<std::uint32_t> Paint(const std::function<bool(int, int)>& isWhite)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < HEIGHT; ++y)
    {
        for (int x = 0; x < WIDTH; ++x)
            pixels.push_back(isWhite(x, y) ? WHITE : BLACK);
    }
    return pixels;
}

TEST(EdgeSmoother, BringsADiscCloserToItsTrueCoverage)
{
    // How far a pixel lies inside the disc's edge, negative outside; half a pixel more, held
    // between 0 and 1, approximates its coverage. At a depth of 0.2 the coverage is 0.7, so a
    // white pixel there adds 0.3 squared, 0.09, to the error.
    const auto depthInDisc = [](int x, int y) { return 90.3 - std::hypot(x - 100.4, y - 150.2); };
    const auto error = [&](const std::vector<std::uint32_t>& pixels) {
        double sum = 0;
        for (int i = 0; i < WIDTH * HEIGHT; ++i)
        {
            const double coverage = std::clamp(depthInDisc(i % WIDTH, i / WIDTH) + 0.5, 0.0, 1.0);
            sum += std::pow((pixels[static_cast<std::size_t>(i)] & 0xFF) / 255.0 - coverage, 2);
        }
        return sum;
    };

    std::vector<std::uint32_t> pixels = Paint([&](int x, int y) { return depthInDisc(x, y) > 0; });
    const double before = error(pixels);
    EdgeSmoother().Smooth(pixels, WIDTH);
    EXPECT_LT(error(pixels), before / 3);
    // Alpha is the top byte, so a pixel is at least 0xFF000000 just when its alpha is still 255.
    EXPECT_TRUE(std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >= BLACK; })) << "alpha changed";
}

TEST(EdgeSmoother, LeavesStraightEdgesSharpAndStaysInsideTinyPictures)
{
    const std::vector<std::uint32_t> quarters = Paint([](int x, int y) { return (x < 80) == (y < 120); });
    std::vector<std::uint32_t> pixels = quarters;
    EdgeSmoother().Smooth(pixels, WIDTH);
    EXPECT_TRUE(pixels == quarters);

    // For the sanitizers to watch.
    for (int side = 1; side < 12; ++side)
    {
        std::vector<std::uint32_t> tiny(static_cast<std::size_t>(side * side), BLACK);
        for (std::size_t i = 0; i < tiny.size(); i += 3)
            tiny[i] = WHITE;
        EdgeSmoother().Smooth(tiny, side);
    }
}

} // namespace
} // namespace landlux
