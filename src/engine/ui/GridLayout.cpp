/*
 * Works out the size of a grid and the slots of its members. Measuring and placing both derive the
 * columns from the constraint and the width they are given, so they agree only when that width is
 * the same. Placing aligns the whole block once to find its top, then each row by itself to find
 * its left edge.
 */
#include "engine/ui/GridLayout.h"

#include "engine/assets/Fields.h"

#include <algorithm>

namespace landlux
{

namespace
{

// The divisor must be positive. 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
int DivideRoundingUp(int number, int divisor)
{
    return (number + divisor - 1) / divisor;
}

} // namespace

void GridLayout::Read(Fields& fields)
{
    Layout::Read(fields);
    fields.Read("cell", _cell);
    fields.Read("spacing", _spacing);
    fields.Read("constraint", _constraint);
    fields.Read("count", _count);
    if (_count < 1)
        fields.Fail("\"count\" must be at least 1");
}

Vec2 GridLayout::Measure(Vec2 room) const
{
    const int cells = static_cast<int>(Members().size());
    return SizeOf(cells, ColumnsFor(cells, room.x));
}

std::vector<Rect> GridLayout::Place(const Rect& room) const
{
    const int cells = static_cast<int>(Members().size());
    const int columns = ColumnsFor(cells, room.Size().x);
    const Vec2 pitch = _cell + _spacing;
    float top = Aligned(SizeOf(cells, columns), room).max.y;

    std::vector<Rect> slots;
    for (int first = 0; first < cells; first += columns)
    {
        const int inRow = std::min(columns, cells - first);
        const float left = Aligned(SizeOf(inRow, columns), room).min.x;
        for (int column = 0; column < inRow; ++column)
        {
            const Vec2 corner(left + static_cast<float>(column) * pitch.x, top - _cell.y);
            slots.push_back({corner, corner + _cell});
        }
        // Rows go downwards while y points up.
        top -= pitch.y;
    }
    return slots;
}

int GridLayout::ColumnsFor(int cells, float width) const
{
    if (_constraint == Constraint::Columns)
        return _count;
    if (_constraint == Constraint::Rows)
        return std::max(1, DivideRoundingUp(cells, _count));

    // Cells that fill the width exactly must not lose a column to rounding.
    constexpr float SLACK = 0.01F;
    // The last column has no spacing behind it, so the width is given one more: cells of 100 with
    // a spacing of 10 fit 330 / 110 = 3 times into 320. The lower bound of 1 prevents a division
    // by zero.
    return std::max(1, static_cast<int>((width + _spacing.x + SLACK) / std::max(1.0F, _cell.x + _spacing.x)));
}

Vec2 GridLayout::SizeOf(int cells, int columns) const
{
    // The formula below would make this a negative spacing.
    if (cells == 0)
        return Vec2(0);
    return Vec2(std::min(cells, columns), DivideRoundingUp(cells, columns)) * (_cell + _spacing) - _spacing;
}

} // namespace landlux
