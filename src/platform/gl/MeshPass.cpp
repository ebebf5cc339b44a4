/*
 * Draws a list of placed meshes in the order given, with light and haze worked out at each vertex.
 * `Draw` sets what all the meshes share, the lighting and the GL state, and then hands them one by
 * one to `DrawMesh`, which skips those out of view and draws the others slot by slot, each with
 * its own material. Afterwards blending is on again, and culling and depth writes are off, as the
 * later passes expect.
 */
#include "platform/gl/MeshPass.h"

#include "engine/model/MeshRenderer.h"
#include "engine/render/Environment.h"
#include "platform/gl/Frustum.h"
#include "platform/gl/MeshList.h"
#include "platform/gl/Viewpoint.h"

namespace landlux
{

namespace
{

// A normal that points up (`facing.y` 1) takes all its ambient light from the sky, one that points
// down (-1) all from the ground, and a level one (0) half from each. `sunDirection` runs from the
// sun to the scene, hence the minus. Light is cut off at 1 before the haze goes over it.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 paint;
uniform mat4 toClip, toWorld, normalToWorld;
uniform vec3 eye, sunDirection;
uniform vec4 tint, emission, sunColor, ambientSky, ambientGround, hazeColor;
uniform vec2 hazeRange;
out vec3 color;

void main()
{
    vec3 facing = normalize(mat3(normalToWorld) * normal);
    vec3 light = mix(ambientGround.rgb, ambientSky.rgb, facing.y * 0.5 + 0.5)
        + sunColor.rgb * max(-dot(facing, sunDirection), 0.0);
    float haze = smoothstep(hazeRange.x, hazeRange.y, distance((toWorld * vec4(position, 1.0)).xyz, eye));
    color = mix(min(paint * tint.rgb * light + emission.rgb, 1.0), hazeColor.rgb, haze);
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(
in vec3 color;
out vec4 pixel;

void main()
{
    pixel = vec4(color, 1.0);
})";

constexpr Color NO_EMISSION{0, 0, 0, 1};

} // namespace

MeshPass::MeshPass() : _shader(VERTEX_SHADER, FRAGMENT_SHADER) {}

void MeshPass::Draw(std::span<const PlacedMesh> meshes, const Viewpoint& viewpoint, const Lighting& lighting) const
{
    _shader.Use();
    _shader.Set("eye", viewpoint.Eye());
    _shader.Set("sunDirection", lighting.sunDirection);
    _shader.Set("sunColor", lighting.sunColor);
    _shader.Set("ambientSky", lighting.ambientSky);
    _shader.Set("ambientGround", lighting.ambientGround);
    _shader.Set("hazeColor", lighting.skyHorizon);
    _shader.Set("hazeRange", Vec2(lighting.hazeStart, lighting.hazeEnd));

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    for (const PlacedMesh& placed : meshes)
        DrawMesh(placed, viewpoint);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

void MeshPass::DrawMesh(const PlacedMesh& placed, const Viewpoint& viewpoint) const
{
    const Mat4 toClip = viewpoint.worldToClip * placed.toWorld;
    // Built from the mesh's own matrix, so that its box can be tested without moving it into the
    // world.
    const Frustum frustum(toClip, viewpoint.window, viewpoint.covered);
    if (!frustum.Sees(placed.mesh->Box()))
        return;

    glFrontFace(placed.FrontFace());
    _shader.Set("toClip", toClip);
    _shader.Set("toWorld", placed.toWorld);
    // The inverse transpose keeps normals upright on their surfaces when an object is scaled
    // unevenly.
    _shader.Set("normalToWorld", glm::transpose(glm::inverse(placed.toWorld)));
    for (std::size_t slot = 0; slot < placed.mesh->SlotCount(); ++slot)
    {
        const MaterialPtr& material = placed.renderer->GetMaterial(slot);
        _shader.Set("tint", material ? material->Tint() : Color{});
        _shader.Set("emission", material ? material->Emission() : NO_EMISSION);
        placed.mesh->DrawSlot(slot, frustum);
    }
}

} // namespace landlux
