#pragma once

#include "engine/camera/CameraView.h"
#include "engine/scene/Component.h"

namespace landlux
{

class VirtualCamera;

/// The eye through which the world is drawn. It goes where the leading `VirtualCamera` says, and stays where its object
/// is while there is none. Fields: "fieldOfView", "near", "far", "blendSeconds", and "blendArch": how high a
/// blend rises at its middle, as a share of the way that it goes.
class Camera : public Component
{
public:
    /// The oldest active one, or null.
    static Camera* Main();

    /// Left-handed: the eye looks along +z.
    Mat4 ViewMatrix() const;

    /// To OpenGL's clip space. A window narrower than 16:9 keeps the horizontal view, a wider one the vertical.
    Mat4 ProjectionMatrix(float aspect) const;

    /// Moves the object to the view of the enabled virtual camera with the highest priority, blending on a change.
    void Drive(float deltaTime);

    bool IsBlending() const { return _blendLeft > 0; }

    void Read(Fields& fields) override;

private:
    void ChangeLeader(VirtualCamera& leader);
    CameraView Blended(const CameraView& goal) const;

    float _near = 0.5F;
    float _far = 1000;
    float _blendSeconds = 1;
    float _blendLeft = 0;
    float _blendArch = 0;
    Ref<VirtualCamera> _leader;
    CameraView _blendStart;
    CameraView _view;
};

} // namespace landlux
