/*
 * Turns an object a little on each update about its flagged axes.
 */
#include "presentation/RotationSelf.h"

#include "engine/assets/Fields.h"

namespace landlux
{

void RotationSelf::Read(Fields& fields)
{
    fields.Read("rotationX", rotationX);
    fields.Read("rotationY", rotationY);
    fields.Read("rotationZ", rotationZ);
    fields.Read("rotationSpeed", rotationSpeed);
}

void RotationSelf::OnUpdate(float deltaTime)
{
    const float degrees = rotationSpeed * deltaTime;
    // Each factor goes on the right, so a turn is about axes that the earlier ones have already
    // moved.
    Quat rotation = Object().LocalRotation();
    if (rotationX)
        rotation *= AngleAxis(degrees, WORLD_RIGHT);
    if (rotationY)
        rotation *= AngleAxis(degrees, WORLD_UP);
    if (rotationZ)
        rotation *= AngleAxis(degrees, WORLD_FORWARD);
    // Rounding makes repeated products drift from unit length.
    Object().SetLocalRotation(glm::normalize(rotation));
}

} // namespace landlux
