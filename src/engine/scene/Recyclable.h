#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace landlux
{

/// The behaviour on the root of a pooled template.
class Recyclable : public Behaviour
{
public:
    /// Goes back to the pool; does nothing when it is there already.
    void Despawn();

protected:
    /// The instance is back in the pool, inactive.
    virtual void OnDespawn() {}

private:
    friend class ObjectPool;

    std::string _templateAddress;
    bool _spawned = false;
};

} // namespace landlux
