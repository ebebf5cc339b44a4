/*
 * Works out rectangles and matrices from the top down: `Family` turns a parent's placement into
 * that of a child, by its layout slot, its anchors or the parent's whole rectangle. `Of` climbs to
 * the canvas first and composes on the way back, while `OfCanvases` and `ShownChildren` let a
 * caller walk down from the top. Each rectangle lies round its pivot, which is the origin of its
 * matrix.
 */
#include "engine/ui/Placement.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace landlux
{

namespace
{

/// The area that a unit square must keep for an object to count as there.
constexpr float LEAST_AREA = 1e-8F;

Rect CanvasRect()
{
    return {Canvas::Size() / -2.0F, Canvas::Size() / 2.0F};
}

// The determinant of the flat part of the matrix. It is negative for a mirrored object, which is
// why callers compare its absolute value.
float AreaScale(const Mat4& matrix)
{
    return matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x;
}

Mat4 Append(Mat4 matrix, Vec3 position, Quat rotation, Vec3 scale)
{
    // Hardly any widget is turned, and every press walks past hundreds of them.
    if (rotation != NO_ROTATION)
        return matrix * ComposeMatrix(position, rotation, scale);
    // The position has to go first, because it needs the parent's axes before the loop scales
    // them.
    matrix[3] = matrix * Vec4(position, 1);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    return matrix;
}

/// Places the children of one object, arranging them once however many are asked for.
class Family
{
public:
    explicit Family(const Placement& parent) : _parent(parent)
    {
        // Without an enabled layout both lists stay empty, and the children fall back on their
        // anchors.
        if (const auto* layout = parent.object->Get<Layout>(); layout && layout->IsEnabled())
        {
            _members = layout->Members();
            _slots = layout->Arrange(parent.rect);
        }
    }

    Placement Place(SceneObject& child) const
    {
        const auto* transform = child.Get<RectTransform>();
        const Rect slot = transform ? SlotOf(*transform) : _parent.rect;
        const Vec2 pivot = transform ? transform->Pivot() : Vec2(0.5F);
        const Vec3 position = Vec3(slot.At(pivot), 0) + child.LocalPosition();
        // A slot from (0, 0) to (100, 40) with its pivot in the middle puts the origin at (50,
        // 20), plus the local position, and the rectangle from (-50, -20) to (50, 20).
        return {&child,
                transform,
                {slot.Size() * -pivot, slot.Size() * (1.0F - pivot)},
                Append(_parent.matrix, position, child.LocalRotation(), child.LocalScale())};
    }

private:
    Rect SlotOf(const RectTransform& transform) const
    {
        const auto member = std::ranges::find(_members, &transform);
        // Inactive children and those that ignore the layout are not among the members, so they
        // are placed by their anchors.
        if (member == _members.end())
            return transform.AnchoredIn(_parent.rect);
        return _slots[static_cast<std::size_t>(member - _members.begin())];
    }

    // Held by reference, so the parent's placement must outlive the family.
    const Placement& _parent;
    std::vector<const RectTransform*> _members;
    std::vector<Rect> _slots;
};

} // namespace

Placement Placement::Of(SceneObject& object, const SceneObject* space)
{
    // Ends the climb. The canvas object's own position and scale are left out.
    if (object.Get<Canvas>())
        return {&object, nullptr, CanvasRect()};

    // One that has no parent yet is measured as though it stood right on a canvas.
    const Placement parent =
        object.Parent() ? Of(*object.Parent(), space) : Placement{&Scene::Get().Root(), nullptr, CanvasRect()};
    Placement placement = Family(parent).Place(object);
    // Starting again from the identity here makes the matrices of everything below lead into
    // `space`. If the climb never meets it, they lead to canvas units.
    if (&object == space)
        placement.matrix = Mat4(1);
    return placement;
}

std::vector<Placement> Placement::OfCanvases()
{
    std::vector<Placement> canvases;
    for (const Canvas& canvas : Scene::Get().All<Canvas>())
    {
        if (canvas.IsActiveAndEnabled())
            canvases.push_back({&canvas.Object(), nullptr, CanvasRect(), Canvas::ToWindow()});
    }
    return canvases;
}

std::vector<Placement> Placement::ShownChildren() const
{
    std::vector<Placement> children;
    if (object->ChildCount() == 0)
        return children;

    const Family family(*this);
    children.reserve(static_cast<std::size_t>(object->ChildCount()));
    for (int i = 0; i < object->ChildCount(); ++i)
    {
        if (!object->Child(i).IsActive())
            continue;
        const Placement child = family.Place(object->Child(i));
        // A child scaled to 0 on either axis has no area and is dropped along with all that is
        // below it.
        if (std::abs(AreaScale(child.matrix)) >= LEAST_AREA)
            children.push_back(child);
    }
    return children;
}

bool Placement::ClipsChildren() const
{
    return transform && transform->Clips();
}

std::optional<Vec2> Placement::ToLocal(Vec2 point) const
{
    const float area = AreaScale(matrix);
    if (std::abs(area) < LEAST_AREA)
        return std::nullopt;
    const Vec2 offset = point - Vec2(matrix[3]);
    // The inverse of the two flat axes. With a scale of 2 and an origin at (10, 0), the point (30,
    // 8) has the offset (20, 8) and the area 4, which gives (40, 16) / 4 = (10, 4).
    return Vec2(offset.x * matrix[1].y - offset.y * matrix[1].x, offset.y * matrix[0].x - offset.x * matrix[0].y) /
           area;
}

bool Placement::Contains(Vec2 point) const
{
    const std::optional<Vec2> local = ToLocal(point);
    return local && rect.Contains(*local);
}

} // namespace landlux
