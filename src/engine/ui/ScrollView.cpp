/*
 * Keeps one scroll offset, in units from the content's start, and moves it by drags, wheel turns
 * and glides. `Scrolled` applies the offset to the content's rectangle, so a change of offset
 * moves no object. During a drag, from `BeginDrag` through `Drag` to `EndDrag`, `OnUpdate`
 * measures the speed; the release turns that into a glide target, which `OnUpdate` then
 * approaches. `Read` finds the viewport and the content, and `OnCreate` relies on both to link
 * them to this view.
 */
#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace landlux
{

namespace
{

/// A glide covers all but 1/e of its way in this time, so a fling goes on at the speed at which it was let go.
constexpr float GLIDE_SECONDS = 0.2F;

/// How long a drag remembers its speed: a finger that stops before it lifts flings nothing.
constexpr float SPEED_MEMORY_SECONDS = 0.05F;

/// Any shorter distance counts as none.
constexpr float LEAST_DISTANCE = 0.5F;
constexpr float UNITS_PER_NOTCH = 140;

/// An item that reaches this far past the viewport's edge, in pixels, still counts as whole.
constexpr float EDGE_ALLOWANCE = 0.5F;

constexpr float BAR_THICKNESS = 8;
constexpr float BAR_EDGE_GAP = 6;
constexpr float BAR_END_GAP = 20;
constexpr float SHORTEST_BAR = 48;

float RangeOf(float contentLength, float viewportLength)
{
    const float range = contentLength - viewportLength;
    return range < LEAST_DISTANCE ? 0 : range;
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const
{
    const float range = Range();
    const float share = range > 0 ? std::min(_offset / range, 1.0F) : 0;
    return _direction == Direction::Horizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    const float share = _direction == Direction::Horizontal ? position.x : 1 - position.y;
    _offset = share > 0 ? std::min(share, 1.0F) * Range() : 0;
    _glideTarget.reset();
}

float ScrollView::Offset() const
{
    // The content may have shrunk since.
    return std::min(_offset, Range());
}

float ScrollView::Range() const
{
    const int axis = AxisOf(_direction);
    return RangeOf(_content->Size()[axis], _viewport->Size()[axis]);
}

void ScrollView::GlideTo(float offset)
{
    // The stored offset may lie beyond a range that has shrunk, and the glide has to start from
    // what is seen.
    _offset = Offset();
    _glideTarget = std::clamp(offset, 0.0F, Range());
}

void ScrollView::Read(Fields& fields)
{
    fields.Read("direction", _direction);
    fields.Read("barColor", _barColor);
    fields.Read("wholeItems", _wholeItems);

    const SceneObject* content = Object().Find("Viewport/Content");
    _content = content ? content->Get<RectTransform>() : nullptr;
    _viewport = content ? content->Parent()->Get<RectTransform>() : nullptr;
    if (!_content || !_viewport)
        fields.Fail(R"(it needs "Viewport" and "Viewport/Content", each with a RectTransform)");
}

void ScrollView::OnCreate()
{
    _viewport->_clip = true;
    _content->_scrolledBy = this;
}

void ScrollView::OnUpdate(float /*deltaTime*/)
{
    // A list under the finger keeps its pace whatever the speed of the game.
    const float seconds = IsMoving() ? Clock::Get().UnscaledDeltaTime() : 0;
    if (seconds <= 0)
        return;

    if (_dragged)
    {
        const float speed = (_offset - std::exchange(_offsetLastFrame, _offset)) / seconds;
        // Weighs the old speed by elapsed time, not by frames: after 0.05 seconds it counts for
        // 1/e, about 0.37.
        _speed = std::lerp(speed, _speed, std::exp(-seconds / SPEED_MEMORY_SECONDS));
    }
    else if (_glideTarget)
    {
        // The share of the way that is left depends only on the time passed, so two frames of 0.1
        // seconds get as far as one of 0.2.
        _offset = std::lerp(*_glideTarget, _offset, std::exp(-seconds / GLIDE_SECONDS));
        if (std::abs(*_glideTarget - _offset) < LEAST_DISTANCE)
        {
            // The decay alone only creeps closer. Landing on the target ends `IsMoving`, which
            // `ScrollSnap` waits for before it counts its rest.
            _offset = *_glideTarget;
            _glideTarget.reset();
        }
    }
}

Rect ScrollView::Scrolled(const Rect& content, const Rect& viewport) const
{
    const int axis = AxisOf(_direction);
    // Measured from the arguments, since `Range` would ask the content for its own rectangle
    // again. Content that fits stays where its anchor put it.
    const float range = RangeOf(content.Size()[axis], viewport.Size()[axis]);
    if (range == 0)
        return content;

    const float offset = std::min(_offset, range);
    // For a viewport from 0 to 100 and a vertical offset of 50, the content's top goes to 150,
    // which hides its first 50 units.
    const Vec2 shift = _direction == Direction::Horizontal ? Vec2(viewport.min.x - offset - content.min.x, 0)
                                                           : Vec2(0, viewport.max.y + offset - content.max.y);
    return {content.min + shift, content.max + shift};
}

bool ScrollView::Shows(const Rect& item) const
{
    if (!_wholeItems)
        return true;
    const int axis = AxisOf(_direction);
    const Rect seen = _viewport->WindowRect();
    return item.min[axis] >= seen.min[axis] - EDGE_ALLOWANCE && item.max[axis] <= seen.max[axis] + EDGE_ALLOWANCE;
}

void ScrollView::DrawBar(const Painter& painter, const Rect& rect) const
{
    const float range = _barColor.a > 0 ? Range() : 0;
    if (range == 0)
        return;

    const int axis = AxisOf(_direction);
    const float seen = _viewport->Size()[axis];
    const float track = rect.Size()[axis] - 2 * BAR_END_GAP;
    // With 400 units seen, a range of 1200 and a `rect` 400 long, the track is 360 and the bar 360
    // * 400 / 1600 = 90. Halfway through, it starts at 20 + 270 / 2 = 155.
    const float length = std::max(SHORTEST_BAR, track * seen / (seen + range));
    const float start = BAR_END_GAP + (track - length) * std::min(_offset / range, 1.0F);

    Vec2 size(BAR_THICKNESS);
    size[axis] = length;
    const Vec2 corner = _direction == Direction::Horizontal ? rect.min + Vec2(start, BAR_EDGE_GAP)
                                                            : rect.max - Vec2(BAR_EDGE_GAP, start) - size;
    RoundedRect{{corner, corner + size}, BAR_THICKNESS / 2}.Fill(painter, _barColor);
}

void ScrollView::BeginDrag()
{
    _dragged = true;
    _glideTarget.reset();
    _offset = Offset();
    // Both offsets start equal, so that the first frame does not take an earlier movement for
    // speed.
    _offsetLastFrame = _offset;
    _speed = 0;
}

void ScrollView::Drag(Vec2 pixels)
{
    const int axis = AxisOf(_direction);
    const float pixelLength = _viewport->WindowRect().Size()[axis];
    if (pixelLength <= 0)
        return;
    // The content follows the pointer, so a drag to the left or upwards goes forwards. If 200
    // units take up 400 pixels, 10 pixels make 5 units.
    const float forwards = _direction == Direction::Horizontal ? -pixels.x : pixels.y;
    _offset = std::clamp(_offset + forwards * _viewport->Size()[axis] / pixelLength, 0.0F, Range());
}

void ScrollView::EndDrag()
{
    _dragged = false;
    // At 1000 units a second the list would come to rest 200 units further on; `GlideTo` keeps
    // that within the range.
    const float rest = _offset + _speed * GLIDE_SECONDS;
    GlideTo(Snap() ? Snap()->NearestStop(rest) : rest);
}

void ScrollView::Wheel(float notches)
{
    // Counting from the pending target lets quick notches add up: two towards the end from 0 aim
    // at 280, range permitting.
    const float from = _glideTarget.value_or(Offset());
    GlideTo(Snap() ? Snap()->NextStop(from, notches < 0) : from - notches * UNITS_PER_NOTCH);
}

ScrollSnap* ScrollView::Snap() const
{
    auto* snap = Object().Get<ScrollSnap>();
    return snap && snap->IsEnabled() ? snap : nullptr;
}

} // namespace landlux
