#pragma once

#include "engine/ui/Layout.h"

namespace landlux
{

/// One column or row of children, each of its own "size" and "fit": a line of text with "fit": "height" is as high as
/// it wraps. Besides the fields of `Layout`:
///
/// - "direction": "vertical" (default) or "horizontal". "spacing": a number.
/// - "stretch": true makes the children as wide as the column, or as high as the row.
class ListLayout : public Layout
{
public:
    void Read(Fields& fields) override;

private:
    Vec2 Measure(Vec2 room) const override;
    std::vector<Rect> Place(const Rect& room) const override;
    std::vector<Vec2> MemberSizes(Vec2 room) const;
    Vec2 Total(const std::vector<Vec2>& sizes) const;

    Direction _direction = Direction::Vertical;
    float _spacing = 0;
    bool _stretch = false;
};

} // namespace landlux
