#pragma once

#include "engine/core/Math.h"

#include <array>

namespace landlux
{

/// From the bottom left corner to the top right.
struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;

    /// (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    /// `edges` are left, top, right and bottom.
    Rect Inset(Vec4 edges) const;
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// The upright rectangle round this one's corners once they are transformed.
    Rect Transformed(const Mat4& matrix) const;
};

enum class Direction
{
    Horizontal,
    Vertical
};

constexpr auto EnumNames(Direction)
{
    return std::array{"horizontal", "vertical"};
}

/// The index of the direction's component in a vector.
constexpr int AxisOf(Direction direction)
{
    return direction == Direction::Horizontal ? 0 : 1;
}

} // namespace landlux
