#pragma once

#include "engine/scene/Recyclable.h"

namespace landlux
{

/// On the root of every effect template: plays its particle systems and takes it back to the pool afterwards.
class UIRecyclableEffect : public Recyclable
{
public:
    /// `scale` becomes the local scale of every object that carries a particle system, the root included. With a
    /// `delay` the systems are only given that start delay, and are not started.
    void Play(float delay, float scale);

    void Read(Fields& fields) override;
    void OnUpdate(float deltaTime) override;

    /// Seconds of life; a negative one lasts until it is despawned.
    float autoDestroyDelay = 1;

private:
    void OnDespawn() override;

    float _autoDestroyDelayFlag = 0;
    bool _ifActive = false;
    float _delayPlayFlag = 0;
};

} // namespace landlux
