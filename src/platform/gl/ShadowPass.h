#pragma once

#include "platform/gl/GlObject.h"
#include "platform/gl/Shader.h"

#include <optional>
#include <span>
#include <vector>

namespace landlux
{

struct Lighting;
struct PlacedMesh;
struct Viewpoint;

/// Flattens meshes along the sunlight onto the level planes that they name. The stencil buffer keeps a shadow from
/// hanging in the air beyond the edge of its plane, and from darkening a pixel twice: each shadow is drawn twice, once
/// to mark the pixels where something stands high enough, once to darken those where nothing stands too high.
class ShadowPass
{
public:
    ShadowPass();

    /// After the meshes themselves.
    void Draw(std::span<const PlacedMesh> meshes, const Viewpoint& viewpoint, const Lighting& lighting) const;

private:
    struct Shadow
    {
        const PlacedMesh* caster;
        float height;

        /// From the caster's space to the plane.
        Mat4 flatten;
    };

    /// Nothing when the mesh casts none that is in view.
    static std::optional<Shadow> Cast(const PlacedMesh& caster, const Viewpoint& viewpoint, Vec3 sunDirection);

    /// Marks the pixels of the shadows at which something stands at least as high as their plane.
    void MarkGround(std::span<const Shadow> shadows, const Viewpoint& viewpoint, GLint mark) const;

    /// Darkens, and unmarks, the marked pixels at which nothing stands higher than the plane.
    void Darken(std::span<const Shadow> shadows, const Viewpoint& viewpoint, GLint mark) const;

    void DrawOutline(const Shadow& shadow, const Viewpoint& viewpoint) const;

    Shader _shader;
};

} // namespace landlux
