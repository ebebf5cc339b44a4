#pragma once

#include "platform/Window.h"
#include "platform/gl/CanvasCache.h"
#include "platform/gl/MeshList.h"
#include "platform/gl/MeshPass.h"
#include "platform/gl/PassClock.h"
#include "platform/gl/QuadPass.h"
#include "platform/gl/ShadowPass.h"
#include "platform/gl/SmoothingPass.h"

namespace landlux
{

class Camera;
struct Rect;

/// Draws the scene into the window's back buffer: meshes, shadows, sky, world labels, particles, canvas.
/// Between passes blending is on, and culling and depth writes are off.
class Renderer
{
public:
    Renderer();

    void Draw(WindowSize size);

    /// What has been drawn and not yet presented.
    static Bitmap ReadPixels(WindowSize size);

    /// From the next frame on, at a price of its own; see `PassClock`.
    void TimePasses() { _passClock.emplace(); }
    std::vector<PassClock::Cost> PassCosts() const
    {
        return _passClock ? _passClock->Averages() : std::vector<PassClock::Cost>{};
    }

private:
    /// Gives the largest part of clip space that the canvas will hide.
    Rect PrepareCanvas(WindowSize size);
    void DrawWorld(const Camera& camera, const Lighting& lighting, WindowSize size, const Rect& covered);
    void DrawSky(const Viewpoint& viewpoint, const Lighting& lighting);

    /// Into `_quads`, in the world.
    void GatherLabelsAndParticles(const Viewpoint& viewpoint, Quat cameraRotation);
    void EndPass(const char* pass);

    MeshList _meshes;
    MeshPass _meshPass;
    ShadowPass _shadowPass;
    std::optional<SmoothingPass> _smoothingPass;
    QuadPass _quadPass;
    QuadList _quads;
    QuadList _canvas;
    CanvasCache _canvasCache;
    std::optional<PassClock> _passClock;
};

} // namespace landlux
