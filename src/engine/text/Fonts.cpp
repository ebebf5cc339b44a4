/*
 * Draws characters on first request, packs them into atlases and caches the resulting glyphs by
 * key. Font files are opened when first needed. `Tidy` bounds the number of atlases by starting
 * afresh; retired ones live until its next call, so that glyphs copied out earlier still point at
 * an existing atlas.
 */
#include "engine/text/Fonts.h"

#include "engine/assets/AssetLoader.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

namespace landlux
{

namespace
{

/// The weights in their order, then the fallback.
constexpr std::array FILES{"Quicksand-Bold.ttf", "Quicksand-Medium.ttf", "wqy-microhei.ttc"};
constexpr std::size_t FALLBACK = FILES.size() - 1;
constexpr std::size_t MOST_ATLASES = 8;

} // namespace

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t code, FontWeight weight)
{
    return FaceWith(code, weight).Advance(code);
}

const Glyph& Fonts::Render(const GlyphKey& key)
{
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew)
        entry->second = Pack(key);
    return entry->second;
}

void Fonts::Tidy()
{
    _retired.clear();
    // Eight atlases may stay; the ninth retires them all.
    if (_atlases.size() <= MOST_ATLASES)
        return;
    _retired.swap(_atlases);
    // The cached glyphs point into the retired atlases, so they must go too and be drawn again on
    // demand.
    _glyphs.clear();
}

FontFace& Fonts::Face(std::size_t index)
{
    std::unique_ptr<FontFace>& face = _faces.at(index);
    if (!face)
    {
        const std::string address = std::string(AssetLoader::ADDRESS_PREFIX) + "Fonts/" + FILES.at(index);
        face = std::make_unique<FontFace>(AssetLoader::Get().PathOf(address));
    }
    return *face;
}

FontFace& Fonts::FaceWith(char32_t code, FontWeight weight)
{
    FontFace& preferred = Face(static_cast<std::size_t>(weight));
    // The fallback is used without being asked whether it has the character.
    return preferred.Has(code) ? preferred : Face(FALLBACK);
}

Glyph Fonts::Pack(const GlyphKey& key)
{
    const FontFace::Drawing drawing = FaceWith(key.code, key.weight).Draw(key);
    // A blank such as a space takes no room in an atlas, and `Render` caches the empty glyph like
    // the others.
    if (drawing.coverage.pixels.empty())
        return {};

    // Only the newest atlas is tried; earlier ones are not searched for leftover room.
    std::optional<Vec2> corner = _atlases.empty() ? std::nullopt : _atlases.back()->Add(drawing.coverage);
    if (!corner)
        corner = _atlases.emplace_back(std::make_unique<GlyphAtlas>())->Add(drawing.coverage);
    // Even an empty atlas refused the drawing, so the glyph stays blank.
    if (!corner)
        return {};

    // Half a clear pixel all round keeps the edges smooth when the glyph is drawn between pixels or scaled.
    constexpr float RIM = 0.5F;
    constexpr auto SIDE = static_cast<float>(GlyphAtlas::SIDE);
    const Vec2 size = Vec2(drawing.coverage.width, drawing.coverage.height) + 2 * RIM;
    const Vec2 topLeft = *corner - RIM;
    // A drawing of 10 by 12 pixels at corner (4, 4) becomes 11 by 13, from (3.5, 3.5) to (14.5,
    // 16.5), and dividing by the side turns these into texture coordinates.
    return {_atlases.back().get(), drawing.offset - RIM, size, topLeft / SIDE, (topLeft + size) / SIDE};
}

} // namespace landlux
