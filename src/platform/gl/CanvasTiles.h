#pragma once

#include "engine/core/Ref.h"
#include "engine/render/QuadList.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <vector>

namespace landlux
{

/// Tells, from one frame's canvas to the next, which squares of the window look different. The canvas changes in a few
/// places a frame, and a software renderer pays dearly for every textured pixel, so only those are painted again.
class CanvasTiles
{
public:
    /// In pixels.
    static constexpr int TILE = 32;

    /// Compares the canvas with the one of the last call. A new size, or a texture gone, counts as a change everywhere.
    void Update(const QuadList& canvas, glm::ivec2 size);

    /// Where the canvas differs from the last; they don't overlap.
    const std::vector<Rect>& Changed() const { return _changed; }

    /// Where the canvas paints anything; they don't overlap.
    const std::vector<Rect>& Painted() const { return _painted; }

    /// Round the quad, cut to `clip` where there is one.
    static Rect Extent(const Quad& quad, const std::optional<Vec4>& clip = std::nullopt);

private:
    struct Tile
    {
        std::uint64_t hash;
        bool isPainted;
    };

    std::size_t TileAt(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_tiles.x) + static_cast<std::size_t>(x);
    }

    /// Calls `visit(tile)` for every tile that a quad may touch.
    void ForEachTileUnder(const Quad& quad, const QuadStyle& style, auto visit) const;

    /// Rows of neighbouring tiles that pass, and those below each other that span the same columns, as one rectangle.
    std::vector<Rect> Merge(auto passes) const;

    glm::ivec2 _size{0};
    glm::ivec2 _tiles{0};
    std::vector<Tile> _now;
    std::vector<Tile> _before;
    std::vector<Ref<const Texture>> _textures;
    std::vector<Rect> _changed;
    std::vector<Rect> _painted;
};

} // namespace landlux
