/*
 * Fills a list of quads with the canvases and with the labels that stand in the world. Each canvas
 * is walked depth first: an object's own picture and text come before its children, its scroll bar
 * after them. The placement and the painter are handed down by value, so what an object does to
 * its matrix, colours and clipping reaches its subtree but not its siblings. Particles are only
 * gathered on the way, in a list that all canvases share, and drawn at the end.
 */
#include "engine/ui/CanvasDrawing.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr float PRESSED_SCALE = 0.95F;
constexpr float PRESSED_BRIGHTNESS = 0.88F;

struct Effect
{
    const ParticleSystem* particles;
    Mat4 toWindow;
};

template <typename T>
const T* Enabled(const SceneObject& object)
{
    const T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void ApplyLook(const Control& control, Placement& placement, Painter& painter)
{
    if (control.LooksPressed())
    {
        // Scaling pulls everything towards the origin, so the centre is moved back by what it
        // loses: one at x = 200 lands at 200 * 0.95 + 10 = 200.
        const Vec2 keepCentred = placement.rect.Centre() * (1 - PRESSED_SCALE);
        placement.matrix *= ComposeMatrix(Vec3(keepCentred, 0), NO_ROTATION, Vec3(PRESSED_SCALE));
        painter.Darken(PRESSED_BRIGHTNESS);
    }
    if (control.LooksDisabled())
        painter.GreyOut();
}

void DrawTree(Placement placement, Painter painter, std::vector<Effect>& effects)
{
    const SceneObject& object = *placement.object;
    // Not `Enabled`, since a disabled control is the one that has to be greyed out.
    if (const auto* control = object.Get<Control>())
        ApplyLook(*control, placement, painter);
    // Has to follow `ApplyLook`, which may have shrunk the matrix.
    painter.SetMatrix(placement.matrix);

    if (const auto* image = Enabled<Image>(object))
        image->Draw(painter, placement.rect);
    if (const auto* label = Enabled<Label>(object))
        label->Draw(painter, placement.rect);
    if (const auto* particles = Enabled<ParticleSystem>(object))
        effects.push_back({particles, placement.matrix});

    if (placement.ClipsChildren())
    {
        // Leaving here also skips the scroll bar and any particles further down, none of which
        // could be seen through this clip.
        if (!painter.Sees(placement.rect))
            return;
        painter.ClipTo(placement.rect);
    }
    const ScrollView* list = placement.transform ? placement.transform->ScrolledBy() : nullptr;
    for (const Placement& child : placement.ShownChildren())
    {
        // A child that the enabled list doesn't show is skipped with its whole subtree; a disabled
        // list skips none.
        if (!list || !list->IsEnabled() || list->Shows(child.Bounds()))
            DrawTree(child, painter, effects);
    }
    if (const auto* view = Enabled<ScrollView>(object))
        view->DrawBar(painter, placement.rect);
}

// The object itself counts too, not just its ancestors.
bool IsOnCanvas(const SceneObject& object)
{
    for (const SceneObject* each = &object; each; each = each->Parent())
    {
        if (std::ranges::any_of(Scene::Get().All<Canvas>(),
                                [each](const Canvas& canvas) { return &canvas.Object() == each; }))
            return true;
    }
    return false;
}

// Keeps the position and the scale but drops the rotation. The lengths of the first three columns
// are the scale, however the object is turned.
Mat4 TurnedTo(Quat rotation, const Mat4& toWorld)
{
    const Vec3 scale(glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2]));
    return ComposeMatrix(Vec3(toWorld[3]), rotation, scale);
}

} // namespace

void DrawCanvases(QuadList& quads)
{
    // Has to come before the walk, because the textures handed out from here on last until the
    // next call.
    Fonts::Get().Tidy();
    std::vector<Effect> effects;
    for (const Placement& canvas : Placement::OfCanvases())
        DrawTree(canvas, Painter::ForWindow(quads), effects);
    for (const Effect& effect : effects)
        effect.particles->DrawOnCanvas(quads, effect.toWindow);
}

void DrawWorldLabels(QuadList& quads, Quat cameraRotation)
{
    for (const Label& label : Scene::Get().All<Label>())
    {
        if (!label.IsActiveAndEnabled() || IsOnCanvas(label.Object()))
            continue;
        const Mat4 toWorld = label.Object().WorldMatrix();
        label.Draw(Painter::ForWorld(quads, label.FacesCamera() ? TurnedTo(cameraRotation, toWorld) : toWorld), {});
    }
}

} // namespace landlux
