/*
 * Builds, searches, updates and destroys the tree of objects under one nameless root.
 * Instantiation enters components in an index by exact class and behaviours in a second list,
 * whose order is the update order. Queued objects stay in the tree until `FlushDestroyed` runs
 * their hooks, takes them out of the indexes and frees them.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Prefab.h"

#include <algorithm>

namespace landlux
{

namespace
{

/// Parents before their children.
void CollectComponents(const SceneObject& object, std::vector<Component*>& components)
{
    for (const auto& component : object.Components())
        components.push_back(component.get());
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectComponents(object.Child(i), components);
}

std::vector<Component*> ComponentsUnder(const SceneObject& object)
{
    std::vector<Component*> components;
    CollectComponents(object, components);
    return components;
}

SceneObject* FindActive(const SceneObject& parent, std::string_view name)
{
    for (int i = 0; i < parent.ChildCount(); ++i)
    {
        SceneObject& child = parent.Child(i);
        if (!child.IsActive())
            continue;
        // Depth first: a child's descendants are searched before its next sibling, and an inactive
        // child hides its whole subtree.
        if (SceneObject* found = child.Name() == name ? &child : FindActive(child, name))
            return found;
    }
    return nullptr;
}

int CountDescendants(const SceneObject& object)
{
    int count = object.ChildCount();
    for (int i = 0; i < object.ChildCount(); ++i)
        count += CountDescendants(object.Child(i));
    return count;
}

} // namespace

Scene::Scene() : _root(new SceneObject("")) {}

SceneObject& Scene::Create(std::string name, SceneObject* parent)
{
    return (parent ? *parent : *_root).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

SceneObject& Scene::Instantiate(const Prefab& prefab, SceneObject* parent)
{
    return Instantiate(prefab.Root(), parent);
}

SceneObject& Scene::Instantiate(const std::shared_ptr<const TemplateNode>& node, SceneObject* parent)
{
    SceneObject& instance = (parent ? *parent : *_root).Adopt(Prefab::Build(node));
    const std::vector<Component*> components = ComponentsUnder(instance);
    // Enrolment is complete before the first hook, so `OnCreate` can find its fellow components
    // through `All`. The list is gathered beforehand because a component that a hook adds gets its
    // own `OnCreate` from `SceneObject::Add`.
    for (Component* component : components)
        Enrol(*component);
    for (Component* component : components)
        component->OnCreate();
    return instance;
}

void Scene::Enrol(Component& component)
{
    _byClass[typeid(component)].push_back(&component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component))
        _behaviours.emplace_back(behaviour);
}

SceneObject* Scene::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    SceneObject* first = FindActive(*_root, path.substr(0, slash));
    // For "A/B/C", `A` may lie at any depth, but "B/C" is followed child by child from the first
    // `A` found; a later `A` is not tried.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

int Scene::ObjectCount() const
{
    return CountDescendants(*_root);
}

void Scene::UpdateBehaviours(float deltaTime)
{
    // By index: behaviours made during the walk go to the end, and wait for the next frame.
    for (std::size_t i = 0, count = _behaviours.size(); i < count; ++i)
    {
        Behaviour& behaviour = *_behaviours[i];
        if (behaviour.IsActiveAndEnabled() && !std::exchange(behaviour._started, true))
            behaviour.OnStart();
        // Asked again, since `OnStart` may have switched the behaviour or its object off.
        if (behaviour.IsActiveAndEnabled())
            behaviour.OnUpdate(deltaTime);
    }
}

void Scene::AdvanceRoutines(float deltaTime)
{
    for (OwnedRoutine& each : _routines)
    {
        // Only the owner's existence counts here, so routines run on while it is inactive.
        if (each.owner)
            each.routine.Advance(deltaTime);
    }
    _routines.remove_if([](const OwnedRoutine& each) { return !each.owner || each.routine.IsDone(); });
}

void Scene::FlushDestroyed()
{
    while (!_doomed.empty())
    {
        // The queue is swapped out first, since hooks may queue more objects during the walk; the
        // outer loop then takes those. A reference is null here if the object was queued twice or
        // went with its parent.
        for (const Ref<SceneObject>& object : std::exchange(_doomed, {}))
        {
            if (object)
                DestroyNow(*object);
        }
    }
}

void Scene::DestroyNow(SceneObject& object)
{
    for (Component* component : ComponentsUnder(object))
        component->OnDestroy();

    // Gathered again, since a hook may have moved objects in or out.
    for (Component* component : ComponentsUnder(object))
        std::erase(_byClass[typeid(*component)], component);
    // This frees the whole subtree. The raw pointers in `_byClass` must be gone before it, while
    // the behaviour references turn null only through it and are swept afterwards.
    object.Detach().reset();
    std::erase_if(_behaviours, [](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

void Scene::Clear()
{
    // The count is read afresh each time, since a hook may add or remove top-level objects.
    while (_root->ChildCount() > 0)
        DestroyNow(_root->Child(_root->ChildCount() - 1));
    _doomed.clear();
    _routines.clear();
}

} // namespace landlux
