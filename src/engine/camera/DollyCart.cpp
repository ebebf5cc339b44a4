/*
 * Advances a distance by speed times frame time and places the passenger, or its own object, at
 * that point of the track.
 */
#include "engine/camera/DollyCart.h"

#include "engine/assets/Fields.h"
#include "engine/camera/DollyTrack.h"

namespace landlux
{

void DollyCart::SetPosition(float distance)
{
    if (!_track)
        return;
    // Clamping holds a negative speed at the start too.
    _position = glm::clamp(distance, 0.0F, _track->Length());
    (_passenger ? *_passenger : Object()).SetPosition(_track->PointAt(_position));
}

void DollyCart::Read(Fields& fields)
{
    fields.Require("track", _track);
    fields.Read("carries", _passenger);
    fields.Read("speed", _speed);
}

void DollyCart::OnUpdate(float deltaTime)
{
    SetPosition(_position + _speed * deltaTime);
}

} // namespace landlux
