#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Rect.h"

#include <optional>

namespace landlux
{

class Painter;
class RectTransform;
class ScrollSnap;

/// Slides "Viewport/Content" behind "Viewport", which clips it, by drag and by wheel. Both need a `RectTransform`. The
/// content's local position is left alone. A thin bar shows along the right or bottom edge when there is more to see.
///
/// - "direction": "vertical" (default) or "horizontal". "barColor": a clear one hides the bar.
/// - "wholeItems": true leaves out any child of the content that the viewport would cut across, so that a list of
///   lines never ends in half of one.
class ScrollView : public Behaviour
{
public:
    RectTransform& Viewport() const { return *_viewport; }
    RectTransform& Content() const { return *_content; }
    Direction GetDirection() const { return _direction; }

    /// x runs from 0 at the left to 1, y from 1 at the top to 0. An axis that can't move reads as its start.
    Vec2 NormalizedPosition() const;

    /// Stops any gliding.
    void SetNormalizedPosition(Vec2 position);

    /// Units scrolled from the start, and the most that there can be.
    float Offset() const;
    float Range() const;
    void GlideTo(float offset);
    bool IsMoving() const { return _dragged || _glideTarget; }

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    /// Where the content stands, given where its anchor would put it.
    Rect Scrolled(const Rect& content, const Rect& viewport) const;

    /// Whether a child of the content, its bounds in window pixels, is to be drawn.
    bool Shows(const Rect& item) const;
    void DrawBar(const Painter& painter, const Rect& rect) const;

private:
    friend class PointerInput;

    void BeginDrag();
    void Drag(Vec2 pixels);
    void EndDrag();

    /// Positive notches go towards the start.
    void Wheel(float notches);
    ScrollSnap* Snap() const;

    Direction _direction = Direction::Vertical;
    Color _barColor{0.73F, 0.78F, 0.9F, 0.55F};
    Ref<RectTransform> _viewport;
    Ref<RectTransform> _content;
    float _offset = 0;
    float _offsetLastFrame = 0;
    float _speed = 0;
    std::optional<float> _glideTarget;
    bool _dragged = false;
    bool _wholeItems = false;
};

} // namespace landlux
