/*
 * Flattens a tree of solids into one mesh whose indices are grouped by material slot. BuildMesh
 * adds each top-level solid, and Add recurses through groups, multiplying placements and tints on
 * the way down. Indices gather in one list for each slot, because solids of different slots arrive
 * mixed. Finish joins those lists and moves the mesh out, so it comes last and only once.
 */
#include "engine/model/MeshBuilder.h"

#include "engine/model/Model.h"
#include "engine/model/Solid.h"
#include "engine/model/Surface.h"

#include <glm/matrix.hpp>

namespace landlux
{

namespace
{

/// What is left of the light where a wall meets the floor: a little more blue than red, as it comes from the sky.
constexpr Color FLOOR_SHADE{0.78F, 0.79F, 0.86F};

class MeshBuilder
{
public:
    explicit MeshBuilder(float occlusionHeight) : _occlusionHeight(occlusionHeight) {}

    void Add(const Solid& solid, const Solid::Copy& outer, std::uint32_t outerSlot)
    {
        // A solid's own slot replaces the outer one. It also shifts a reused model: with slot 2
        // here, the model's slots 0 and 1 land in 2 and 3.
        const std::uint32_t slot = solid.slot.value_or(outerSlot);
        const Mesh surface = BuildSurface(solid);
        for (const Solid::Copy& own : solid.copies)
        {
            const Solid::Copy copy{outer.placement * own.placement, outer.tint * own.tint};
            const std::size_t firstVertex = _mesh.vertices.size();
            Append(surface, copy, slot);
            // Must run before the model is appended, as it shades from firstVertex to the end and
            // the model's vertices already carry their own shading.
            Occlude(firstVertex);
            if (solid.model)
                Append(solid.model->GetMesh(), copy, slot);
            for (const Solid& member : solid.group)
                Add(member, copy, slot);
        }
    }

    Mesh Finish()
    {
        for (const std::vector<std::uint32_t>& indices : _slotIndices)
        {
            // The size before the insert is where this slot's range begins.
            _mesh.slots.push_back(
                {static_cast<std::uint32_t>(_mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
            _mesh.indices.insert(_mesh.indices.end(), indices.begin(), indices.end());
        }
        // Starts from a real vertex, as a box grown from the origin would take in the origin as
        // well.
        if (!_mesh.vertices.empty())
            _mesh.bounds = {_mesh.vertices.front().position, _mesh.vertices.front().position};
        for (const MeshVertex& vertex : _mesh.vertices)
            _mesh.bounds = {glm::min(_mesh.bounds.min, vertex.position), glm::max(_mesh.bounds.max, vertex.position)};
        return std::move(_mesh);
    }

private:
    void Append(const Mesh& part, const Solid::Copy& copy, std::uint32_t firstSlot)
    {
        const glm::mat3 linear(copy.placement);
        // Keeps normals square to their faces under an uneven scale. The inverse exists because a
        // scale of 0 is refused on reading.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
        const auto base = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (const MeshVertex& vertex : part.vertices)
        {
            _mesh.vertices.push_back({Vec3(copy.placement * Vec4(vertex.position, 1)),
                                      glm::normalize(forNormals * vertex.normal), vertex.color * copy.tint});
        }

        // A mirror image runs the other way round.
        const std::uint32_t second = glm::determinant(linear) < 0 ? 2 : 1;
        // Grows but never shrinks; slots passed over keep an empty list and so get an empty range.
        _slotIndices.resize(std::max(_slotIndices.size(), firstSlot + part.slots.size()));
        for (std::size_t slot = 0; slot < part.slots.size(); ++slot)
        {
            const IndexRange range = part.slots[slot];
            for (std::uint32_t i = range.first; i < range.first + range.count; i += 3)
            {
                // Gives 0, 1, 2 as a rule and 0, 2, 1 for a mirror image.
                for (const std::uint32_t corner : {0U, second, 3 - second})
                    _slotIndices[firstSlot + slot].push_back(base + part.indices[i + corner]);
            }
        }
    }

    void Occlude(std::size_t firstVertex)
    {
        if (_occlusionHeight <= 0)
            return;
        for (std::size_t i = firstVertex; i < _mesh.vertices.size(); ++i)
        {
            MeshVertex& vertex = _mesh.vertices[i];
            // 1 on the floor and below it, 0 from the occlusion height up: at y = 0.1 with a
            // height of 0.4 it is 0.75.
            const float nearness = glm::clamp(1 - vertex.position.y / _occlusionHeight, 0.0F, 1.0F);
            // 0 for a face that looks straight up, 1 for a wall; the cap keeps faces that look
            // down from going past 1.
            const float steepness = std::min(1 - vertex.normal.y, 1.0F);
            vertex.color = vertex.color * Lerp(Color{}, FLOOR_SHADE, nearness * steepness);
        }
    }

    float _occlusionHeight;
    Mesh _mesh;
    std::vector<std::vector<std::uint32_t>> _slotIndices;
};

} // namespace

Mesh BuildMesh(const std::vector<Solid>& solids, float occlusionHeight)
{
    MeshBuilder builder(occlusionHeight);
    for (const Solid& solid : solids)
        builder.Add(solid, {}, 0);
    return builder.Finish();
}

} // namespace landlux
