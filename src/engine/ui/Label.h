#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Rect.h"

#include <optional>
#include <string>

namespace landlux
{

class Painter;

enum class TextAlignment
{
    Left,
    Center,
    Right
};

enum class VerticalAlignment
{
    Top,
    Middle,
    Bottom
};

constexpr auto EnumNames(TextAlignment)
{
    return std::array{"left", "center", "right"};
}

constexpr auto EnumNames(VerticalAlignment)
{
    return std::array{"top", "middle", "bottom"};
}

/// UTF-8 text in its object's rectangle, with the tags `<#RRGGBB>`, `<#RRGGBBAA>`, `</color>`, `<size=N>`, `</size>`
/// and `<sprite="TMPIcons" index=3>`. Outside a canvas it stands in the world, aligned on its object's origin and read
/// from -z, and its size is in the object's own units.
///
/// - "text"; "size" (32; a line is 1.25 times that high); "color"; "weight": "bold" (default) or "medium".
/// - "align": "left", "center" (default), "right". "valign": "top", "middle" (default), "bottom".
/// - "wrap": false keeps long lines whole. "lineSpacing": a factor.
/// - "minSize": text that overflows shrinks, down to this size. To grow instead, give the `RectTransform` a "fit".
/// - "outline": its width, and "shadow": an [x, y] offset, both in "edgeColor".
/// - "faceCamera": true turns a label in the world to the camera.
class Label : public Component
{
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// The alpha also fades tagged colours, sprites and the edge.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool FacesCamera() const { return _faceCamera; }

    /// What the text takes at its full size, wrapped to `width`.
    Vec2 PreferredSize(float width = TextLayout::UNLIMITED) const;

    void Read(Fields& fields) override;
    void Draw(const Painter& painter, const Rect& rect) const;

private:
    struct Arrangement
    {
        Vec2 room;
        TextLayout layout;
    };

    const TextLayout& ArrangedIn(Vec2 room) const;
    TextLayout ShrunkInto(Vec2 room) const;
    float GlyphDensity(const Painter& painter) const;

    std::string _text;
    TextStyle _style;
    Color _color;
    TextAlignment _alignment = TextAlignment::Center;
    VerticalAlignment _verticalAlignment = VerticalAlignment::Middle;
    std::optional<float> _minSize;
    float _outline = 0;
    Vec2 _shadow{0};
    Color _edgeColor{0, 0, 0, 0.6F};
    bool _wrap = true;
    bool _faceCamera = false;

    /// The latest few, since a list measures a label in one room and draws it in another.
    mutable std::vector<Arrangement> _arrangements;
    mutable float _lastDrawnScale = 0;
};

} // namespace landlux
