#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace landlux
{

class RectTransform;

/// Places its object's shown children that have a `RectTransform`, in sibling order, in place of their anchors. Their
/// local positions stay as they are and add to that. To grow with them, give its own `RectTransform` a "fit".
///
/// - "padding": [left, top, right, bottom] or one number.
/// - "align": where the children go in spare room: "top-left" (default), "top", "top-right", "left", "center",
///   "right", "bottom-left", "bottom" or "bottom-right".
class Layout : public Component
{
public:
    /// Left, top, right and bottom.
    Vec4 Padding() const { return _padding; }
    float PaddingLeft() const { return _padding.x; }

    /// The size that would hold the children, given the size that it has to start from.
    Vec2 PreferredSize(Vec2 size) const;

    /// A rectangle for each of the `Members`.
    std::vector<Rect> Arrange(const Rect& rect) const;
    std::vector<const RectTransform*> Members() const;

    void Read(Fields& fields) override;

protected:
    /// The rectangle of that size which the alignment picks in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;

private:
    virtual Vec2 Measure(Vec2 room) const = 0;
    virtual std::vector<Rect> Place(const Rect& room) const = 0;

    Vec4 _padding{0};

    /// As fractions of the spare room, from the bottom left.
    Vec2 _alignment{0, 1};
};

} // namespace landlux
