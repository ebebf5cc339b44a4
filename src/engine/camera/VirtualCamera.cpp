/*
 * Keeps a view that trails a point to stand at and a point to aim at, both worked out afresh from
 * the targets and offsets. `Track` closes part of the gap and `Snap` closes it whole. The view
 * stands still between calls, so a camera that takes the lead again needs `Snap` first to shed its
 * old position.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/Fields.h"

namespace landlux
{

namespace
{

/// The share of the way that is made up in `deltaTime`, the same however that time is cut into frames.
float CatchUp(float damping, float deltaTime)
{
    // With damping 0.5, half a second makes up 63 percent of the way. Zero is handled apart, as it
    // would divide by zero.
    return damping > 0 ? 1 - std::exp(-deltaTime / damping) : 1;
}

} // namespace

SceneObject* VirtualCamera::Follow() const
{
    return _follow;
}

SceneObject* VirtualCamera::LookAt() const
{
    return _lookAt;
}

void VirtualCamera::SetFollow(SceneObject* target)
{
    _follow = target;
}

void VirtualCamera::SetLookAt(SceneObject* target)
{
    _lookAt = target;
}

CameraView VirtualCamera::Track(float deltaTime)
{
    const Vec3 share{CatchUp(_damping.x, deltaTime), CatchUp(_damping.y, deltaTime), CatchUp(_damping.z, deltaTime)};
    _view.position += (FollowPoint() - _view.position) * share;
    // Sharing one rate with the position keeps the direction steady while both trail the same
    // movement.
    _view.target += (LookAtPoint() - _view.target) * share;
    return _view;
}

void VirtualCamera::Snap()
{
    _view.position = FollowPoint();
    _view.target = LookAtPoint();
}

void VirtualCamera::Read(Fields& fields)
{
    fields.Read("priority", _priority);
    fields.Read("follow", _follow);
    fields.Read("lookAt", _lookAt);
    _offsets.Read(fields);
    fields.Read("zones", _zones);
    fields.Read("damping", _damping);
    fields.Read("fieldOfView", _view.fieldOfView);
    // At 180 degrees the tangent of half the angle, which the projection needs, has no finite
    // value.
    if (_view.fieldOfView <= 0 || _view.fieldOfView >= 180)
        fields.Fail("\"fieldOfView\" must lie between 0 and 180 degrees");
}

void VirtualCamera::Offsets::Read(Fields& fields)
{
    fields.Read("followOffset", follow);
    fields.Read("lookAtOffset", lookAt);
}

void VirtualCamera::Zone::Read(Fields& fields)
{
    fields.Require("min", box.min);
    fields.Require("max", box.max);
    offsets.Read(fields);
}

const VirtualCamera::Offsets& VirtualCamera::PresentOffsets() const
{
    if (!_follow)
        return _offsets;
    const Vec3 point = _follow->Position();
    for (const Zone& zone : _zones)
    {
        // Clamping leaves a point unchanged just when it is inside or on the border: for 0 to 10,
        // 12 becomes 10 and fails.
        if (glm::clamp(point, zone.box.min, zone.box.max) == point)
            return zone.offsets;
    }
    return _offsets;
}

Vec3 VirtualCamera::FollowPoint() const
{
    return _follow ? _follow->Position() + PresentOffsets().follow : Object().Position();
}

Vec3 VirtualCamera::LookAtPoint() const
{
    // Without a target it aims one unit ahead of the standing point, follow offset included.
    return _lookAt ? _lookAt->Position() + PresentOffsets().lookAt : FollowPoint() + Object().Forward();
}

} // namespace landlux
