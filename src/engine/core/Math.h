#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace landlux
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The world is left-handed: x right, y up, z forward. On the canvas x is right and y is up.
inline const Vec3 WORLD_RIGHT{1, 0, 0};
inline const Vec3 WORLD_UP{0, 1, 0};
inline const Vec3 WORLD_FORWARD{0, 0, 1};
inline const Quat NO_ROTATION{1, 0, 0, 0};

/// A box along the world's axes.
struct Bounds
{
    Vec3 min{0};
    Vec3 max{0};
};

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation whose forward axis is `forward` and whose up axis is as near the world's as can be.
Quat LookRotation(Vec3 forward);
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace landlux
