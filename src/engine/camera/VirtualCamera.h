#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

#include <vector>

namespace landlux
{

/// A point of view that the `Camera` takes while this one has the highest "priority" of those enabled; of equals the
/// oldest leads. It stands at "followOffset" from its "follow" target and aims at "lookAtOffset" from its "lookAt"
/// target, both along the world's axes; without a target it keeps its object's position or direction. "fieldOfView" is
/// its lens, and "damping" the seconds by which it trails a moving target, along x, y and z.
///
/// Each of its "zones" is a box from "min" to "max" with offsets of its own, which hold while the follow target is
/// inside it and in none before it.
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
    struct Offsets
    {
        void Read(Fields& fields);

        Vec3 follow{0};
        Vec3 lookAt{0};
    };

    struct Zone
    {
        void Read(Fields& fields);

        Bounds box;
        Offsets offsets;
    };

    const Offsets& PresentOffsets() const;
    Vec3 FollowPoint() const;
    Vec3 LookAtPoint() const;

    int _priority = 10;
    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Offsets _offsets;
    std::vector<Zone> _zones;
    Vec3 _damping{0};
    CameraView _view;
};

} // namespace landlux
