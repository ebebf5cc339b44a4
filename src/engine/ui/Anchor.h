#pragma once

#include "engine/ui/Rect.h"

namespace landlux
{

/// A point, an edge or the whole of a rectangle, by name: row by row from the top, the stretched ones last.
enum class Anchor
{
    TopLeft,
    Top,
    TopRight,
    TopStretch,
    Left,
    Center,
    Right,
    MiddleStretch,
    BottomLeft,
    Bottom,
    BottomRight,
    BottomStretch,
    LeftStretch,
    CenterStretch,
    RightStretch,
    Stretch
};

constexpr auto EnumNames(Anchor)
{
    // clang-format off
    return std::array{"top-left",     "top",            "top-right",     "top-stretch",
                      "left",         "center",         "right",         "middle-stretch",
                      "bottom-left",  "bottom",         "bottom-right",  "bottom-stretch",
                      "left-stretch", "center-stretch", "right-stretch", "stretch"};
    // clang-format on
}

/// As fractions of the rectangle, from its bottom left corner.
inline Rect FractionsOf(Anchor anchor)
{
    const std::array<Vec2, 4> columns{{{0, 0}, {0.5F, 0.5F}, {1, 1}, {0, 1}}};
    const std::array<Vec2, 4> rows{{{1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 1}}};
    const auto index = static_cast<std::size_t>(anchor);
    const Vec2 across = columns[index % columns.size()];
    const Vec2 upwards = rows[index / columns.size()];
    return {{across[0], upwards[0]}, {across[1], upwards[1]}};
}

} // namespace landlux
