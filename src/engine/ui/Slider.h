#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace landlux
{

class RectTransform;

/// A value along a horizontal track. Besides the fields of `Control`:
///
/// - "min" (0), "max" (1), "value", "wholeNumbers".
/// - "fill", "handle": paths of rectangles. The fill spans its parent from the left up to the value, where the handle
///   stands in its own parent.
/// - "indicator": true only shows the value, and presses go through, say to a button round it.
class Slider : public Control
{
public:
    float Value() const { return _value; }

    /// Held within the range. A change notifies, whether a press or code makes it.
    void SetValue(float value);

    float MaxValue() const { return _max; }

    /// Never below the minimum. A value above it comes down, and that notifies.
    void SetMaxValue(float max);

    bool CatchesPresses() const override { return !_indicator; }
    void Read(Fields& fields) override;
    void OnCreate() override { ShowValue(); }

    Event<float> onValueChanged;

private:
    bool FollowsPointer() const override { return true; }
    void OnDrag(Vec2 pixel) override;
    float Allowed(float value) const;
    void ShowValue() const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _indicator = false;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace landlux
