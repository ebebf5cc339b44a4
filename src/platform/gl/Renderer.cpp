#include "platform/gl/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "platform/gl/Overdraw.h"
#include "platform/gl/Sky.h"
#include "platform/gl/Viewpoint.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace landlux
{

namespace
{

/// Degrees from the bottom of the window to its top when there is no camera, which then looks at the horizon.
constexpr float SKY_FIELD_OF_VIEW = 40;

/// The share of the window that the canvas must hide before the world is drawn round it, one strip at a time: each
/// strip costs another draw of what reaches into it.
constexpr float LEAST_COVER_SHARE = 0.25F;

const Rect WHOLE_VIEW{Vec2(-1), Vec2(1)};

bool IsOnCanvas(const SceneObject& object)
{
    return object.Get<Canvas>() || (object.Parent() && IsOnCanvas(*object.Parent()));
}

float AspectOf(WindowSize size)
{
    return static_cast<float>(size.width) / static_cast<float>(size.height);
}

/// The canvas is flat: whatever depth a corner has is dropped.
Mat4 PixelsToClip(WindowSize size)
{
    return ComposeMatrix({-1, -1, 0}, NO_ROTATION, Vec3(2.0F / Vec2(size.width, size.height), 0));
}

/// The strips of clip space round what the canvas hides, or the whole view when it hides little.
std::vector<Rect> Uncovered(const Rect& covered)
{
    const Rect cover = covered.Intersection(WHOLE_VIEW);
    if (cover.IsEmpty() || cover.Size().x * cover.Size().y < LEAST_COVER_SHARE * 4)
        return {WHOLE_VIEW};
    std::vector<Rect> strips{{Vec2(-1), {1, cover.min.y}},
                             {{-1, cover.max.y}, Vec2(1)},
                             {{-1, cover.min.y}, {cover.min.x, cover.max.y}},
                             {{cover.max.x, cover.min.y}, {1, cover.max.y}}};
    std::erase_if(strips, [](const Rect& strip) { return strip.IsEmpty(); });
    return strips;
}

/// Left, bottom, right and top in window pixels.
Vec4 InPixels(const Rect& clip, WindowSize size)
{
    const Vec2 scale = Vec2(size.width, size.height) / 2.0F;
    return {(clip.min + 1.0F) * scale, (clip.max + 1.0F) * scale};
}

void Clear(Color color)
{
    glClearColor(color.r, color.g, color.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
}

} // namespace

Renderer::Renderer()
{
    if (Window::IsDrawnInSoftware())
        _smoothingPass.emplace();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Draw(WindowSize size)
{
    if (_passClock)
        _passClock->StartFrame();
    const Lighting lighting = Environment::Current();
    const Rect covered = PrepareCanvas(size);
    glViewport(0, 0, size.width, size.height);
    Clear(lighting.skyHorizon);
    EndPass("prepare");
    if (const Camera* camera = Camera::Main())
        DrawWorld(*camera, lighting, size, covered);
    else
        DrawSky({Mat4(1), glm::perspective(glm::radians(SKY_FIELD_OF_VIEW), AspectOf(size), 1.0F, 2.0F)}, lighting);
    _canvasCache.Draw(_canvas, size, PixelsToClip(size), _quadPass);
    EndPass("canvas");
}

Bitmap Renderer::ReadPixels(WindowSize size)
{
    Bitmap picture{size.width, size.height};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.width} * picture.channels;
    picture.pixels.resize(static_cast<std::size_t>(rowBytes * size.height));
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](int index) { return picture.pixels.begin() + index * rowBytes; };
    for (int top = 0; top < size.height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(size.height - 1 - top));
    return picture;
}

void Renderer::DrawWorld(const Camera& camera, const Lighting& lighting, WindowSize size, const Rect& covered)
{
    const Mat4 view = camera.ViewMatrix();
    Viewpoint viewpoint{glm::inverse(view), camera.ProjectionMatrix(AspectOf(size)) * view, covered};
    const std::vector<PlacedMesh>& meshes = _meshes.Gather(viewpoint.Eye());
    const std::vector<Rect> strips = Uncovered(covered);

    // A software renderer fills only the pixels inside the scissor, and hidden ones cost it as much as seen ones.
    const auto eachStrip = [&](auto draw) {
        for (const Rect& strip : strips)
        {
            viewpoint.window = strip;
            const Vec4 within = InPixels(strip, size);
            Scissor(within);
            draw(within);
        }
        glDisable(GL_SCISSOR_TEST);
    };
    glEnable(GL_DEPTH_TEST);
    eachStrip([&](const Vec4&) { _meshPass.Draw(meshes, viewpoint, lighting); });
    EndPass("meshes");

    // A software renderer fills in the meshes on its other threads while this one sets up the shadows.
    glFlush();
    eachStrip([&](const Vec4&) { _shadowPass.Draw(meshes, viewpoint, lighting); });
    EndPass("shadows");
    _quads.Clear();
    AddSky(_quads, viewpoint, lighting);
    eachStrip([&](const Vec4& within) { _quadPass.Draw(_quads, Mat4(1), within); });
    EndPass("sky");
    if (_smoothingPass)
        _smoothingPass->Draw(size);
    EndPass("smoothing");
    GatherLabelsAndParticles(viewpoint, camera.Object().Rotation());
    eachStrip([&](const Vec4& within) { _quadPass.Draw(_quads, viewpoint.worldToClip, within); });
    EndPass("labels");
    glDisable(GL_DEPTH_TEST);
}

void Renderer::EndPass(const char* pass)
{
    if (_passClock)
        _passClock->EndPass(pass);
}

void Renderer::DrawSky(const Viewpoint& viewpoint, const Lighting& lighting)
{
    _quads.Clear();
    AddSky(_quads, viewpoint, lighting);
    _quadPass.Draw(_quads, Mat4(1));
}

void Renderer::GatherLabelsAndParticles(const Viewpoint& viewpoint, Quat cameraRotation)
{
    _quads.Clear();
    DrawWorldLabels(_quads, cameraRotation);
    for (const ParticleSystem& system : Scene::Get().All<ParticleSystem>())
    {
        if (system.IsActiveAndEnabled() && !IsOnCanvas(system.Object()))
            system.DrawInWorld(_quads, viewpoint.cameraToWorld);
    }
}

Rect Renderer::PrepareCanvas(WindowSize size)
{
    _quads.Clear();
    _canvas.Clear();
    DrawCanvases(_quads);
    return RemoveOverdraw(_quads, {Vec2(0), Vec2(size.width, size.height)}, _canvas).Transformed(PixelsToClip(size));
}

} // namespace landlux
