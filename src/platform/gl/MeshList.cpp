/*
 * Lists the scene's active meshes with their world matrices, sorted by distance, and uploads a
 * model when an active renderer first shows it.
 */
#include "platform/gl/MeshList.h"

#include "engine/model/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace landlux
{

MeshList::Upload::Upload(const Model& source) : model(source), mesh(source.GetMesh()) {}

const std::vector<PlacedMesh>& MeshList::Gather(Vec3 eye)
{
    // This comes before the lookups, since a new model could get a dead one's address and would
    // find the old mesh.
    std::erase_if(_uploads, [](const auto& entry) { return !entry.second.model; });
    _placed.clear();
    for (const MeshRenderer& renderer : Scene::Get().All<MeshRenderer>())
    {
        const Model* model = renderer.GetModel().get();
        if (!model || !renderer.IsActiveAndEnabled())
            continue;

        // The map never moves its entries, so the pointers in `_placed` outlast later uploads.
        const GpuMesh& mesh = _uploads.try_emplace(model, *model).first->second.mesh;
        const Mat4 toWorld = renderer.Object().WorldMatrix();
        // A matrix with no volume has no inverse, which `MeshPass` needs for the normals.
        if (glm::determinant(toWorld) == 0)
            continue;
        const Vec3 low = toWorld * Vec4(mesh.Box().min, 1);
        const Vec3 high = toWorld * Vec4(mesh.Box().max, 1);
        const float distance = glm::distance(eye, (low + high) / 2.0F) + glm::distance(low, high) / 2;
        _placed.push_back({&renderer, &mesh, toWorld, distance});
    }
    std::ranges::stable_sort(_placed, {}, &PlacedMesh::distance);
    return _placed;
}

} // namespace landlux
