/*
 * Decides each frame which virtual camera leads, asks it for a view, and moves this object to that
 * view or to a point on the way there. `Drive` keeps the result in `_view`, which gives the
 * projection its lens and a later blend its start. The matrices read the object and `_view` as
 * they stand, so they show a frame's movement once `Drive` has run.
 */
#include "engine/camera/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace landlux
{

namespace
{

constexpr float AUTHORED_ASPECT = 16.0F / 9;

VirtualCamera* FindLeader()
{
    VirtualCamera* leader = nullptr;
    for (VirtualCamera& each : Scene::Get().All<VirtualCamera>())
    {
        // The strict comparison leaves the earlier camera in front when priorities are equal.
        if (each.IsActiveAndEnabled() && (!leader || each.Priority() > leader->Priority()))
            leader = &each;
    }
    return leader;
}

} // namespace

Camera* Camera::Main()
{
    for (Camera& camera : Scene::Get().All<Camera>())
    {
        if (camera.IsActiveAndEnabled())
            return &camera;
    }
    return nullptr;
}

Mat4 Camera::ViewMatrix() const
{
    const Vec3 eye = Object().Position();
    return glm::lookAtLH(eye, eye + Object().Forward(), Object().Up());
}

Mat4 Camera::ProjectionMatrix(float aspect) const
{
    // At 4:3 the factor is 1.33, so 40 degrees widen to about 52; from 16:9 upward it is 1 and the
    // angle stays.
    const float halfHeight = std::tan(glm::radians(_view.fieldOfView) / 2) * std::max(1.0F, AUTHORED_ASPECT / aspect);
    return glm::perspectiveLH_NO(2 * std::atan(halfHeight), aspect, _near, _far);
}

void Camera::Drive(float deltaTime)
{
    VirtualCamera* leader = FindLeader();
    if (!leader)
        return;
    if (leader != _leader)
        ChangeLeader(*leader);

    // Taking off no more than is left ends the blend at exactly 0.
    _blendLeft -= std::min(deltaTime, _blendLeft);
    const CameraView goal = leader->Track(deltaTime);
    // `Blended` divides by `_blendSeconds`; with a length of 0 no blend is running, so it is not
    // reached.
    _view = IsBlending() ? Blended(goal) : goal;
    Object().SetPosition(_view.position);
    // A target at the eye gives no direction, so the last rotation stays.
    if (_view.target != _view.position)
        Object().SetRotation(LookRotation(_view.target - _view.position));
}

void Camera::Read(Fields& fields)
{
    fields.Read("fieldOfView", _view.fieldOfView);
    fields.Read("near", _near);
    fields.Read("far", _far);
    fields.Read("blendSeconds", _blendSeconds);
    fields.Read("blendArch", _blendArch);
    if (_near <= 0 || _far <= _near)
        fields.Fail("\"near\" must lie between 0 and \"far\"");
}

void Camera::ChangeLeader(VirtualCamera& leader)
{
    // Starting from the present view, not the last leader's, keeps a change in the middle of a blend smooth.
    _blendStart = _view;
    // Cuts when there was no leader or the last one has been destroyed, since the `Ref` then reads
    // as null.
    _blendLeft = _leader ? _blendSeconds : 0;
    _leader = leader;
    leader.Snap();
}

CameraView Camera::Blended(const CameraView& goal) const
{
    const float t = glm::smoothstep(0.0F, 1.0F, 1 - _blendLeft / _blendSeconds);
    // The factor 4t(1 - t) is 0 at both ends and 1 halfway: an arch of 0.25 over targets 8 apart
    // lifts the eye by 2.
    const float arch = _blendArch * glm::distance(_blendStart.target, goal.target) * 4 * t * (1 - t);
    return {glm::mix(_blendStart.position, goal.position, t) + WORLD_UP * arch,
            glm::mix(_blendStart.target, goal.target, t), glm::mix(_blendStart.fieldOfView, goal.fieldOfView, t)};
}

} // namespace landlux
