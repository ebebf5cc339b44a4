/*
 * Wraps the shared padding and alignment round the `Measure` and `Place` of a derived class, which
 * so see only the room inside the padding. `Arrange` pairs with `Members` by index, so a `Place`
 * must return one rectangle for each member in that same order.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/RectTransform.h"

namespace landlux
{

Vec2 Layout::PreferredSize(Vec2 size) const
{
    const Vec2 padding(_padding.x + _padding.z, _padding.y + _padding.w);
    return Measure(size - padding) + padding;
}

std::vector<Rect> Layout::Arrange(const Rect& rect) const
{
    return Place(rect.Inset(_padding));
}

std::vector<const RectTransform*> Layout::Members() const
{
    std::vector<const RectTransform*> members;
    for (int i = 0; i < Object().ChildCount(); ++i)
    {
        const SceneObject& child = Object().Child(i);
        const auto* transform = child.IsActive() ? child.Get<RectTransform>() : nullptr;
        if (transform && !transform->IgnoresLayout())
            members.push_back(transform);
    }
    return members;
}

void Layout::Read(Fields& fields)
{
    fields.Read("padding", _padding);
    Anchor alignment = Anchor::TopLeft;
    fields.Read("align", alignment);
    _alignment = FractionsOf(alignment).Centre();
}

Rect Layout::Aligned(Vec2 size, const Rect& room) const
{
    // With the fractions (0, 1), a size of 20 by 10 in a room of 100 by 50 from (0, 0) gets the
    // corner (0, 40), which is the top left since y points up.
    const Vec2 corner = room.min + (room.Size() - size) * _alignment;
    return {corner, corner + size};
}

} // namespace landlux
