#pragma once

#include "engine/model/Mesh.h"
#include "platform/gl/GlObject.h"

#include <optional>

namespace landlux
{

class Frustum;

Bounds Union(const Bounds& first, const Bounds& second);

/// A mesh in the driver's hands: position, normal and colour at attribute locations 0, 1 and 2. It is cut into
/// stretches of triangles, so that only the part of a wide landscape that is in view is drawn.
class GpuMesh
{
public:
    explicit GpuMesh(const Mesh& mesh);

    const Bounds& Box() const { return _box; }
    std::size_t SlotCount() const { return _slots.size(); }

    /// Round the stretches that are in view, if any is. Here and below, `frustum` is in the mesh's own space.
    std::optional<Bounds> BoxInView(const Frustum& frustum) const;
    void DrawSlot(std::size_t slot, const Frustum& frustum) const;

private:
    struct Stretch
    {
        IndexRange indices;
        Bounds box;
    };

    static std::vector<Stretch> Cut(const Mesh& mesh, IndexRange slot);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    Bounds _box;
    std::vector<std::vector<Stretch>> _slots;
};

} // namespace landlux
