#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace landlux
{

struct MeshVertex
{
    Vec3 position;
    Vec3 normal;

    /// With occlusion baked in, but not the sun.
    Color color;
};

/// A stretch of `Mesh::indices`.
struct IndexRange
{
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Indexed, opaque triangles. Seen from outside they run clockwise on the screen: cross(b - a, c - a) points outward.
struct Mesh
{
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// One for each material slot, in order; a slot that no solid uses has an empty range.
    std::vector<IndexRange> slots;
    Bounds bounds;
};

} // namespace landlux
