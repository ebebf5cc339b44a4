#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace landlux
{

/// A smooth curve through two or more "waypoints", given relative to its object.
class DollyTrack : public Component
{
public:
    float Length() const { return _samples.back().distance; }

    /// The world point that far along the curve; its ends for a distance beyond them.
    Vec3 PointAt(float distance) const;

    void Read(Fields& fields) override;

private:
    struct Sample
    {
        float distance = 0;
        Vec3 point{0};
    };

    std::vector<Sample> _samples{Sample{}};
};

} // namespace landlux
