/*
 * Turns queued pointer events into presses, clicks, drags and scrolling. `_press` lasts from a
 * Down to the Up or Cancel that ends it, and holds both the object that was hit and the control
 * above it. A press may pass from its control to a scroll view, after which it can no longer
 * click. Positions are in window pixels, and what lies under them is looked up afresh each time.
 */
#include "engine/ui/PointerInput.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/PressBlocker.h"
#include "engine/ui/ScrollView.h"

#include <span>
#include <utility>

namespace landlux
{

namespace
{

/// Canvas units that a press may wander before it is a drag.
constexpr float DRAG_THRESHOLD = 16;

Control* ControlOn(const SceneObject& object)
{
    auto* control = object.Get<Control>();
    return control && control->CatchesPresses() ? control : nullptr;
}

bool CatchesPresses(const SceneObject& object)
{
    const auto* image = object.Get<Image>();
    return (image && image->BlocksPresses()) || ControlOn(object) || object.Get<ScrollView>();
}

// Goes through the siblings from last to first and tries children before their parent, so the one
// in front wins. A point outside an object that clips rules out its whole subtree; otherwise
// children may still be hit beyond their parent's rectangle.
SceneObject* Frontmost(std::span<const Placement> siblings, Vec2 pixel)
{
    for (auto each = siblings.rbegin(); each != siblings.rend(); ++each)
    {
        const bool inside = each->Contains(pixel);
        if (!inside && each->ClipsChildren())
            continue;
        if (SceneObject* descendant = Frontmost(each->ShownChildren(), pixel))
            return descendant;
        if (inside && CatchesPresses(*each->object))
            return each->object;
    }
    return nullptr;
}

SceneObject* CatcherAt(Vec2 pixel)
{
    return Frontmost(Placement::OfCanvases(), pixel);
}

// Climbs from what was hit, so that a press on a picture inside a button counts for the button.
Control* ControlAbove(const SceneObject* object)
{
    for (; object; object = object->Parent())
    {
        if (Control* control = ControlOn(*object))
            return control;
    }
    return nullptr;
}

/// The nearest one that has somewhere to go, in that direction if one is given.
ScrollView* ScrollViewAbove(const SceneObject* object, std::optional<Direction> direction = std::nullopt)
{
    for (; object; object = object->Parent())
    {
        // A view without any range is passed over, so an outer one can scroll instead.
        auto* view = object->Get<ScrollView>();
        if (view && view->IsActiveAndEnabled() && (!direction || view->GetDirection() == *direction) &&
            !PressBlocker::Covers(*object) && view->Range() > 0)
            return view;
    }
    return nullptr;
}

} // namespace

void PointerInput::Dispatch()
{
    // The queue is emptied before the loop, so an event queued by a handler waits for the next
    // call and does not disturb the iteration.
    for (const PointerEvent& event : std::exchange(_queue, {}))
        Handle(event);
}

SceneObject* PointerInput::HitTest(Vec2 pixel) const
{
    SceneObject* catcher = CatcherAt(pixel);
    const Control* control = ControlAbove(catcher);
    return control ? &control->Object() : catcher;
}

void PointerInput::Handle(const PointerEvent& event)
{
    switch (event.kind)
    {
    case PointerEvent::Kind::Down:
        Begin(event.position);
        break;
    case PointerEvent::Kind::Move:
        Move(event.position);
        break;
    case PointerEvent::Kind::Up:
        // The last stretch counts as a move too, so it can still turn the press into a scroll and
        // thereby prevent the click.
        Move(event.position);
        Release(event.position);
        break;
    case PointerEvent::Kind::Wheel:
        if (ScrollView* view = ScrollViewAbove(CatcherAt(event.position)); view && event.wheel != 0 && !_press)
            view->Wheel(event.wheel);
        break;
    case PointerEvent::Kind::Cancel:
        End();
        break;
    }
}

void PointerInput::Begin(Vec2 pixel)
{
    // A second Down ends the press before it without a click.
    End();
    SceneObject* target = CatcherAt(pixel);
    Control* control = ControlAbove(target);
    // Only the control is dropped. The target stays, so a drag that begins on a control that is
    // not live can still scroll.
    if (control && !control->IsLive())
        control = nullptr;
    _press = Press{.start = pixel, .last = pixel, .target = target, .control = control};

    if (!control)
        return;
    control->_pressed = !control->FollowsPointer();
    control->OnDrag(pixel);
}

void PointerInput::Move(Vec2 pixel)
{
    if (!_press || pixel == _press->last)
        return;
    Press& press = *_press;
    const Vec2 step = pixel - std::exchange(press.last, pixel);

    // The order matters: a scroll that has begun keeps the press, and a control that follows the
    // pointer never gives way to one. Any other control looks pressed only while the pointer is
    // over it, and does so again when the pointer returns.
    if (press.scrolling)
        press.scrolling->Drag(step);
    else if (press.control && press.control->FollowsPointer())
        DragControl(press);
    else if (!TryToScroll(press) && press.control)
        press.control->_pressed = ControlAbove(CatcherAt(pixel)) == press.control;
}

void PointerInput::DragControl(const Press& press)
{
    if (press.control->IsLive())
        press.control->OnDrag(press.last);
}

bool PointerInput::TryToScroll(Press& press)
{
    const Vec2 way = press.last - press.start;
    // Measured in canvas units, so the threshold feels alike at any scale: at 2 pixels to a unit,
    // 30 pixels make 15 units and are no drag yet, while 32 make 16 and are.
    const Vec2 reach = glm::abs(way) / Canvas::PixelsPerUnit();
    if (glm::length(reach) < DRAG_THRESHOLD)
        return false;
    press.scrolling = ScrollViewAbove(press.target, reach.x > reach.y ? Direction::Horizontal : Direction::Vertical);
    // The press keeps its control, and the next move tries again.
    if (!press.scrolling)
        return false;

    LetGoOfControl(press);
    press.scrolling->BeginDrag();
    // The whole way since the start, so that the content catches up with the distance spent on
    // reaching the threshold.
    press.scrolling->Drag(way);
    return true;
}

void PointerInput::Release(Vec2 pixel)
{
    // Fetched before `End`, which lets go of it. After a scroll there is none left, so nothing is
    // clicked.
    Control* control = _press ? _press->control.Get() : nullptr;
    End();
    if (control && control->IsLive() && ControlAbove(CatcherAt(pixel)) == control)
        control->OnClick();
}

void PointerInput::End()
{
    if (!_press)
        return;
    LetGoOfControl(*_press);
    if (_press->scrolling)
        _press->scrolling->EndDrag();
    _press.reset();
}

void PointerInput::LetGoOfControl(Press& press)
{
    if (press.control)
        press.control->_pressed = false;
    // Forgetting the control is what keeps a press that became a scroll from clicking it on
    // release.
    press.control = nullptr;
}

} // namespace landlux
