#include "engine/ui/Label.h"

#include "engine/assets/Fields.h"
#include "engine/text/Fonts.h"
#include "engine/text/SpriteSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace landlux
{

namespace
{

constexpr std::size_t KEPT_ARRANGEMENTS = 3;

/// Of the full size, at each try.
constexpr float SHRINK_STEP = 0.04F;

/// The share of the font size by which text may stand out of its rectangle: that much of a line is blank.
constexpr float BLANK_LEADING = 0.2F;

/// How far below the baseline a sprite begins, as a share of the font size, which is also its side.
constexpr float SPRITE_DROP = 0.15F;

// Font sizes in pixels.
constexpr float WORLD_GLYPH_SIZE = 64;
constexpr float LARGEST_GLYPH_SIZE = 256;

/// Smaller text would look unevenly spaced if its letters stood on whole pixels.
constexpr float FINE_SPACING_BELOW = 32;
constexpr float FINE_POSITIONS = 3;

int InSixtyFourths(float pixels)
{
    return static_cast<int>(std::lround(pixels * 64));
}

/// One coat of a label: its shadow, its outline or its face.
struct Coat
{
    Color color;
    float outline = 0;
    Vec2 offset{0};
    bool isFace = false;
};

class Pen
{
public:
    /// `density` is the glyphs' pixels to a unit.
    Pen(const Painter& painter, FontWeight weight, float density)
        : _painter(painter), _weight(weight), _density(density),
          _onPixels(!painter.IsInWorld() && painter.Matrix()[0].x == density && painter.Matrix()[1].y == density)
    {
    }

    void Write(const TextLayout::Line& line, Vec2 start, const Coat& coat) const
    {
        for (const TextLayout::Item& item : line.items)
        {
            const Vec2 at = start + coat.offset + Vec2(item.x, 0);
            if (!item.symbol.sprite)
                WriteGlyph(item, at, coat);
            else if (coat.isFace)
                WriteSprite(*item.symbol.sprite, at + Vec2((item.advance - item.size) / 2, 0), item.size, coat.color.a);
        }
    }

private:
    void WriteGlyph(const TextLayout::Item& item, Vec2 at, const Coat& coat) const
    {
        const float density = std::min(_density, LARGEST_GLYPH_SIZE / item.size);
        GlyphKey key{item.symbol.code, _weight, InSixtyFourths(item.size * density),
                     InSixtyFourths(coat.outline * density)};
        if (_onPixels)
        {
            const float positions = item.size * density < FINE_SPACING_BELOW ? FINE_POSITIONS : 1;
            const Vec2 exact = at * _density + Vec2(_painter.Matrix()[3]);
            const float x = std::round(exact.x * positions) / positions;
            key.shift = InSixtyFourths(x - std::floor(x));
            at += (Vec2(std::floor(x), std::round(exact.y)) - exact) / _density;
        }

        Color color = coat.color;
        if (coat.isFace && item.symbol.color)
            color = item.symbol.color->WithAlpha(item.symbol.color->a * coat.color.a);
        const Glyph& glyph = Fonts::Get().Render(key);
        const Vec2 corner = at + glyph.offset / density;
        _painter.Add({corner, corner + glyph.size / density}, color,
                     {glyph.texture, glyph.uvTopLeft, glyph.uvBottomRight, QuadShading::Glyph});
    }

    void WriteSprite(const InlineSprite& name, Vec2 at, float side, float alpha) const
    {
        const Vec2 corner = at - Vec2(0, side * SPRITE_DROP);
        if (const SpritePtr sprite = SpriteSet::Find(name))
            _painter.Add({corner, corner + side}, Color().WithAlpha(alpha), {sprite.get()});
    }

    const Painter& _painter;
    FontWeight _weight;
    float _density;
    bool _onPixels;
};

/// Both alignments run start, middle, end.
template <typename Alignment>
float ShareOfSpareRoom(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

void Label::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    _arrangements.clear();
}

Vec2 Label::PreferredSize(float width) const
{
    return ArrangedIn({width, TextLayout::UNLIMITED}).Size();
}

void Label::Read(Fields& fields)
{
    fields.Read("text", _text);
    fields.Read("size", _style.size);
    fields.Read("color", _color);
    fields.Read("weight", _style.weight);
    fields.Read("align", _alignment);
    fields.Read("valign", _verticalAlignment);
    fields.Read("wrap", _wrap);
    fields.Read("lineSpacing", _style.lineSpacing);
    fields.Read("minSize", _minSize);
    fields.Read("outline", _outline);
    fields.Read("shadow", _shadow);
    fields.Read("edgeColor", _edgeColor);
    fields.Read("faceCamera", _faceCamera);
    if (_style.size <= 0 || _minSize.value_or(_style.size) <= 0)
        fields.Fail("a font size must be above 0");
}

void Label::Draw(const Painter& painter, const Rect& rect) const
{
    if (_text.empty() || _color.a <= 0)
        return;

    const TextLayout& layout = ArrangedIn(rect.Size());
    const Pen pen(painter, _style.weight, GlyphDensity(painter));
    const float top = rect.max.y - (rect.Size().y - layout.Size().y) * ShareOfSpareRoom(_verticalAlignment);
    const auto apply = [&](const Coat& coat) {
        for (const TextLayout::Line& line : layout.Lines())
        {
            const Vec2 start(rect.min.x + (rect.Size().x - line.width) * ShareOfSpareRoom(_alignment),
                             top - line.baseline);
            if (painter.Sees(Rect{start, start + Vec2(line.width, 0)}.Inset(Vec4(-2 * _style.size))))
                pen.Write(line, start, coat);
        }
    };

    const Color edge = _edgeColor.WithAlpha(_edgeColor.a * _color.a);
    if (_shadow != Vec2(0))
        apply({edge, _outline, _shadow});
    if (_outline > 0)
        apply({edge, _outline});
    apply({.color = _color, .isFace = true});
}

const TextLayout& Label::ArrangedIn(Vec2 room) const
{
    // Whole units, or the rounding errors of a moving list would have it arranged afresh in every frame.
    room = room.x > 0 ? glm::round(room) : Vec2(TextLayout::UNLIMITED);
    if (const auto known = std::ranges::find(_arrangements, room, &Arrangement::room); known != _arrangements.end())
        return known->layout;

    if (_arrangements.size() == KEPT_ARRANGEMENTS)
        _arrangements.erase(_arrangements.begin());
    return _arrangements.emplace_back(Arrangement{room, ShrunkInto(room)}).layout;
}

TextLayout Label::ShrunkInto(Vec2 room) const
{
    const std::vector<Symbol> symbols = ParseRichText(_text);
    const float least = _minSize && room.y != TextLayout::UNLIMITED ? *_minSize / _style.size : 1;
    const Vec2 limit = room + Vec2(TextLayout::TOLERANCE, _style.size * BLANK_LEADING);
    float width = TextLayout::UNLIMITED;
    if (_wrap)
        width = room.x;

    float scale = 1;
    while (true)
    {
        TextLayout layout(symbols, _style, width, scale);
        if (scale <= least || (layout.Size().x <= limit.x && layout.Size().y <= limit.y && !layout.SplitsAWord()))
            return layout;
        scale = std::max(least, scale - SHRINK_STEP);
    }
}

float Label::GlyphDensity(const Painter& painter) const
{
    if (painter.IsInWorld())
        return WORLD_GLYPH_SIZE / _style.size;

    // At rest the glyphs are made for the very pixels that they cover. While the scale changes, those of the usual
    // scale are stretched, so that a tween makes no new ones.
    const float scale = painter.Scale();
    return scale == std::exchange(_lastDrawnScale, scale) ? scale : Canvas::PixelsPerUnit();
}

} // namespace landlux
