#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <optional>

namespace landlux
{

/// A square of coverage that glyphs are packed into, shelf by shelf.
class GlyphAtlas : public Texture
{
public:
    static constexpr int SIDE = 1024;

    /// The top left corner at which the glyph now stands, in pixels; none when there is no room left for it.
    std::optional<Vec2> Add(const Bitmap& glyph);

    Bitmap ReadPixels() const override { return _bitmap; }
    unsigned Revision() const override { return _revision; }

private:
    struct Shelf
    {
        int top;
        int height;
        int used;
    };

    Shelf* ShelfFor(int width, int height);

    Bitmap _bitmap{SIDE, SIDE, 1, std::vector<std::uint8_t>(std::size_t{SIDE} * SIDE)};
    std::vector<Shelf> _shelves;
    unsigned _revision = 0;
};

} // namespace landlux
