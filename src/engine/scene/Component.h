#pragma once

#include "engine/core/Ref.h"

namespace landlux
{

class Fields;
class SceneObject;

/// Something that a scene object has or does. One that acts every frame is a `Behaviour`.
class Component : public Trackable
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    /// Every component's template may set "enabled".
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Takes the authored values. The template's other objects and components exist but may not have been read. This
    /// also runs on throw-away copies when the assets are checked, so it must touch nothing outside the component.
    virtual void Read(Fields& /*fields*/) {}

    /// Runs once the whole template is read and placed, whether or not the object is active.
    virtual void OnCreate() {}

    /// Runs at the end of the frame in which the object was destroyed, or when the engine shuts down. Its parent, its
    /// children and their components are still there.
    virtual void OnDestroy() {}

protected:
    virtual void OnEnabledChanged() {}

private:
    friend class Prefab;
    friend class SceneObject;

    SceneObject* _object = nullptr;
    bool _enabled = true;
};

} // namespace landlux
