#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace landlux
{

class Fields;

/// Every shape that a model can name, in one form: an outline swept up a profile and closed at both ends.
struct Shape
{
    /// Nothing when the fields name no shape.
    static std::optional<Shape> Read(Fields& fields);

    /// The outline as it is at one point of the profile.
    std::vector<Vec3> Ring(std::size_t profilePoint) const;

    /// x and z, anticlockwise seen from above.
    std::vector<Vec2> outline;

    /// How each point of the outline moves with a reach of one.
    std::vector<Vec2> outward;

    /// Reach and height, from the bottom up. A single point makes a sheet that faces up.
    std::vector<Vec2> profile;

    /// Round an axis: the outline is all at the origin, and the reach is a radius.
    bool turned = false;
};

/// Twice the area, positive for an anticlockwise outline.
float SignedArea(const std::vector<Vec2>& outline);

} // namespace landlux
