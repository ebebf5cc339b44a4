#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace landlux
{

struct TemplateNode;

/// A named node of the scene, with its transform and its components. The `Scene` makes and owns them; keep one across
/// frames in a `Ref`.
class SceneObject : public Trackable
{
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// The names from the top of the scene down to this object, joined by '/'.
    std::string Path() const;
    int InstanceId() const { return _instanceId; }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const;

    /// Becomes the last child of `parent` (null: of the scene), keeping the local position, rotation and scale.
    void SetParent(SceneObject* parent);

    /// A snapshot in sibling order, so the walk may add, move and destroy children.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path of child names such as "ScrollView/Viewport"; ".." is the parent and "." this object.
    SceneObject* Find(std::string_view path);

    /// As `Find`, where a miss is a fault of the template: throws `FatalError`.
    SceneObject& Require(std::string_view path);

    /// On the canvas, the local position is the offset of the object's pivot from its anchor.
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) { _position = position; }
    void SetLocalRotation(Quat rotation) { _rotation = rotation; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }
    void SetLocalScale(float scale) { _scale = Vec3(scale); }

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Right() const { return Rotation() * WORLD_RIGHT; }
    Vec3 Up() const { return Rotation() * WORLD_UP; }
    Vec3 Forward() const { return Rotation() * WORLD_FORWARD; }
    Mat4 LocalMatrix() const { return ComposeMatrix(_position, _rotation, _scale); }
    Mat4 WorldMatrix() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, or null.
    template <typename T>
    T* Get() const
    {
        for (const auto& component : _components)
        {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// The `T` on the object at `path`; throws `FatalError` when there is none.
    template <typename T>
    T& Require(std::string_view path = ".")
    {
        SceneObject& object = Require(path);
        if (T* found = object.Get<T>())
            return *found;
        object.FailForLackOf(typeid(T));
    }

    /// Adds a component with its default values and runs its `OnCreate`.
    template <typename T>
    T& Add()
    {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    /// As above, by the class name under which it is in the `TypeRegistry`.
    Component& Add(std::string_view className);

    /// A new last child of `parent`, built from the template entry that this object was built from, with this object's
    /// name, transform and active flag. What code has changed on its components and children is not copied.
    SceneObject& Clone(SceneObject* parent) const;

    /// Destroys the object and its descendants at the end of the frame. Asking twice does no harm.
    void Destroy();

private:
    friend class Scene;
    friend class Prefab;

    explicit SceneObject(std::string name);

    Component& Add(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    [[noreturn]] void FailForLackOf(const std::type_info& type) const;

    std::string _name;
    int _instanceId;
    bool _active = true;
    bool _activeInHierarchy = true;
    Vec3 _position{0};
    Quat _rotation = NO_ROTATION;
    Vec3 _scale{1};
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const TemplateNode> _source;
};

} // namespace landlux
