/*
 * Answers whether a font has a character and how wide it is, and draws it as a coverage bitmap.
 * `Draw` loads the outline, widens it if asked, renders it and copies the pixels out before
 * FreeType's glyph is released. Each query tests `_face` first and gives an empty answer without
 * one.
 */
#include "engine/text/FontFace.h"

#include "engine/core/Log.h"
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace landlux
{

namespace
{

void Widen(FT_Library library, FT_Glyph& glyph, int width)
{
    FT_Stroker stroker = nullptr;
    // On failure the glyph stays as it was and is drawn without the widening.
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    // The radius is in the outline's units, 64 to a pixel, so a width of 64 adds one pixel on each
    // side.
    FT_Stroker_Set(stroker, width, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The 0 picks the outer border. The 1 frees the old glyph when the new one replaces it, so the
    // caller still has exactly one to release.
    FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
    FT_Stroker_Done(stroker);
}

FontFace::Drawing CopyOut(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    Bitmap coverage{static_cast<int>(source.width), static_cast<int>(source.rows), 1};
    for (std::ptrdiff_t row = 0; row < coverage.height; ++row)
    {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one.
        const std::uint8_t* first = source.buffer + row * source.pitch;
        coverage.pixels.insert(coverage.pixels.end(), first, first + coverage.width);
    }
    // `top` counts up from the baseline to the top row: with a top of 10 and 13 rows, the bottom
    // edge is at -3.
    const Vec2 offset(glyph.left, glyph.top - coverage.height);
    return {std::move(coverage), offset};
}

} // namespace

FontFace::FontFace(const std::filesystem::path& file)
{
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0)
        Warn(file.string() + ": the font is missing or damaged");
}

FontFace::~FontFace()
{
    // The library closes its faces.
    FT_Done_FreeType(_library);
}

bool FontFace::Has(char32_t code) const
{
    return _face && FT_Get_Char_Index(_face, code) != 0;
}

float FontFace::Advance(char32_t code) const
{
    FT_Fixed advance = 0;
    if (!_face || FT_Get_Advance(_face, FT_Get_Char_Index(_face, code), FT_LOAD_NO_SCALE, &advance) != 0)
        return 0;
    // Unscaled advances are in font units: 600 at 1000 units per em gives 0.6.
    return static_cast<float>(advance) / static_cast<float>(_face->units_per_EM);
}

FontFace::Drawing FontFace::Draw(const GlyphKey& key)
{
    // Light hinting moves edges up and down only, so the letters keep the widths that the layout counts on.
    constexpr FT_Int32 FLAGS = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
    FT_Glyph glyph = nullptr;
    // Zero resolutions mean 72 dpi, where a point is a pixel, and sizes count in 64ths: 1280 gives
    // 20 pixels per em.
    if (!_face || FT_Set_Char_Size(_face, 0, key.size, 0, 0) != 0 || FT_Load_Char(_face, key.code, FLAGS) != 0 ||
        FT_Get_Glyph(_face->glyph, &glyph) != 0)
        return {};

    if (key.outline > 0)
        Widen(_library, glyph, key.outline);
    // Also in 64ths of a pixel: 32 draws the glyph half a pixel further right.
    FT_Vector shift{key.shift, 0};
    Drawing drawing;
    // On success the bitmap replaces the outline glyph and frees it; on failure the outline
    // remains. Either way `glyph` holds one object for `FT_Done_Glyph`.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, 1) == 0)
        drawing = CopyOut(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return drawing;
}

} // namespace landlux
