/*
 * Finds what changed on the canvas by comparing hashes, one for each tile. `Update` mixes the hash
 * of each quad into the tiles under it, in painting order, and compares the result with that of
 * the call before. Tiles that differ, and tiles that are painted, are each merged into rectangles.
 * `_now` and `_before` swap roles at the end of each call.
 */
#include "platform/gl/CanvasTiles.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace landlux
{

namespace
{

constexpr std::uint64_t HASH_START = 0xCBF29CE484222325;
constexpr std::uint64_t HASH_FACTOR = 0x100000001B3;

void Mix(std::uint64_t& hash, std::uint64_t value)
{
    // Multiplying carries bits only upwards, so the shift brings the high ones back down. The
    // result depends on order, so quads that swap places change the tile.
    hash = (hash ^ value) * HASH_FACTOR;
    hash ^= hash >> 29;
}

void MixBytes(std::uint64_t& hash, const void* bytes, std::size_t size)
{
    std::uint32_t word = 0;
    for (std::size_t at = 0; at < size; at += sizeof word)
    {
        // A short tail replaces just the front of the word: of 6 bytes, the second word holds
        // bytes 4 and 5, then 2 and 3 again.
        std::memcpy(&word, static_cast<const char*>(bytes) + at, std::min(sizeof word, size - at));
        Mix(hash, word);
    }
}

std::uint64_t HashOf(const Quad& quad, const QuadStyle& style)
{
    std::uint64_t hash = HASH_START;
    MixBytes(hash, quad.data(), sizeof quad);
    Mix(hash, std::bit_cast<std::uintptr_t>(style.texture));
    // The address stays the same when a texture's contents change; the revision tells them apart.
    Mix(hash, style.texture ? style.texture->Revision() : 0);
    Mix(hash, static_cast<std::uint64_t>(style.shading));
    if (style.clip)
        MixBytes(hash, &*style.clip, sizeof *style.clip);
    return hash;
}

} // namespace

void CanvasTiles::Update(const QuadList& canvas, glm::ivec2 size)
{
    // Asked before the list is rebuilt. A new texture could take the address of one that is gone
    // and hash like it, hiding a change.
    const bool isTextureGone = std::ranges::any_of(_textures, [](const auto& texture) { return !texture; });
    if (size != _size || isTextureGone)
    {
        _size = size;
        // Rounds up: a height of 1080 gives 34 rows, the last 24 pixels high.
        _tiles = (size + TILE - 1) / TILE;
        // An empty `_before` makes every tile count as changed.
        _before.clear();
    }
    // The first tile of the row past the end is also the number of tiles. A tile that loses its
    // last quad falls back to the starting hash, so it differs and gets cleared.
    _now.assign(TileAt(0, _tiles.y), {HASH_START, false});
    _textures.clear();
    canvas.ForEach([&](const Quad& quad, const QuadStyle& style) {
        const std::uint64_t hash = HashOf(quad, style);
        ForEachTileUnder(quad, style, [&](std::size_t tile) {
            Mix(_now[tile].hash, hash);
            _now[tile].isPainted = true;
        });
        // Skips repeats in a row only; a texture may be listed more than once.
        if (style.texture && (_textures.empty() || _textures.back() != style.texture))
            _textures.emplace_back(style.texture);
    });

    _changed = Merge([&](std::size_t tile) { return _before.empty() || _now[tile].hash != _before[tile].hash; });
    _painted = Merge([&](std::size_t tile) { return _now[tile].isPainted; });
    // Has to follow both merges, which read `_now`.
    std::swap(_now, _before);
}

Rect CanvasTiles::Extent(const Quad& quad, const std::optional<Vec4>& clip)
{
    Rect extent{quad[0].position, quad[0].position};
    for (const QuadVertex& corner : quad)
    {
        extent.min = glm::min(extent.min, Vec2(corner.position));
        extent.max = glm::max(extent.max, Vec2(corner.position));
    }
    return clip ? extent.Intersection({{clip->x, clip->y}, {clip->z, clip->w}}) : extent;
}

void CanvasTiles::ForEachTileUnder(const Quad& quad, const QuadStyle& style, auto visit) const
{
    // A pixel is painted where its centre lies inside, so edges on a tile's border stay in the tile before it.
    const Rect extent = Extent(quad, style.clip);
    // An extent from 20 to 64 covers tiles 0 and 1. The limits leave nothing to visit for a quad
    // beyond the window.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(extent.min / float(TILE))), 0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(extent.max / float(TILE))), _tiles);
    for (int y = first.y; y < end.y; ++y)
    {
        for (int x = first.x; x < end.x; ++x)
            visit(TileAt(x, y));
    }
}

std::vector<Rect> CanvasTiles::Merge(auto passes) const
{
    std::vector<Rect> rects;
    // Indices of the rectangles that reach down to the row before. A run over the same columns
    // extends one: columns 2 to 4 in rows 0 and 1 become 64 to 160 by 0 to 64. Any other run
    // starts a new rectangle.
    std::vector<std::size_t> open;
    std::vector<std::size_t> stillOpen;
    // Cuts the last column and row at the window's edge.
    const auto pixels = [&](int x, int y) { return glm::min(Vec2(x, y) * float(TILE), Vec2(_size)); };
    for (int y = 0; y < _tiles.y; ++y)
    {
        stillOpen.clear();
        for (int x = 0; x < _tiles.x;)
        {
            if (!passes(TileAt(x, y)))
            {
                ++x;
                continue;
            }
            const int start = x;
            while (x < _tiles.x && passes(TileAt(x, y)))
                ++x;
            const Rect run{pixels(start, y), pixels(x, y + 1)};
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return rects[index].min.x == run.min.x && rects[index].max.x == run.max.x;
            });
            if (above != open.end())
            {
                rects[*above].max.y = run.max.y;
                stillOpen.push_back(*above);
            }
            else
            {
                stillOpen.push_back(rects.size());
                rects.push_back(run);
            }
        }
        std::swap(open, stillOpen);
    }
    return rects;
}

} // namespace landlux
