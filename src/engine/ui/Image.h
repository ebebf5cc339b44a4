#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace landlux
{

class Painter;

/// A picture or a plain colour over its object's rectangle.
///
/// - "sprite": such as "Textures/UI/Icons/Bag.png". "color": the tint, or the colour without a sprite.
/// - "aspect": "stretch" (default); "fit" shows the whole picture; "cover" crops it. The last two draw nothing until
///   they have a sprite.
/// - "corner": nine-slices the sprite, whose quarters become corners of this size (at most half the shorter side), so
///   that Shapes/Round.png makes any rounded rectangle or disc. The middle is the plain colour.
/// - "round": cuts the corners of a picture that is not sliced to this radius.
/// - "lip": the height of a darker lower edge of a sliced shape. "shadow": the width of a soft shadow round
/// it.
/// - "fill": the share that is shown, from the left.
/// - "blocksPresses": true keeps presses from what lies behind, even when the colour is clear.
class Image : public Component
{
public:
    enum class Aspect
    {
        Stretch,
        Fit,
        Cover
    };

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Held within 0 and 1.
    float Fill() const { return _fill; }
    void SetFill(float fill);

    bool BlocksPresses() const { return _blocksPresses && IsEnabled(); }

    void Read(Fields& fields) override;
    void Draw(const Painter& painter, const Rect& rect) const;

private:
    void DrawSliced(const Painter& painter, const Rect& rect) const;
    void DrawWhole(const Painter& painter, const Rect& rect) const;

    SpritePtr _sprite;
    Color _color;
    Aspect _aspect = Aspect::Stretch;
    float _corner = 0;
    float _round = 0;
    float _lip = 0;
    float _shadow = 0;
    float _fill = 1;
    bool _blocksPresses = false;
};

constexpr auto EnumNames(Image::Aspect)
{
    return std::array{"stretch", "fit", "cover"};
}

} // namespace landlux
