#pragma once

#include "engine/scene/Behaviour.h"

namespace landlux
{

class DollyTrack;

/// While enabled, rolls along its "track" at "speed" units a second and stops at the end. It carries the object at the
/// path "carries", or else its own.
class DollyCart : public Behaviour
{
public:
    /// The distance from the start of the track.
    float Position() const { return _position; }
    void SetPosition(float distance);

    void Read(Fields& fields) override;
    void OnUpdate(float deltaTime) override;

private:
    Ref<DollyTrack> _track;
    Ref<SceneObject> _passenger;
    float _speed = 1;
    float _position = 0;
};

} // namespace landlux
