/*
 * Uploads a mesh once and then draws only the parts in view. Each slot of the index list is cut
 * into short stretches with a box of their own. `BoxInView` and `DrawSlot` test those boxes
 * against the same kind of frustum, and stretches next to each other are joined into one draw
 * call.
 */
#include "platform/gl/GpuMesh.h"

#include "platform/gl/Frustum.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace landlux
{

namespace
{

// A multiple of 3, so that no triangle is split between two stretches.
constexpr std::uint32_t STRETCH_INDICES = 3 * 128;

template <typename T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

void DrawRange(IndexRange range)
{
    // Offsets are in bytes: index 384 starts at byte 1536.
    if (range.count > 0)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                       BufferOffset(range.first * sizeof(std::uint32_t)));
}

} // namespace

Bounds Union(const Bounds& first, const Bounds& second)
{
    return {glm::min(first.min, second.min), glm::max(first.max, second.max)};
}

GpuMesh::GpuMesh(const Mesh& mesh) : _box(mesh.bounds)
{
    // Bound first, as it records the index buffer and the attributes set up below. Uploading the
    // indices leaves the vertex buffer bound for `DescribeAttribute`.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, mesh.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.indices);
    DescribeAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    DescribeAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    DescribeAttribute<MeshVertex>(2, 3, offsetof(MeshVertex, color));
    for (const IndexRange slot : mesh.slots)
        _slots.push_back(Cut(mesh, slot));
}

std::optional<Bounds> GpuMesh::BoxInView(const Frustum& frustum) const
{
    // Nested loops, as clang-tidy 14 fails to compile libstdc++ 12's views::join.
    std::optional<Bounds> box;
    for (const std::vector<Stretch>& stretches : _slots)
    {
        for (const Stretch& stretch : stretches)
        {
            if (frustum.Sees(stretch.box))
                box = Union(box.value_or(stretch.box), stretch.box);
        }
    }
    return box;
}

void GpuMesh::DrawSlot(std::size_t slot, const Frustum& frustum) const
{
    glBindVertexArray(_layout);
    IndexRange run;
    for (const Stretch& stretch : _slots[slot])
    {
        if (!frustum.Sees(stretch.box))
            continue;
        // A gap ends the run. If the stretches at 0, 384 and 1152 are seen but not the one at 768,
        // this draws 768 indices from 0 and starts again at 1152.
        if (run.first + run.count != stretch.indices.first)
            DrawRange(std::exchange(run, {stretch.indices.first, 0}));
        run.count += stretch.indices.count;
    }
    // No later gap ends the last run; an empty one draws nothing.
    DrawRange(run);
}

std::vector<GpuMesh::Stretch> GpuMesh::Cut(const Mesh& mesh, IndexRange slot)
{
    std::vector<Stretch> stretches;
    for (std::uint32_t done = 0; done < slot.count; ++done)
    {
        const Vec3 point = mesh.vertices[mesh.indices[slot.first + done]].position;
        // The box starts as its first point, not at the origin, which might lie far off. A slot of
        // 1000 indices gives stretches of 384, 384 and 232.
        if (done % STRETCH_INDICES == 0)
            stretches.push_back({{slot.first + done, 0}, {point, point}});
        Stretch& stretch = stretches.back();
        ++stretch.indices.count;
        stretch.box = Union(stretch.box, {point, point});
    }
    return stretches;
}

} // namespace landlux
