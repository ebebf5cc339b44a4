#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace landlux
{

/// Takes each stair-step in a picture for a piece of a slanting line, and gives the pixels along it the share of their
/// neighbour's colour that such a line would cover.
class EdgeTracer
{
public:
    /// Touches those rows, and one more on either side.
    void SmoothRows(std::span<std::uint32_t> pixels, int width, int firstRow, int endRow);

private:
    /// The border between two neighbouring rows, or columns, from one pixel onwards. All but `room` are indices and
    /// differences of indices.
    struct Border
    {
        int start;
        int along;
        int across;

        /// How far it may be followed, in pixels.
        int room;
    };

    /// Where an edge goes at the end of a step. `Near` is the side of the border's own pixels.
    enum class Turn
    {
        None,
        Near,
        Far,
        Both
    };

    struct Blend
    {
        int pixel;
        std::uint32_t color;

        /// Out of 256.
        std::uint32_t share;
    };

    void ScanRow(int y, int width, int endRow);

    /// Follows the step that begins at the border's start, and gives its length; 0 where there is no edge.
    int Trace(const Border& border);

    /// Edges much fainter than `contrast` don't count.
    Turn TurnBefore(int pixel, const Border& border, int contrast) const;

    /// Blends the half of a step that lies next to its end at `pixel`; `inward` leads from there to its middle.
    void BlendHalf(int pixel, int inward, int across, int length, Turn turn);

    std::uint32_t At(int pixel) const { return _pixels[pixel]; }

    const std::uint32_t* _pixels = nullptr;
    std::vector<Blend> _blends;

    /// For each column, the row down to which its border has been followed.
    std::vector<int> _tracedTo;
};

} // namespace landlux
