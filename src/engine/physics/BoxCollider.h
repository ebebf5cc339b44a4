#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// A solid box: "center" and "size" in the object's own units, "friction" and "restitution". It stands still where
/// the first physics step finds it, unless its object has a `RigidBody`.
class BoxCollider : public Component
{
public:
    void Read(Fields& fields) override;

    Bounds WorldBounds() const;

private:
    friend class Physics;

    Vec3 _center{0};
    Vec3 _size{1};
    float _friction = 0.6F;
    float _restitution = 0.3F;
};

} // namespace landlux
