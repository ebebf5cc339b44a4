/*
 * Turns the bounds of the content's shown children into offsets at which a list may rest, and
 * picks the nearest of them or the next one in a direction. The scroll view asks for these when a
 * drag ends or the wheel turns, while `OnUpdate` counts the time at rest and starts glides of its
 * own.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace landlux
{

namespace
{

/// A list this near to a stop stands on it.
constexpr float NEAR_ENOUGH = 1;

} // namespace

float ScrollSnap::NearestStop(float offset) const
{
    return std::ranges::min(Stops(), {}, [offset](float stop) { return std::abs(stop - offset); });
}

float ScrollSnap::NextStop(float offset, bool forwards) const
{
    const std::vector<float> stops = Stops();
    if (forwards)
    {
        // The allowance skips the stop that the list already stands on: from 99.5, with stops at
        // 100 and 200, the next is 200.
        const auto next = std::ranges::upper_bound(stops, offset + NEAR_ENOUGH);
        return next == stops.end() ? stops.back() : *next;
    }
    const auto reached = std::ranges::lower_bound(stops, offset - NEAR_ENOUGH);
    return reached == stops.begin() ? stops.front() : *std::prev(reached);
}

void ScrollSnap::Read(Fields& fields)
{
    fields.Read("autoAdvance", _autoAdvance);
    _view = Object().Get<ScrollView>();
    if (!_view)
        fields.Fail("it needs a ScrollView on the same object");
}

void ScrollSnap::OnUpdate(float deltaTime)
{
    if (_autoAdvance <= 0)
        return;
    _rested = _view->IsMoving() ? 0 : _rested + deltaTime;
    if (_rested < _autoAdvance)
        return;

    _rested = 0;
    const float offset = _view->Offset();
    _view->GlideTo(offset + NEAR_ENOUGH < _view->Range() ? NextStop(offset, true) : 0);
}

std::vector<float> ScrollSnap::Stops() const
{
    SceneObject& content = _view->Content().Object();
    std::vector<float> starts;
    for (const Placement& entry : Placement::Of(content, &content).ShownChildren())
    {
        const Rect bounds = entry.Bounds();
        // A vertical list runs downwards, so its tops are negated to ascend with the offset.
        if (entry.transform)
            starts.push_back(_view->GetDirection() == Direction::Horizontal ? bounds.min.x : -bounds.max.y);
    }
    std::ranges::sort(starts);

    const float range = _view->Range();
    std::vector<float> stops;
    for (const float start : starts)
    {
        if (start - starts.front() < range)
            stops.push_back(start - starts.front());
    }
    // With starts at 10, 110, 210 and 310 and a range of 250, the stops are 0, 100, 200 and 250.
    // The range keeps the list filled even without entries.
    stops.push_back(range);
    return stops;
}

} // namespace landlux
