#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Recyclable.h"

#include <unordered_map>
#include <vector>

namespace landlux
{

class Prefab;

/// Keeps spent instances of templates for reuse. One that is destroyed, say with its parent, is simply forgotten.
class ObjectPool : public Service<ObjectPool>
{
public:
    /// Gives the template a fresh pool.
    void Register(const Prefab& prefab);

    /// An active instance at the top level of the scene. The template's root must carry a `Recyclable`.
    Recyclable& Spawn(const Prefab& prefab);
    void Despawn(Recyclable& instance);

private:
    Ref<SceneObject> _root;
    std::unordered_map<std::string, std::vector<Ref<Recyclable>>> _free;
};

} // namespace landlux
