#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// A widget that takes presses anywhere in its rectangle, with or without a picture. `SetEnabled(false)` makes it
/// inert: it swallows presses, and code can still change its value. The pressed and the disabled look cover its whole
/// subtree, and exist only in the drawing.
///
/// - "dimWhenDisabled": false keeps its colours while it is disabled.
class Control : public Component
{
public:
    /// Whether it would react to a press that reached it: shown, enabled, and under no `PressBlocker`.
    bool IsLive() const;

    bool LooksPressed() const { return _pressed && IsEnabled(); }
    bool LooksDisabled() const { return _dimWhenDisabled && !IsEnabled(); }

    /// False lets presses through to what lies behind.
    virtual bool CatchesPresses() const { return true; }

    void Read(Fields& fields) override;

private:
    friend class PointerInput;

    /// One that follows the pointer keeps it until the release, and gets `OnDrag` in place of `OnClick`.
    virtual bool FollowsPointer() const { return false; }
    virtual void OnDrag(Vec2 /*pixel*/) {}
    virtual void OnClick() {}

    bool _dimWhenDisabled = true;
    bool _pressed = false;
};

} // namespace landlux
