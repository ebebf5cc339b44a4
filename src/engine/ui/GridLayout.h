#pragma once

#include "engine/ui/Layout.h"

namespace landlux
{

/// Equal cells, filled row by row; a last row that is not full is aligned by itself. Besides the fields of `Layout`:
///
/// - "cell": [width, height]. "spacing": [x, y] or one number.
/// - "constraint": "flexible" (default: as many columns as there is room for), or "columns" or "rows" with a "count".
class GridLayout : public Layout
{
public:
    enum class Constraint
    {
        Flexible,
        Columns,
        Rows
    };

    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _count; }
    Vec2 CellSize() const { return _cell; }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }

    void Read(Fields& fields) override;

private:
    Vec2 Measure(Vec2 room) const override;
    std::vector<Rect> Place(const Rect& room) const override;
    int ColumnsFor(int cells, float width) const;
    Vec2 SizeOf(int cells, int columns) const;

    Vec2 _cell{100};
    Vec2 _spacing{0};
    Constraint _constraint = Constraint::Flexible;
    int _count = 1;
};

constexpr auto EnumNames(GridLayout::Constraint)
{
    return std::array{"flexible", "columns", "rows"};
}

} // namespace landlux
