/*
 * Keeps the object tree: parents own their children, and children point back without owning. A
 * move is a `Detach` followed by an `Adopt`, which also refreshes the cached activity. World
 * transforms are not cached but worked out from the ancestors on each call. The scene's root is
 * hidden by `Parent`, so paths and transforms end at the top-level objects. Destruction is only
 * queued here, and the `Scene` carries it out.
 */
#include "engine/scene/SceneObject.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cxxabi.h>

namespace landlux
{

namespace
{

int lastInstanceId = 0;

std::string ClassName(const std::type_info& type)
{
    // The demangled name comes from malloc, hence `std::free`. It is null on failure, and then the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _instanceId(++lastInstanceId) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const
{
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active)
{
    _active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this object only through the cached flag, so when it stays the same the
    // descent can stop.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (const auto& child : _children)
        child->RefreshActivity();
}

SceneObject* SceneObject::Parent() const
{
    return _parent == &Scene::Get().Root() ? nullptr : _parent;
}

void SceneObject::SetParent(SceneObject* parent)
{
    // The walk starts at `parent` itself, so an object can't become its own parent either. It
    // comes before `Detach`, so a refused move leaves the tree as it was.
    for (const SceneObject* above = parent; above; above = above->_parent)
    {
        if (above == this)
            throw FatalError("\"" + Path() + "\" can't become its own descendant");
    }
    (parent ? *parent : Scene::Get().Root()).Adopt(Detach());
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->_parent = this;
    child->RefreshActivity();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    // Needs a parent, so it must not be called on the scene's root. The place is looked up while
    // `_parent` is still set, and the pointer is moved out before the erase, which would otherwise
    // destroy the object.
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    const auto first = _parent->_children.begin();
    const auto from = first + SiblingIndex();
    // Out of range indexes go to the nearest end: -1 becomes 0, and 9 among four siblings becomes
    // 3.
    const auto to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
    // Rotating moves one sibling and keeps the order of the rest. In A B C D, moving D to 1 gives
    // A D B C, and moving A to 2 gives B C A D.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(_parent->ChildCount() - 1);
}

// Takes one name off the path and recurses with the rest. Unlike `Scene::Find` it looks only at
// direct children, and finds inactive ones too. Where siblings share a name the first wins, and
// ".." at the top level gives null.
SceneObject* SceneObject::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    SceneObject* next = nullptr;
    if (name == ".")
        next = this;
    else if (name == "..")
        next = Parent();
    else if (const auto child = std::ranges::find(_children, name, &SceneObject::_name); child != _children.end())
        next = child->get();

    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

SceneObject& SceneObject::Require(std::string_view path)
{
    if (SceneObject* found = Find(path))
        return *found;
    throw FatalError("\"" + Path() + "\" needs a child \"" + std::string(path) + "\": add it to the template");
}

void SceneObject::FailForLackOf(const std::type_info& type) const
{
    throw FatalError("\"" + Path() + "\" needs a " + ClassName(type) + ": add it to the template");
}

Vec3 SceneObject::Position() const
{
    Vec3 position = _position;
    // Each ancestor scales, then rotates, then moves the point. Under an unrotated parent at x = 5
    // with scale 2, a local x of 1 becomes 5 + 2 * 1 = 7.
    for (const SceneObject* above = Parent(); above; above = above->Parent())
        position = above->_position + above->_rotation * (above->_scale * position);
    return position;
}

Quat SceneObject::Rotation() const
{
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

void SceneObject::SetPosition(Vec3 position)
{
    const SceneObject* parent = Parent();
    if (!parent)
    {
        _position = position;
        return;
    }
    // The parent's matrix is undone to get the local position: with a parent at x = 5 and scale 2,
    // a world x of 7 is stored as 1.
    const Mat4 toWorld = parent->WorldMatrix();
    // Under a parent that is scaled to nothing, every local position is the same point.
    if (glm::determinant(toWorld) != 0)
        _position = glm::inverse(toWorld) * Vec4(position, 1);
}

void SceneObject::SetRotation(Quat rotation)
{
    // Cancels the parent's world rotation, so that `Rotation` multiplies back to the requested
    // one.
    _rotation = Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation;
}

Mat4 SceneObject::WorldMatrix() const
{
    return Parent() ? Parent()->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Component& SceneObject::Add(std::string_view className)
{
    std::unique_ptr<Component> component = TypeRegistry::Get().Make<Component>(className);
    if (!component)
        throw FatalError("there is no component class \"" + std::string(className) + "\" to add to " + Path());
    return Add(std::move(component));
}

Component& SceneObject::Add(std::unique_ptr<Component> component)
{
    // Attached first, so that `Object` works in the hook, and enrolled next, so that `Scene::All`
    // already includes the component when `OnCreate` runs.
    Component& added = Attach(std::move(component));
    Scene::Get().Enrol(added);
    added.OnCreate();
    return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Clone(SceneObject* parent) const
{
    if (!_source)
        throw FatalError("\"" + Path() + "\" was made in code and has no template to be cloned from");

    SceneObject& clone = Scene::Get().Instantiate(_source, parent);
    // `OnCreate` has already run inside `Instantiate`, so the hooks did not see the name,
    // transform and active flag copied here.
    clone._name = _name;
    clone._position = _position;
    clone._rotation = _rotation;
    clone._scale = _scale;
    clone.SetActive(_active);
    return clone;
}

void SceneObject::Destroy()
{
    // The object stays in the tree and keeps working until the flush.
    Scene::Get()._doomed.emplace_back(this);
}

} // namespace landlux
