#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <filesystem>

struct FT_FaceRec_;    // NOLINT(bugprone-reserved-identifier)
struct FT_LibraryRec_; // NOLINT(bugprone-reserved-identifier)

namespace landlux
{

struct GlyphKey;

/// One font file, read through FreeType. One that can't be opened is a warning, and has no characters.
class FontFace
{
public:
    struct Drawing
    {
        Bitmap coverage;

        /// Of the bottom left corner, in pixels from the pen.
        Vec2 offset{0};
    };

    explicit FontFace(const std::filesystem::path& file);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t code) const;

    /// As a share of the font size.
    float Advance(char32_t code) const;
    Drawing Draw(const GlyphKey& key);

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

} // namespace landlux
