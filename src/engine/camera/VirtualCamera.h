#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// A point of view that the `Camera` takes while this one has the highest "priority" of those enabled; of equals the
/// oldest leads. It stands at "followOffset" from its "follow" target and aims at "lookAtOffset" from its "lookAt"
/// target, both along the world's axes; without a target it keeps its object's position or direction. "fieldOfView" is
/// its lens, and "damping" the seconds by which it trails a moving target, along x, y and z.
class VirtualCamera : public Component
{
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    SceneObject* Follow() const;
    SceneObject* LookAt() const;
    void SetFollow(SceneObject* target);
    void SetLookAt(SceneObject* target);

    /// Catches up with the targets for `deltaTime`, and gives the view from there.
    CameraView Track(float deltaTime);

    /// Catches up with the targets at once.
    void Snap();

    void Read(Fields& fields) override;

private:
    Vec3 FollowPoint() const;
    Vec3 LookAtPoint() const;

    int _priority = 10;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Vec3 _followOffset{0};
    Vec3 _lookAtOffset{0};
    Vec3 _damping{0};
    CameraView _view;
};

} // namespace landlux
