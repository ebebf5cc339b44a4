#pragma once

#include "engine/ui/Rect.h"

#include <optional>
#include <vector>

namespace landlux
{

class RectTransform;
class SceneObject;

/// Where an object on the canvas stands at this moment. Drawing, presses and `RectTransform` all work it out here.
struct Placement
{
    /// The matrix leads to canvas units, or into the space of the ancestor `space`.
    static Placement Of(SceneObject& object, const SceneObject* space = nullptr);

    /// Every shown canvas, oldest first, with matrices that lead to window pixels.
    static std::vector<Placement> OfCanvases();

    /// Those that are active and not scaled away, in sibling order.
    std::vector<Placement> ShownChildren() const;

    bool ClipsChildren() const;
    Rect Bounds() const { return rect.Transformed(matrix); }

    /// Back through the matrix; none when that squashes the object flat.
    std::optional<Vec2> ToLocal(Vec2 point) const;
    bool Contains(Vec2 point) const;

    SceneObject* object = nullptr;
    const RectTransform* transform = nullptr;

    /// Round the pivot.
    Rect rect;
    Mat4 matrix{1};
};

} // namespace landlux
