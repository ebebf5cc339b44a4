/*
 * Turns waypoints into a table of points with their running distance, then answers lookups by
 * distance from it. Equal distances thus give nearly equal steps, however unevenly the waypoints
 * lie. The table is in the object's own space, and `PointAt` applies the world matrix last, so the
 * track moves with its object.
 */
#include "engine/camera/DollyTrack.h"

#include "engine/assets/Fields.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr int SAMPLES_PER_STRETCH = 32;

/// The Catmull-Rom curve between waypoint `from` and the next.
Vec3 CurvePoint(const std::vector<Vec3>& waypoints, std::size_t from, float t)
{
    // An end waypoint stands in for its missing neighbour.
    const Vec3 a = waypoints[from == 0 ? 0 : from - 1];
    const Vec3 b = waypoints[from];
    const Vec3 c = waypoints[from + 1];
    const Vec3 d = waypoints[std::min(from + 2, waypoints.size() - 1)];
    return b + 0.5F * t * (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a)));
}

} // namespace

Vec3 DollyTrack::PointAt(float distance) const
{
    // The sample found lies strictly beyond `distance` and the one before it does not, so the
    // division below never meets a zero gap, even with repeated waypoints.
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    Vec3 point = next == _samples.end() ? _samples.back().point : next->point;
    if (next != _samples.begin() && next != _samples.end())
    {
        const Sample& last = *std::prev(next);
        point = glm::mix(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
    }
    return {Object().WorldMatrix() * Vec4(point, 1)};
}

void DollyTrack::Read(Fields& fields)
{
    std::vector<Vec3> waypoints;
    fields.Require("waypoints", waypoints);
    if (waypoints.size() < 2)
        fields.Fail("a track needs at least two waypoints");

    _samples = {{0, waypoints.front()}};
    for (std::size_t from = 0; from + 1 < waypoints.size(); ++from)
    {
        // Starts at 1 because the previous stretch already ended on this waypoint.
        for (int i = 1; i <= SAMPLES_PER_STRETCH; ++i)
        {
            const Vec3 point = CurvePoint(waypoints, from, static_cast<float>(i) / SAMPLES_PER_STRETCH);
            _samples.push_back({Length() + glm::distance(_samples.back().point, point), point});
        }
    }
}

} // namespace landlux
