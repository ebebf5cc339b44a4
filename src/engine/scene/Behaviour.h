#pragma once

#include "engine/scene/Component.h"

namespace landlux
{

class Routine;

/// A component that is called every frame while it is enabled and its object is active, oldest behaviour first.
class Behaviour : public Component
{
public:
    /// Runs just before the first `OnUpdate`.
    virtual void OnStart() {}

    /// `deltaTime` is in seconds of scaled time.
    virtual void OnUpdate(float /*deltaTime*/) {}

protected:
    /// Runs `routine` to its first wait now, and on from there in later frames for as long as this behaviour lives.
    void StartRoutine(Routine routine);

private:
    friend class Scene;

    bool _started = false;
};

} // namespace landlux
