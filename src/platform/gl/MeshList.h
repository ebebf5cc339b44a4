#pragma once

#include "engine/core/Ref.h"
#include "platform/gl/GpuMesh.h"

#include <unordered_map>
#include <vector>

namespace landlux
{

class MeshRenderer;
class Model;

/// Good for one frame.
struct PlacedMesh
{
    const MeshRenderer* renderer;
    const GpuMesh* mesh;
    Mat4 toWorld;

    /// From the eye to the mesh's far side.
    float distance;

    /// A mirrored object's triangles run the other way round.
    GLenum FrontFace() const { return glm::determinant(toWorld) < 0 ? GL_CCW : GL_CW; }
};

/// Finds the scene's active meshes, and keeps each model uploaded for as long as it lives.
class MeshList
{
public:
    /// Nearest first, which leaves the wide ground for last, when most of what hides it is there already.
    const std::vector<PlacedMesh>& Gather(Vec3 eye);

private:
    struct Upload
    {
        explicit Upload(const Model& source);

        Ref<const Model> model;
        GpuMesh mesh;
    };

    std::unordered_map<const Model*, Upload> _uploads;
    std::vector<PlacedMesh> _placed;
};

} // namespace landlux
