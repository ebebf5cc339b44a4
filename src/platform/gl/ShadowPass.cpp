/*
 * Draws each caster's shadow as its mesh flattened along the sunlight onto a level plane. `Cast`
 * makes the flattening matrix, and `Draw` sorts the shadows so that those with the same plane are
 * handled together. For each plane `MarkGround` marks in the stencil buffer the pixels where the
 * scene is high enough to receive the shadow, and `Darken` then blends the shade into the marked
 * ones. The meshes must be in the depth buffer by then, with the depth test and blending on and
 * depth writes off.
 */
#include "platform/gl/ShadowPass.h"

#include "engine/model/MeshRenderer.h"
#include "engine/render/Environment.h"
#include "platform/gl/Frustum.h"
#include "platform/gl/MeshList.h"
#include "platform/gl/Viewpoint.h"

#include <algorithm>

namespace landlux
{

namespace
{

// `step` gives 1 for a height of zero or less, which adds `sinking`, and 0 above that. The depth
// comes from solving the plane's equation ax + by + cz + dw = 0 for z.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
uniform vec4 heightAbovePlane, sinking;

// A plane in clip space. Unless it is all zero, the outline takes its depth, pixel for pixel.
uniform vec4 depthPlane;

void main()
{
    // What lies below the plane, such as a yard round a house, casts nothing: its outline sinks out of sight.
    vec4 point = vec4(position, 1.0);
    vec4 place = toClip * point + sinking * step(dot(heightAbovePlane, point), 0.0);
    if (depthPlane.z != 0.0)
        place.z = -dot(depthPlane.xyw, place.xyw) / depthPlane.z;
    gl_Position = place;
})";

constexpr const char* FRAGMENT_SHADER = R"(
uniform vec4 color;
out vec4 pixel;

void main()
{
    pixel = color;
})";

/// A surface that lies at most this far above a shadow's plane, or this far below it, receives the shadow.
constexpr float REACH_ABOVE = 0.03F;
constexpr float REACH_BELOW = 0.08F;

constexpr GLint HIGHEST_MARK = 255;

Mat4 Raise(float height)
{
    return ComposeMatrix({0, height, 0}, NO_ROTATION, Vec3(1));
}

} // namespace

ShadowPass::ShadowPass() : _shader(VERTEX_SHADER, FRAGMENT_SHADER) {}

void ShadowPass::Draw(std::span<const PlacedMesh> meshes, const Viewpoint& viewpoint, const Lighting& lighting) const
{
    std::vector<Shadow> shadows;
    for (const PlacedMesh& placed : meshes)
    {
        if (const std::optional<Shadow> shadow = Cast(placed, viewpoint, lighting.sunDirection))
            shadows.push_back(*shadow);
    }
    // Brings equal heights together, which the search for the end of each group relies on.
    std::ranges::sort(shadows, {}, &Shadow::height);

    const Color shade = lighting.shadowColor;
    _shader.Use();
    // Premultiplied, to suit the blending.
    _shader.Set("color", shade * Color{shade.a, shade.a, shade.a, 1});
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_CULL_FACE);
    GLint mark = 0;
    for (auto first = shadows.begin(); first != shadows.end();)
    {
        const auto last = std::ranges::upper_bound(shadows, first->height, {}, &Shadow::height);
        // Runs from 1 to 255 and then starts at 1 again. It is never 0, which stands for a pixel
        // without a mark.
        mark = mark % HIGHEST_MARK + 1;
        MarkGround({first, last}, viewpoint, mark);
        Darken({first, last}, viewpoint, mark);
        first = last;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
}

std::optional<ShadowPass::Shadow> ShadowPass::Cast(const PlacedMesh& caster, const Viewpoint& viewpoint,
                                                   Vec3 sunDirection)
{
    const std::optional<float> height = caster.renderer->ShadowHeight();
    // From level with the plane or below it, the top of the shadow can't be seen.
    if (!height || *height >= viewpoint.Eye().y)
        return std::nullopt;

    // How far light moves for each unit of height, so the sun must not be level. A point at height
    // y moves by (plane height - y) * `slide`, which the matrix does in one step. With the sun at
    // (0.6, -0.8, 0), `slide` is (-0.75, 1, 0), and a point 2 above the plane lands 1.5 further
    // along x.
    const Vec3 slide = sunDirection / sunDirection.y;
    Mat4 ontoPlane(1);
    ontoPlane[1] = Vec4(WORLD_UP - slide, 0);
    ontoPlane[3] = Vec4(slide * *height, 1);
    const Mat4 flatten = ontoPlane * caster.toWorld;
    // Tests the flattened mesh, since a caster out of view can still throw its shadow into it.
    if (!caster.mesh->BoxInView({viewpoint.worldToClip * flatten, viewpoint.window, viewpoint.covered}))
        return std::nullopt;
    return Shadow{&caster, *height, flatten};
}

void ShadowPass::MarkGround(std::span<const Shadow> shadows, const Viewpoint& viewpoint, GLint mark) const
{
    // Each outline is drawn where the shadow will be, but at the depth of the plane a little below it: a pixel passes
    // where the scene stands higher than that.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_GEQUAL);
    glStencilFunc(GL_ALWAYS, mark, HIGHEST_MARK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The shadows of one call share their plane.
    const Mat4 planesToClip = glm::transpose(glm::inverse(viewpoint.worldToClip));
    // Planes go through the inverse transpose of the matrix that points go through. For shadows at
    // height 1, this is the plane at 0.92.
    _shader.Set("depthPlane", planesToClip * Vec4(WORLD_UP, -shadows.front().height + REACH_BELOW));
    for (const Shadow& shadow : shadows)
        DrawOutline(shadow, viewpoint);
    // With no plane set, `Darken` gets the outline's own depth, a little above the shadow's plane,
    // and the depth test hides it where the scene stands higher than that.
    _shader.Set("depthPlane", Vec4(0));
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ShadowPass::Darken(std::span<const Shadow> shadows, const Viewpoint& viewpoint, GLint mark) const
{
    glStencilFunc(GL_EQUAL, mark, HIGHEST_MARK);
    // Clears the mark with the first outline that darkens a pixel, so that overlapping shadows of
    // one plane don't darken it twice.
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    for (const Shadow& shadow : shadows)
        DrawOutline(shadow, viewpoint);
}

void ShadowPass::DrawOutline(const Shadow& shadow, const Viewpoint& viewpoint) const
{
    // The faces that the sun reaches are enough.
    const Mat4 toClip = viewpoint.worldToClip * Raise(REACH_ABOVE) * shadow.flatten;
    const Frustum frustum(toClip, viewpoint.window, viewpoint.covered);
    _shader.Set("toClip", toClip);
    // Far enough to take a point from the upper end of the reach to the lower one, 0.11 in all.
    _shader.Set("sinking", viewpoint.worldToClip * Vec4(0, -REACH_ABOVE - REACH_BELOW, 0, 0));
    // The matrix's second row, which gives a point's height when multiplied with it. For a plane
    // at 1, a point at 1.02 gives -0.01 and sinks, and one at 1.5 gives 0.47 and casts.
    _shader.Set("heightAbovePlane", glm::transpose(Raise(-shadow.height - REACH_ABOVE) * shadow.caster->toWorld)[1]);
    // Seen from above, faces turned to the sun keep their winding when flattened, and the others
    // come out reversed and are culled.
    glFrontFace(shadow.caster->FrontFace());
    for (std::size_t slot = 0; slot < shadow.caster->mesh->SlotCount(); ++slot)
        shadow.caster->mesh->DrawSlot(slot, frustum);
}

} // namespace landlux
