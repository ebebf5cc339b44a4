#pragma once

#include "engine/scene/Behaviour.h"

namespace landlux
{

/// Spins its object about the chosen ones of its own axes.
class RotationSelf : public Behaviour
{
public:
    void Read(Fields& fields) override;
    void OnUpdate(float deltaTime) override;

    bool rotationX = false;
    bool rotationY = false;
    bool rotationZ = false;

    /// Degrees a second.
    float rotationSpeed = 10;
};

} // namespace landlux
