#pragma once

#include "platform/gl/Shader.h"

#include <span>

namespace landlux
{

struct Lighting;
struct PlacedMesh;
struct Viewpoint;

/// Draws opaque meshes, lit and hazed at their vertices.
class MeshPass
{
public:
    MeshPass();

    void Draw(std::span<const PlacedMesh> meshes, const Viewpoint& viewpoint, const Lighting& lighting) const;

private:
    void DrawMesh(const PlacedMesh& placed, const Viewpoint& viewpoint) const;

    Shader _shader;
};

} // namespace landlux
