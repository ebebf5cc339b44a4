/*
 * Maps the pointer's horizontal position to a value within a range, and shows it through the
 * anchors of the fill and the handle. Drags and code both go through `SetValue`, which limits the
 * value, moves the rectangles and then notifies if it changed.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace landlux
{

void Slider::SetValue(float value)
{
    const float before = std::exchange(_value, Allowed(value));
    ShowValue();
    if (_value != before)
        onValueChanged.Invoke(_value);
}

void Slider::SetMaxValue(float max)
{
    _max = std::max(max, _min);
    // Needed even when the value stays, because its share changes: 5 of 10 fills half, 5 of 20 a
    // quarter.
    SetValue(_value);
}

void Slider::Read(Fields& fields)
{
    Control::Read(fields);
    fields.Read("min", _min);
    fields.Read("max", _max);
    fields.Read("value", _value);
    fields.Read("wholeNumbers", _wholeNumbers);
    fields.Read("indicator", _indicator);
    fields.Read("fill", _fill);
    fields.Read("handle", _handle);
    if (_max < _min)
        fields.Fail(R"("max" is below "min")");
    _value = Allowed(_value);
}

void Slider::OnDrag(Vec2 pixel)
{
    // The handle is anchored in its parent, so measuring there puts it under the pointer.
    // `Allowed` catches positions beyond either end.
    SceneObject& track = _handle ? *_handle->Object().Parent() : Object();
    const Rect span = Placement::Of(track).Bounds().Transformed(Canvas::ToWindow());
    if (span.Size().x > 0)
        SetValue(std::lerp(_min, _max, (pixel.x - span.min.x) / span.Size().x));
}

float Slider::Allowed(float value) const
{
    return std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
}

void Slider::ShowValue() const
{
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill)
        _fill->SetHorizontalAnchors(0, share);
    if (_handle)
        _handle->SetHorizontalAnchors(share, share);
}

} // namespace landlux
