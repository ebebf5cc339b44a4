/*
 * Lines up the members one after another along one axis, a row from the left and a column from the
 * top down. Measuring and placing both go through `MemberSizes` and `Total`, so that the size
 * asked for and the slots handed out agree.
 */
#include "engine/ui/ListLayout.h"

#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace landlux
{

void ListLayout::Read(Fields& fields)
{
    Layout::Read(fields);
    fields.Read("direction", _direction);
    fields.Read("spacing", _spacing);
    fields.Read("stretch", _stretch);
}

Vec2 ListLayout::Measure(Vec2 room) const
{
    return Total(MemberSizes(room));
}

std::vector<Rect> ListLayout::Place(const Rect& room) const
{
    const std::vector<Vec2> sizes = MemberSizes(room.Size());
    Rect rest = Aligned(Total(sizes), room);

    std::vector<Rect> slots;
    slots.reserve(sizes.size());
    for (const Vec2& size : sizes)
    {
        // Only the coordinate across the list survives from this; the one along it is overwritten
        // from `rest`, whose leading edge moves on with each slot.
        Vec2 corner = Aligned(size, room).min;
        if (_direction == Direction::Horizontal)
        {
            corner.x = rest.min.x;
            rest.min.x += size.x + _spacing;
        }
        else
        {
            // From a top of 100 with a spacing of 5, heights of 30 and 20 get their lower edges at
            // 70 and 45.
            corner.y = rest.max.y - size.y;
            rest.max.y -= size.y + _spacing;
        }
        slots.push_back({corner, corner + size});
    }
    return slots;
}

std::vector<Vec2> ListLayout::MemberSizes(Vec2 room) const
{
    const int across = 1 - AxisOf(_direction);
    std::vector<Vec2> sizes;
    for (const RectTransform* member : Members())
    {
        // Stretched before it is fitted, so that the fit starts from the width of the column or
        // the height of the row.
        Vec2 size = member->AuthoredSize();
        if (_stretch)
            size[across] = room[across];
        sizes.push_back(member->Fitted(size));
    }
    return sizes;
}

Vec2 ListLayout::Total(const std::vector<Vec2>& sizes) const
{
    const int along = AxisOf(_direction);
    const int across = 1 - along;
    Vec2 total(0);
    for (const Vec2& size : sizes)
    {
        total[along] += size[along] + _spacing;
        total[across] = std::max(total[across], size[across]);
    }
    // Nothing follows the last member, and an empty list must stay at 0 instead of going negative.
    if (!sizes.empty())
        total[along] -= _spacing;
    return total;
}

} // namespace landlux
