/*
 * Reads the settings of a movable body and gives its object a random attitude, at creation or when
 * it is picked up for a throw.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entropy.h"

#include <cmath>
#include <numbers>

namespace landlux
{

namespace
{

/// Shoemake's method: every attitude is as likely as any other.
Quat RandomAttitude()
{
    Entropy& entropy = Entropy::Get();
    const float share = entropy.Fraction();
    const float first = 2 * std::numbers::pi_v<float> * entropy.Fraction();
    const float second = 2 * std::numbers::pi_v<float> * entropy.Fraction();
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    // The squares of a and b add up to 1, so the quaternion has unit length.
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

} // namespace

void RigidBody::Read(Fields& fields)
{
    fields.Read("mass", _mass);
    fields.Read("maxAngularSpeed", _maxAngularSpeed);
    fields.Read("randomAttitude", _randomAttitude);
    fields.Read("throwLift", _throwLift);
    // Bullet would hold a body without mass still.
    if (_mass <= 0)
        fields.Fail("\"mass\" must be positive");
    if (_throwLift < 0)
        fields.Fail("\"throwLift\" must not be negative");
}

void RigidBody::OnCreate()
{
    if (_randomAttitude)
        Object().SetRotation(RandomAttitude());
}

// This moves only the object; the caller must pass the new pose on to the body.
void RigidBody::PickUp()
{
    Object().SetPosition(Object().Position() + WORLD_UP * _throwLift);
    Object().SetRotation(RandomAttitude());
}

} // namespace landlux
