/*
 * Draws a sprite or a plain colour into a rectangle in one of two ways. With a corner it is cut
 * into slices, whose rim takes the sprite and whose middle is flat colour, over an optional darker
 * lip. Without one the sprite is drawn whole, placed by its aspect and perhaps rounded. A partial
 * fill narrows the sliced shape, which keeps its corners, but crops the whole picture.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RoundedRect.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr float SHADOW_OPACITY = 0.35F;
constexpr Color LIP_SHADE{0.72F, 0.66F, 0.68F};

/// Where the slices meet in the sprite: all that lies between the corners is stretched from its centre lines.
constexpr std::array<float, 4> SPRITE_CUTS{0, 0.5F, 0.5F, 1};

/// The slices round the middle, in the lowest `rows` of the three.
void AddRim(const Painter& painter, const Rect& rect, float corner, Color color, const Sprite* sprite, std::size_t rows)
{
    const std::array cuts{rect.min, rect.min + corner, rect.max - corner, rect.max};
    for (std::size_t row = 0; row < rows; ++row)
    {
        for (std::size_t column = 0; column < 3; ++column)
        {
            if (row == 1 && column == 1)
                continue;
            // Rows count upwards but the sprite's v downwards, so row 0 takes v from 0.5 to 1. The
            // middle row has 0.5 at both ends and stretches a single line.
            painter.Add({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}}, color,
                        {sprite,
                         {SPRITE_CUTS[column], 1 - SPRITE_CUTS[row + 1]},
                         {SPRITE_CUTS[column + 1], 1 - SPRITE_CUTS[row]}});
        }
    }
}

} // namespace

void Image::SetFill(float fill)
{
    // Written as a comparison so that NaN becomes 0 as well.
    _fill = fill > 0 ? std::min(fill, 1.0F) : 0;
}

void Image::Read(Fields& fields)
{
    fields.Read("sprite", _sprite);
    fields.Read("color", _color);
    fields.Read("aspect", _aspect);
    fields.Read("corner", _corner);
    fields.Read("round", _round);
    fields.Read("lip", _lip);
    fields.Read("shadow", _shadow);
    fields.Read("fill", _fill);
    fields.Read("blocksPresses", _blocksPresses);
    SetFill(_fill);
}

void Image::Draw(const Painter& painter, const Rect& rect) const
{
    // The other aspects need the sprite's size, so `DrawWhole` relies on this check before it
    // follows the pointer. A stretched image without a sprite is plain colour.
    const bool awaitsSprite = !_sprite && _aspect != Aspect::Stretch;
    if (awaitsSprite || _color.a <= 0 || rect.IsEmpty() || !painter.Sees(rect.Inset(Vec4(-_shadow))))
        return;

    if (_shadow > 0)
        RoundedRect{rect, std::max(_corner, _round)}.CastShadow(painter, _shadow, SHADOW_OPACITY * _color.a);
    if (_corner > 0)
        DrawSliced(painter, {rect.min, rect.At({_fill, 1})});
    else
        DrawWhole(painter, rect);
}

void Image::DrawSliced(const Painter& painter, const Rect& rect) const
{
    const Rect face = rect.Inset({0, 0, 0, _lip});
    // Opposite corners must not overlap: a face of 100 by 30 cuts a corner of 20 down to 15.
    const float corner = std::min({_corner, face.Size().x / 2, face.Size().y / 2});
    if (_lip > 0)
    {
        // Only as far up as the face's corners leave it in sight.
        const Rect lip{rect.min, {rect.max.x, face.min.y + 2 * corner}};
        // Comes before the face, which is drawn over its upper part. With the bottom at 0, a lip
        // of 8 and a corner of 20, the two rows end at 28, just where the face's lower corners do.
        AddRim(painter, lip, corner, _color * LIP_SHADE, _sprite.get(), 2);
    }
    AddRim(painter, face, corner, _color, _sprite.get(), 3);

    // Most of a card's pixels lie here, and without a GPU they are much cheaper without a texture.
    painter.Add(face.Inset(Vec4(corner)), _color, {});
}

void Image::DrawWhole(const Painter& painter, const Rect& rect) const
{
    Rect picture = rect;
    if (_aspect != Aspect::Stretch)
    {
        const Vec2 ratio = rect.Size() / _sprite->Size();
        // A sprite of 100 by 50 in a square of 200 has the ratios 2 and 4: `Fit` makes it 200 by
        // 100, the other aspect 400 by 200, which overhangs.
        const float scale = _aspect == Aspect::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        const Vec2 reach = _sprite->Size() * scale / 2.0F;
        picture = {rect.Centre() - reach, rect.Centre() + reach};
    }

    Rect shown = picture.Intersection(rect);
    shown.max = shown.At({_fill, 1});
    // Finds the visible part as shares of the picture: one 400 wide, centred in 200, shows from
    // 0.25 to 0.75, and with a fill of one half only to 0.5.
    const Vec2 from = (shown.min - picture.min) / picture.Size();
    const Vec2 to = (shown.max - picture.min) / picture.Size();
    const Painter::Patch patch{_sprite.get(), {from.x, 1 - to.y}, {to.x, 1 - from.y}};
    if (_round > 0)
        RoundedRect{shown, _round}.Fill(painter, _color, patch);
    else
        painter.Add(shown, _color, patch);
}

} // namespace landlux
