#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <list>
#include <typeindex>
#include <unordered_map>

namespace landlux
{

class Prefab;

/// Owns every scene object, and calls their behaviours and routines.
class Scene : public Service<Scene>
{
public:
    Scene();

    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);

    /// The first active object, anywhere, that bears the first name of `path`; the rest of the path leads on from it.
    SceneObject* Find(std::string_view path) const;

    /// The nameless object above the top level, for walks over the whole scene.
    SceneObject& Root() const { return *_root; }
    int ObjectCount() const;

    /// Every component of exactly the class `T`, active or not, oldest first. Create nothing during the walk.
    template <typename T>
    ComponentList<T> All()
    {
        return ComponentList<T>(_byClass[typeid(T)]);
    }

    void UpdateBehaviours(float deltaTime);
    void AdvanceRoutines(float deltaTime);
    void FlushDestroyed();

    /// Destroys everything now, the newest top-level object first.
    void Clear();

private:
    friend class Behaviour;
    friend class SceneObject;

    struct OwnedRoutine
    {
        Ref<Behaviour> owner;
        Routine routine;
    };

    SceneObject& Instantiate(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent);
    void Enrol(Component& component);
    void DestroyNow(SceneObject& object);

    std::unique_ptr<SceneObject> _root;
    std::vector<Ref<Behaviour>> _behaviours;
    std::unordered_map<std::type_index, std::vector<Component*>> _byClass;
    std::list<OwnedRoutine> _routines;
    std::vector<Ref<SceneObject>> _doomed;
};

} // namespace landlux
