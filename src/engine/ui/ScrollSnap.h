#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace landlux
{

class ScrollView;

/// While it is enabled, the `ScrollView` on its object comes to rest with an entry where the first one began.
///
/// - "autoAdvance": seconds of rest after which it moves on by one entry, and from the last back to the first.
class ScrollSnap : public Behaviour
{
public:
    float NearestStop(float offset) const;

    /// The first stop beyond `offset`; the outermost where there is none.
    float NextStop(float offset, bool forwards) const;

    void Read(Fields& fields) override;
    void OnUpdate(float deltaTime) override;

private:
    /// Ascending, and never empty.
    std::vector<float> Stops() const;

    Ref<ScrollView> _view;
    float _autoAdvance = 0;
    float _rested = 0;
};

} // namespace landlux
