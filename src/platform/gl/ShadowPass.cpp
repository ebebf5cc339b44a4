#include "platform/gl/ShadowPass.h"

#include "engine/model/MeshRenderer.h"
#include "engine/render/Environment.h"
#include "platform/gl/Frustum.h"
#include "platform/gl/MeshList.h"
#include "platform/gl/Viewpoint.h"

#include <algorithm>
#include <array>

namespace landlux
{

namespace
{

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
uniform vec4 heightAbovePlane, sinking;

void main()
{
    // What lies below the plane, such as a yard round a house, casts nothing: its outline sinks out of sight.
    vec4 point = vec4(position, 1.0);
    gl_Position = toClip * point + sinking * step(dot(heightAbovePlane, point), 0.0);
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

/// The marks are made lower than the shadows are drawn, so from the side they seem shifted.
constexpr float PATCH_MARGIN = 0.25F;
constexpr GLint HIGHEST_MARK = 255;

float GroundArea(const Bounds& box)
{
    return (box.max.x - box.min.x) * (box.max.z - box.min.z);
}

Mat4 Raise(float height)
{
    return ComposeMatrix({0, height, 0}, NO_ROTATION, Vec3(1));
}

} // namespace

ShadowPass::ShadowPass() : _shader(VERTEX_SHADER, FRAGMENT_SHADER)
{
    const std::array<Vec3, 4> corners{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}};
    glBindVertexArray(_squareLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _square);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STATIC_DRAW);
    DescribeAttribute<Vec3>(0, 3, 0);
}

void ShadowPass::Draw(std::span<const PlacedMesh> meshes, const Viewpoint& viewpoint, const Lighting& lighting) const
{
    std::vector<Shadow> shadows;
    for (const PlacedMesh& placed : meshes)
    {
        if (const std::optional<Shadow> shadow = Cast(placed, viewpoint, lighting.sunDirection))
            shadows.push_back(*shadow);
    }
    std::ranges::sort(shadows, {}, &Shadow::height);

    const Color shade = lighting.shadowColor;
    _shader.Use();
    _shader.Set("color", shade * Color{shade.a, shade.a, shade.a, 1});
    glEnable(GL_STENCIL_TEST);
    GLint mark = 0;
    for (auto first = shadows.begin(); first != shadows.end();)
    {
        const auto last = std::ranges::upper_bound(shadows, first->height, {}, &Shadow::height);
        mark = mark % HIGHEST_MARK + 1;
        MarkGround({first, last}, viewpoint, mark);
        Darken({first, last}, viewpoint, mark);
        first = last;
    }
    glDisable(GL_STENCIL_TEST);
}

std::optional<ShadowPass::Shadow> ShadowPass::Cast(const PlacedMesh& caster, const Viewpoint& viewpoint,
                                                   Vec3 sunDirection)
{
    const std::optional<float> height = caster.renderer->ShadowHeight();
    if (!height || *height >= viewpoint.Eye().y)
        return std::nullopt;

    const Vec3 slide = sunDirection / sunDirection.y;
    Mat4 ontoPlane(1);
    ontoPlane[1] = Vec4(WORLD_UP - slide, 0);
    ontoPlane[3] = Vec4(slide * *height, 1);
    const Mat4 flatten = ontoPlane * caster.toWorld;
    const std::optional<Bounds> box = caster.mesh->BoxInView({viewpoint.worldToClip * flatten, viewpoint.covered});
    if (!box)
        return std::nullopt;

    const Vec3 centre = flatten * Vec4((box->min + box->max) / 2.0F, 1);
    const Vec3 half = (box->max - box->min) / 2.0F;
    const Vec3 reach = glm::abs(flatten[0]) * half.x + glm::abs(flatten[1]) * half.y + glm::abs(flatten[2]) * half.z;
    const Vec3 margin(PATCH_MARGIN, 0, PATCH_MARGIN);
    return Shadow{&caster, *height, flatten, {centre - reach - margin, centre + reach + margin}};
}

std::vector<Bounds> ShadowPass::Patches(std::span<const Shadow> shadows)
{
    std::vector<Bounds> patches;
    for (const Shadow& shadow : shadows)
    {
        Bounds patch = shadow.box;
        std::erase_if(patches, [&](const Bounds& other) {
            const bool merges = GroundArea(Union(patch, other)) <= GroundArea(patch) + GroundArea(other);
            if (merges)
                patch = Union(patch, other);
            return merges;
        });
        patches.push_back(patch);
    }
    return patches;
}

void ShadowPass::MarkGround(std::span<const Shadow> shadows, const Viewpoint& viewpoint, GLint mark) const
{
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_GEQUAL);
    glStencilFunc(GL_ALWAYS, mark, HIGHEST_MARK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glBindVertexArray(_squareLayout);
    _shader.Set("sinking", Vec4(0));
    for (const Bounds& patch : Patches(shadows))
    {
        const Mat4 cover = ComposeMatrix(patch.min, NO_ROTATION, patch.max - patch.min);
        _shader.Set("toClip", viewpoint.worldToClip * Raise(-REACH_BELOW) * cover);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ShadowPass::Darken(std::span<const Shadow> shadows, const Viewpoint& viewpoint, GLint mark) const
{
    // The faces that the sun reaches are enough.
    glEnable(GL_CULL_FACE);
    glStencilFunc(GL_EQUAL, mark, HIGHEST_MARK);
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    _shader.Set("sinking", viewpoint.worldToClip * Vec4(0, -REACH_ABOVE - REACH_BELOW, 0, 0));
    for (const Shadow& shadow : shadows)
    {
        const Mat4 toClip = viewpoint.worldToClip * Raise(REACH_ABOVE) * shadow.flatten;
        const Frustum frustum(toClip, viewpoint.covered);
        _shader.Set("toClip", toClip);
        _shader.Set("heightAbovePlane",
                    glm::transpose(Raise(-shadow.height - REACH_ABOVE) * shadow.caster->toWorld)[1]);
        glFrontFace(shadow.caster->FrontFace());
        for (std::size_t slot = 0; slot < shadow.caster->mesh->SlotCount(); ++slot)
            shadow.caster->mesh->DrawSlot(slot, frustum);
    }
    glDisable(GL_CULL_FACE);
}

} // namespace landlux
