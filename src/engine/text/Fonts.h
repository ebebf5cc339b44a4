#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/text/FontWeight.h"

#include <compare>
#include <map>
#include <memory>
#include <vector>

namespace landlux
{

class FontFace;
class GlyphAtlas;
class Texture;

/// One way of drawing a character. The lengths are in 64ths of a pixel.
struct GlyphKey
{
    char32_t code = 0;
    FontWeight weight = FontWeight::Bold;
    int size = 0;
    int outline = 0;

    /// How far right of a whole pixel the pen stands.
    int shift = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph
{
    /// Null for a blank.
    const Texture* texture = nullptr;

    /// The bottom left corner and the extent, in pixels from the pen.
    Vec2 offset{0};
    Vec2 size{0};
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
};

/// Quicksand, and WenQuanYi Micro Hei for what it lacks. A file is opened when it is first needed, and one that can't
/// be is a warning.
class Fonts : public Service<Fonts>
{
public:
    Fonts();
    ~Fonts();

    /// As a share of the font size.
    float Advance(char32_t code, FontWeight weight);
    const Glyph& Render(const GlyphKey& key);

    /// Once a drawn frame: starts afresh when sizes that are no longer used have piled up, as after resizing the
    /// window. The textures handed out so far last until the next call.
    void Tidy();

private:
    FontFace& Face(std::size_t index);
    FontFace& FaceWith(char32_t code, FontWeight weight);
    Glyph Pack(const GlyphKey& key);

    std::array<std::unique_ptr<FontFace>, 3> _faces;
    std::map<GlyphKey, Glyph> _glyphs;
    std::vector<std::unique_ptr<GlyphAtlas>> _atlases;
    std::vector<std::unique_ptr<GlyphAtlas>> _retired;
};

} // namespace landlux
