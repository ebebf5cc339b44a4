/*
 * Builds and takes apart rotations and transforms for the left-handed world, with angles in
 * degrees at the interface and radians inside.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace landlux
{

Quat FromEuler(Vec3 degrees)
{
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, WORLD_UP) * AngleAxis(degrees.x, WORLD_RIGHT) * AngleAxis(degrees.z, WORLD_FORWARD);
}

Vec3 ToEuler(Quat rotation)
{
    const Vec3 right = rotation * WORLD_RIGHT;
    const Vec3 up = rotation * WORLD_UP;
    const Vec3 forward = rotation * WORLD_FORWARD;
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    return glm::degrees(Vec3(std::asin(glm::clamp(-forward.y, -1.0F, 1.0F)), std::atan2(forward.x, forward.z),
                             std::atan2(right.y, up.y)));
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat LookRotation(Vec3 forward)
{
    // The sign is flipped because a positive turn about x tips the forward axis down.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const float yaw = std::atan2(forward.x, forward.z);
    return glm::angleAxis(yaw, WORLD_UP) * glm::angleAxis(pitch, WORLD_RIGHT);
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    return {glm::normalize(from), glm::normalize(to)};
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

} // namespace landlux
