#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace landlux
{

namespace
{

/// Clear pixels round each glyph, so that one drawn smaller takes nothing from its neighbours.
constexpr int PADDING = 2;

/// Shelves come in multiples of this height, so that glyphs of about one size share them.
constexpr int SHELF_STEP = 8;

} // namespace

std::optional<Vec2> GlyphAtlas::Add(const Bitmap& glyph)
{
    const int width = glyph.width + 2 * PADDING;
    Shelf* shelf = ShelfFor(width, glyph.height + 2 * PADDING);
    if (!shelf)
        return std::nullopt;

    const int left = shelf->used + PADDING;
    const int top = shelf->top + PADDING;
    for (std::ptrdiff_t row = 0; row < glyph.height; ++row)
        std::copy_n(glyph.pixels.begin() + row * glyph.width, glyph.width,
                    _bitmap.pixels.begin() + (top + row) * SIDE + left);
    shelf->used += width;
    ++_revision;
    return Vec2(left, top);
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height)
{
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves)
    {
        if (shelf.height == height && shelf.used + width <= SIDE)
            return &shelf;
    }

    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > SIDE || width > SIDE)
        return nullptr;
    return &_shelves.emplace_back(Shelf{top, height, 0});
}

} // namespace landlux
