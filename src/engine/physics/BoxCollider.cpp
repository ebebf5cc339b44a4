/*
 * Reads a box and works out the upright world bounds that enclose it however its object is turned.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/assets/Fields.h"

namespace landlux
{

void BoxCollider::Read(Fields& fields)
{
    fields.Read("center", _center);
    fields.Read("size", _size);
    fields.Read("friction", _friction);
    fields.Read("restitution", _restitution);
    if (_size.x <= 0 || _size.y <= 0 || _size.z <= 0)
        fields.Fail("\"size\" must be positive");
}

Bounds BoxCollider::WorldBounds() const
{
    const Mat4 toWorld = Object().WorldMatrix();
    const Vec3 center = toWorld * Vec4(_center, 1);
    Vec3 reach(0);
    // Each half edge adds its extent whatever its sign: a 2 by 2 by 2 box turned 45 degrees about
    // y reaches 0.71 + 0.71 = 1.41 along x.
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(toWorld[axis])) * _size[axis] / 2.0F;
    return {center - reach, center + reach};
}

} // namespace landlux
