/*
 * Carries quads from a widget's space through the matrix, the visibility test and the shading into
 * the shared list. Whether `_visible` is set tells a window from the world: a painter for the
 * world has none, so it neither clips nor leaves out what is out of sight.
 */
#include "engine/ui/Painter.h"

#include "engine/core/Display.h"

namespace landlux
{

Painter Painter::ForWindow(QuadList& quads)
{
    Painter painter(quads);
    painter._visible = Rect{Vec2(0), Vec2(Display::Get().width, Display::Get().height)};
    return painter;
}

Painter Painter::ForWorld(QuadList& quads, const Mat4& toWorld)
{
    Painter painter(quads);
    painter._matrix = toWorld;
    return painter;
}

void Painter::ClipTo(const Rect& rect)
{
    if (!_visible)
        return;
    // Clips nest by intersection, so one further down can only narrow what those above it left.
    _visible = _visible->Intersection(rect.Transformed(_matrix));
    _clip = Vec4(_visible->min, _visible->max);
}

bool Painter::Sees(const Rect& rect) const
{
    return !_visible || !_visible->Intersection(rect.Transformed(_matrix)).IsEmpty();
}

void Painter::Add(const Rect& rect, Color color, const Patch& patch) const
{
    if (rect.IsEmpty() || color.a <= 0 || !Sees(rect))
        return;
    // The corners run anticlockwise from the bottom left. Positions count y upwards but patches
    // count it downwards, so the lower corners take `bottomRight.y`.
    Add({{{Vec3(rect.min, 0), {patch.topLeft.x, patch.bottomRight.y}, color},
          {Vec3(rect.max.x, rect.min.y, 0), patch.bottomRight, color},
          {Vec3(rect.max, 0), {patch.bottomRight.x, patch.topLeft.y}, color},
          {Vec3(rect.min.x, rect.max.y, 0), patch.topLeft, color}}},
        patch.texture, patch.shading);
}

// Tests neither visibility nor alpha, unlike the overload for a rectangle, and leaves both to its
// caller.
void Painter::Add(Quad quad, const Texture* texture, QuadShading shading) const
{
    for (QuadVertex& corner : quad)
    {
        corner.position = Vec3(_matrix * Vec4(corner.position, 1));
        if (!IsInWorld())
            corner.position.z = 0;
        corner.color = Shaded(corner.color);
    }
    _quads->Add({texture, shading, _clip}, quad);
}

Color Painter::Shaded(Color color) const
{
    // A blue grey, since yellow that is merely dulled looks like mud.
    constexpr Color SLATE{0.55F, 0.63F, 0.82F};
    // White, with a lightness of 1, keeps 0.15 of itself and takes 0.85 of the slate, so its red
    // becomes about 0.62.
    constexpr float KEPT_COLOUR = 0.15F;
    if (_greyedOut)
    {
        const float lightness = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
        color = Lerp(SLATE * Color{lightness, lightness, lightness, color.a}, color, KEPT_COLOUR);
    }
    return color * Color{_brightness, _brightness, _brightness};
}

} // namespace landlux
