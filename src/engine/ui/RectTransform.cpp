/*
 * Works out where a widget lies from its anchors, pivot, size and margins. The questions about its
 * rectangle, matrix and bounds go through `Placement`, and no result is kept here. `AnchoredIn`
 * does the arithmetic for one parent rectangle: it lets `Fitted` grow the size, then passes the
 * result through the scroll view if this is scrolled content.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace landlux
{

Rect RectTransform::LocalRect() const
{
    return Placement::Of(Object()).rect;
}

Mat4 RectTransform::CanvasMatrix() const
{
    return Placement::Of(Object()).matrix;
}

Rect RectTransform::RectIn(const SceneObject& ancestor) const
{
    return Placement::Of(Object(), &ancestor).Bounds();
}

Rect RectTransform::WindowRect() const
{
    return Placement::Of(Object()).Bounds().Transformed(Canvas::ToWindow());
}

void RectTransform::SetHorizontalAnchors(float left, float right)
{
    _anchorMin.x = left;
    _anchorMax.x = right;
}

void RectTransform::Read(Fields& fields)
{
    Anchor anchor = Anchor::Center;
    fields.Read("anchor", anchor);
    _anchorMin = FractionsOf(anchor).min;
    _anchorMax = FractionsOf(anchor).max;
    fields.Read("anchorMin", _anchorMin);
    fields.Read("anchorMax", _anchorMax);
    for (int axis = 0; axis < 2; ++axis)
    {
        // Settled while reading, so a fill that `SetHorizontalAnchors` later squeezes between
        // equal anchors gets the width 0 there, less its margins, and does not fall back to
        // `_size`.
        _stretches[axis] = _anchorMin[axis] != _anchorMax[axis];
        _pivot[axis] = _stretches[axis] ? 0.5F : _anchorMin[axis];
    }

    fields.Read("pivot", _pivot);
    fields.Read("size", _size);
    fields.Read("margins", _margins);
    fields.Read("fit", _fit);
    fields.Read("ignoreLayout", _ignoreLayout);
}

Vec2 RectTransform::Fitted(Vec2 size) const
{
    if (_fit == Fit::None)
        return size;

    Vec2 wanted = size;
    if (const auto* layout = Object().Get<Layout>())
        wanted = layout->PreferredSize(size);
    else if (const auto* label = Object().Get<Label>())
        wanted = _fit == Fit::Height ? label->PreferredSize(size.x) : label->PreferredSize();

    if (_fit != Fit::Height)
        size.x = std::max(size.x, wanted.x);
    if (_fit != Fit::Width)
        size.y = std::max(size.y, wanted.y);
    return size;
}

Rect RectTransform::AnchoredIn(const Rect& parent) const
{
    const Rect anchors{parent.At(_anchorMin), parent.At(_anchorMax)};
    const Rect stretched = anchors.Inset(_margins);
    const Vec2 size = Fitted(glm::max(glm::mix(_size, stretched.Size(), _stretches), 0.0F));
    // In a parent 100 wide, anchors at 0.25 and 0.75 with margins of 5 stretch from 30 to 70. With
    // the pivot at 0.5 the corner is 50 - 20 = 30; if the fit grows the width to 60, it is 20, so
    // growth spreads about the pivot.
    const Vec2 corner = glm::mix(anchors.min, stretched.At(_pivot), _stretches) - size * _pivot;
    const Rect rect{corner, corner + size};
    return _scrolledBy ? _scrolledBy->Scrolled(rect, parent) : rect;
}

} // namespace landlux
