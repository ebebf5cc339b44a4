#pragma once

#include "engine/model/Mesh.h"
#include "platform/gl/GlObject.h"

namespace landlux
{

class Frustum;

/// A mesh in the driver's hands: position, normal and colour at attribute locations 0, 1 and 2. It is cut into
/// stretches of triangles, so that only the part of a wide landscape that is in view is drawn.
class GpuMesh
{
public:
    explicit GpuMesh(const Mesh& mesh);

    const Bounds& Box() const { return _box; }
    std::size_t SlotCount() const { return _slots.size(); }

    /// `frustum` is in the mesh's own space.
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
