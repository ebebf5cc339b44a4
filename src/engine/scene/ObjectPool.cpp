/*
 * Hands out spare instances by template address, or instantiates one when no live spare is left. A
 * despawned instance is parked, inactive, under a shared root object and filed under the address
 * stamped on it at spawn.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/assets/Prefab.h"
#include "engine/scene/Scene.h"

namespace landlux
{

void ObjectPool::Register(const Prefab& prefab)
{
    for (const Ref<Recyclable>& spare : std::exchange(_free[prefab.Address()], {}))
    {
        if (spare)
            spare->Object().Destroy();
    }
}

Recyclable& ObjectPool::Spawn(const Prefab& prefab)
{
    std::vector<Ref<Recyclable>>& spares = _free[prefab.Address()];
    Recyclable* instance = nullptr;
    // The step pops a spare even when it was just taken, and passes over those destroyed in the
    // meantime.
    for (; !instance && !spares.empty(); spares.pop_back())
        instance = spares.back();
    if (!instance)
        instance = &Scene::Get().Instantiate(prefab).Require<Recyclable>();

    instance->_templateAddress = prefab.Address();
    instance->_spawned = true;
    instance->Object().SetParent(nullptr);
    instance->Object().SetActive(true);
    return *instance;
}

void ObjectPool::Despawn(Recyclable& instance)
{
    // Without this flag a second call would list the instance twice, and two callers could get the
    // same one.
    if (!std::exchange(instance._spawned, false))
        return;
    if (!_root)
        _root = Scene::Get().Create("ObjectPool");

    instance.Object().SetActive(false);
    instance.Object().SetParent(_root);
    _free[instance._templateAddress].emplace_back(instance);
    instance.OnDespawn();
}

} // namespace landlux
