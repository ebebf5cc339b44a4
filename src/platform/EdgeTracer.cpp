/*
 * Softens stair-steps in two passes over a band of rows. `ScanRow` and `Trace` only read pixels
 * and queue blends, and `SmoothRows` applies the queue at the end, so tracing sees no pixel that
 * this call has already changed. `Trace` follows a step to its end, asks `TurnBefore` which way
 * the edge goes at both ends, and has `BlendHalf` queue each half.
 */
#include "platform/EdgeTracer.h"

#include <algorithm>
#include <cstring>

namespace landlux
{

namespace
{

/// Neighbours that differ by no more than this in every channel have no edge between them.
constexpr std::uint8_t FAINTEST_EDGE = 15;

/// Most of a picture is flat, so it is searched for edges a block of pixels at a time.
constexpr int BLOCK_PIXELS = 4;
using Block [[gnu::vector_size(16)]] = std::uint8_t;
using BlockHalves [[gnu::vector_size(16)]] = std::uint64_t;

Block LoadBlock(const std::uint32_t* pixels)
{
    Block block;
    std::memcpy(&block, pixels, sizeof block);
    return block;
}

Block Difference(Block first, Block second)
{
    // The bytes are unsigned, so the smaller is taken from the larger in each lane; the other way
    // round would wrap.
    return first > second ? first - second : second - first;
}

bool IsFlat(const std::uint32_t* pixels, int width)
{
    const Block own = LoadBlock(pixels);
    const Block differences = Difference(own, LoadBlock(pixels + 1)) | Difference(own, LoadBlock(pixels + width));
    // The comparison fills a byte with ones where there is an edge, and two 64-bit halves test all
    // sixteen bytes at once. The top byte counts here but not in `Contrast`, so a difference in it
    // alone starts no step.
    const auto edges = reinterpret_cast<BlockHalves>(differences > FAINTEST_EDGE);
    return (edges[0] | edges[1]) == 0;
}

/// The largest difference in any channel.
inline int Contrast(std::uint32_t first, std::uint32_t second)
{
    const auto channel = [=](int shift) {
        return std::abs(static_cast<int>((first >> shift) & 0xFF) - static_cast<int>((second >> shift) & 0xFF));
    };
    return std::max(std::max(channel(0), channel(8)), channel(16));
}

/// Two channels at a time.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t share)
{
    constexpr std::uint32_t EVEN = 0x00FF00FF;
    const auto mix = [=](int shift) {
        return ((from >> shift) & EVEN) * (256 - share) + ((to >> shift) & EVEN) * share;
    };
    // `mix(8)` has its channels shifted down by 8 and multiplied by up to 256, so they are already
    // back in place. From 100 to 200 with a share of 64, a channel becomes (100 * 192 + 200 * 64)
    // >> 8 = 125.
    return ((mix(0) >> 8) & EVEN) | (mix(8) & ~EVEN);
}

} // namespace

void EdgeTracer::SmoothRows(std::span<std::uint32_t> pixels, int width, int firstRow, int endRow)
{
    _pixels = pixels.data();
    _blends.clear();
    _tracedTo.assign(static_cast<std::size_t>(width), 0);
    for (int y = firstRow; y < endRow; ++y)
        ScanRow(y, width, endRow);

    for (const Blend& blend : _blends)
    {
        std::uint32_t& pixel = pixels[static_cast<std::size_t>(blend.pixel)];
        pixel = Mix(pixel, blend.color, blend.share);
    }
}

void EdgeTracer::ScanRow(int y, int width, int endRow)
{
    int rowTracedTo = 0;
    // Starts at 1 because `TurnBefore` looks one pixel back, and stops early because `IsFlat`
    // reads one pixel past the block.
    for (int block = 1; block + BLOCK_PIXELS < width; block += BLOCK_PIXELS)
    {
        if (IsFlat(&_pixels[y * width + block], width))
            continue;
        for (int x = block; x < block + BLOCK_PIXELS; ++x)
        {
            int& columnTracedTo = _tracedTo[static_cast<std::size_t>(x)];
            // A step of length 5 found at 3 makes 8 the next start; a length of 0 lets the next
            // pixel try.
            if (x >= rowTracedTo)
                rowTracedTo = x + Trace({y * width + x, 1, width, width - 1 - x});
            if (y >= columnTracedTo)
                columnTracedTo = y + Trace({y * width + x, width, 1, endRow - y});
        }
    }
}

int EdgeTracer::Trace(const Border& border)
{
    const int contrast = Contrast(At(border.start), At(border.start + border.across));
    if (contrast <= FAINTEST_EDGE)
        return 0;

    int length = 1;
    int next = border.start + border.along;
    Turn last = TurnBefore(next, border, contrast);
    while (last == Turn::None && length < border.room && Contrast(At(next), At(next + border.across)) > FAINTEST_EDGE)
    {
        ++length;
        next += border.along;
        last = TurnBefore(next, border, contrast);
    }
    BlendHalf(border.start, border.along, border.across, length, TurnBefore(border.start, border, contrast));
    BlendHalf(next - border.along, -border.along, border.across, length, last);
    return length;
}

EdgeTracer::Turn EdgeTracer::TurnBefore(int pixel, const Border& border, int contrast) const
{
    // Doubling avoids a fraction: with a contrast of 40, a difference of 21 crosses and one of 20
    // doesn't.
    const auto crosses = [&](int place) { return 2 * Contrast(At(place - border.along), At(place)) > contrast; };
    if (crosses(pixel + border.across))
        return crosses(pixel) ? Turn::Both : Turn::Far;
    return crosses(pixel) ? Turn::Near : Turn::None;
}

void EdgeTracer::BlendHalf(int pixel, int inward, int across, int length, Turn turn)
{
    if (turn != Turn::Near && turn != Turn::Far)
        return;

    // The line cuts half a pixel deep at the end of the step, and meets the border at its middle.
    const int cut = turn == Turn::Near ? 0 : across;
    for (int halvesLeft = length; halvesLeft > 0; halvesLeft -= 2, pixel += inward)
    {
        // A length of 4 gives shares of 96 and 32 from its end inwards. At a length of 3 they are
        // 85 and 10, and the middle pixel is reached from both ends.
        const int share = halvesLeft > 1 ? 128 * (halvesLeft - 1) / length : 32 / length;
        _blends.push_back({pixel + cut, At(pixel + across - cut), static_cast<std::uint32_t>(share)});
    }
}

} // namespace landlux
