#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// Lets physics move an object whose `BoxCollider` is centred on it. Code may still place the object; the body follows.
/// Fields: "mass", "maxAngularSpeed" (radians a second), "randomAttitude" to start turned any way at all, and
/// "throwLift": when an impulse wakes the body from sleep, it is first lifted by that much and turned any way at all,
/// as a hand picks a die up before it throws it (0, the default, leaves it lying as it lies).
class RigidBody : public Component
{
public:
    void Read(Fields& fields) override;
    void OnCreate() override;

    /// Units a second.
    Vec3 Velocity() const { return _velocity; }

    /// In world axes. It acts at the next physics step, and wakes the body.
    void AddTorqueImpulse(Vec3 impulse) { _torqueImpulse += impulse; }

private:
    friend class Physics;

    /// What "throwLift" does to the object.
    void PickUp();

    float _mass = 1;
    float _maxAngularSpeed = 25;
    bool _randomAttitude = false;
    float _throwLift = 0;
    Vec3 _velocity{0};
    Vec3 _torqueImpulse{0};
};

} // namespace landlux
