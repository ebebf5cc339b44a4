#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <optional>
#include <vector>

namespace landlux
{

class Control;
class SceneObject;
class ScrollView;

struct PointerEvent
{
    enum class Kind
    {
        Down,
        Move,
        Up,
        Wheel,

        /// The press ends without a click, as when the window loses the focus.
        Cancel
    };

    Kind kind = Kind::Move;

    /// In window pixels from the bottom left corner.
    Vec2 position{0};

    /// Notches, positive away from the user.
    float wheel = 0;
};

/// Hands the one pointer, mouse or finger, to the widgets. Hidden, zero-scaled and clipped ones get nothing, a click
/// lands only on a control that is still live at the release, and a drag in a list scrolls it and does not click.
class PointerInput : public Service<PointerInput>
{
public:
    void Push(const PointerEvent& event) { _queue.push_back(event); }

    /// Acts on what was pushed, in order.
    void Dispatch();

    /// The object of the control that a press at `pixel` would reach, live or not (see `Control::IsLive`); otherwise
    /// that of the scroll view or the blocking image there; otherwise null.
    SceneObject* HitTest(Vec2 pixel) const;

private:
    struct Press
    {
        Vec2 start;
        Vec2 last;
        Ref<SceneObject> target;
        Ref<Control> control;
        Ref<ScrollView> scrolling;
    };

    void Handle(const PointerEvent& event);
    void Begin(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    void End();
    static void DragControl(const Press& press);
    static bool TryToScroll(Press& press);
    static void LetGoOfControl(Press& press);

    std::vector<PointerEvent> _queue;
    std::optional<Press> _press;
};

} // namespace landlux
