#pragma once

#include "engine/core/Service.h"

#include <memory>

namespace landlux
{

class BoxCollider;

/// Simulates the scene's colliders and rigid bodies in fixed steps. It costs next to nothing while all of them sleep.
class Physics : public Service<Physics>
{
public:
    Physics();
    ~Physics();

    void Advance(float deltaTime);

private:
    struct Body;
    struct World;

    void MatchScene();
    void AddBody(BoxCollider& collider);

    std::unique_ptr<World> _world;
    float _unsimulated = 0;
};

} // namespace landlux
