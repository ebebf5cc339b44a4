/*
 * Rectangle arithmetic with y growing upwards, from a half-open point test to the upright box
 * round a transformed rectangle.
 */
#include "engine/ui/Rect.h"

namespace landlux
{

bool Rect::Contains(Vec2 point) const
{
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Inset(Vec4 edges) const
{
    return {min + Vec2(edges.x, edges.w), max - Vec2(edges.z, edges.y)};
}

Rect Rect::Transformed(const Mat4& matrix) const
{
    const Vec2 centre = Vec2(matrix[0]) * Centre().x + Vec2(matrix[1]) * Centre().y + Vec2(matrix[3]);
    // Without the absolute values, a rotated or mirrored side would shrink the reach instead of
    // adding to it.
    const Vec2 reach = (glm::abs(Vec2(matrix[0]) * Size().x) + glm::abs(Vec2(matrix[1]) * Size().y)) / 2.0F;
    return {centre - reach, centre + reach};
}

} // namespace landlux
