/*
 * Turns one solid's shape into a mesh with smoothed normals and shared vertices. Build lays out a
 * grid of corners, ring by ring, then joins them into walls and caps, noting on each corner the
 * faces that touch it. Vertices are made only after the last face is in, because a normal may
 * blend several faces. A corner gets more than one vertex where its faces differ in normal or
 * colour.
 */
#include "engine/model/Surface.h"

#include "engine/model/Solid.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace landlux
{

namespace
{

/// Faces that meet at less than 62 degrees are shaded as one, so six sides already read as round.
constexpr float SMOOTH_COSINE = 0.47F;
constexpr float NO_AREA = 1e-9F;

using Triangle = std::array<std::size_t, 3>;

// Twice the signed area of the triangle, positive when c lies to the left of the way from a to b.
float Turning(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

/// Cuts an anticlockwise outline into anticlockwise triangles, by clipping off corners that hold no other.
std::vector<Triangle> Triangulate(const std::vector<Vec2>& outline)
{
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Triangle> triangles;
    // Misses count the failures in a row. A full round without an ear ends the loop, so an outline
    // that crosses itself can't hold it forever.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at)
    {
        // A square clips corner 0 as 3, 0, 1, then takes 1, 2, 3 and is done: two triangles for
        // four points.
        at %= left.size();
        const Triangle ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        const auto inside = [&](std::size_t other) {
            const Vec2 p = outline[other];
            // Points that share a place with a corner of the ear don't block it; other points on
            // its edges do.
            return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 &&
                   Turning(c, a, p) >= 0;
        };
        // Refuses hollow corners only. A corner on a straight line gives 0 and may be clipped, and
        // AddFace drops its flat triangle.
        if (Turning(a, b, c) < 0 || std::ranges::any_of(left, inside))
        {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

class SurfaceBuilder
{
public:
    SurfaceBuilder(const Solid& solid, const Shape& shape) : _solid(solid), _shape(shape), _sides(shape.outline.size())
    {
    }

    Mesh Build()
    {
        AddCorners();
        const std::size_t topRing = _shape.profile.size() - 1;
        for (std::size_t ring = 0; ring < topRing; ++ring)
            AddWall(ring);
        // A profile that ends where it began closes on itself, like a tyre, and needs no caps. A
        // single point also starts and ends alike, but must keep its cap.
        const bool hoop = topRing > 0 && _shape.profile.front() == _shape.profile.back();
        if (!hoop)
            AddCap(topRing, true);
        if (!hoop && topRing > 0 && !_solid.open)
            AddCap(0, false);

        for (const Face& face : _faces)
        {
            for (const std::size_t corner : face.corners)
                _mesh.indices.push_back(VertexFor(_corners[corner], face));
        }
        _mesh.slots = {{0, static_cast<std::uint32_t>(_mesh.indices.size())}};
        return std::move(_mesh);
    }

private:
    struct Corner
    {
        Vec3 position;
        Color color;
        // Places in _faces, rising and without repeats.
        std::vector<std::size_t> faces;
        // Places in _mesh.vertices of those made for this corner so far.
        std::vector<std::uint32_t> vertices;
    };

    struct Face
    {
        /// Three for each triangle.
        std::vector<std::size_t> corners;

        /// As long as the face is large, so that a bevel takes its shading from the broad faces beside it.
        Vec3 normal{0};
        Color tint;
    };

    void AddCorners()
    {
        const std::size_t rings = _shape.profile.size();
        for (std::size_t ring = 0; ring < rings; ++ring)
        {
            // The ends stay level, so that things can stand on them.
            const Vec3 stray = _solid.roughness * Vec3(1, ring == 0 || ring + 1 == rings ? 0 : 0.5F, 1);
            // The noise is taken before the point strays, so points in the same place move
            // together and a hoop's first and last rings still meet.
            for (const Vec3& point : _shape.Ring(ring))
                _corners.push_back({point + stray * NoiseAt(point), _solid.bands[ring]});
        }
    }

    std::size_t CornerAt(std::size_t ring, std::size_t side) const
    {
        const bool pole = _shape.turned && _shape.profile[ring].x == 0;
        // At a pole the whole ring shares one corner, so the normals of all sides can blend there.
        // The remainder lets callers ask for side + 1: with 10 sides, side 10 is side 0 again.
        return ring * _sides + (pole ? 0 : side % _sides);
    }

    void AddWall(std::size_t ring)
    {
        for (std::size_t side = 0; side < _sides; ++side)
        {
            // Next to a pole one of the two triangles has two equal corners, and AddFace drops it
            // for its lack of area.
            const Triangle first{CornerAt(ring, side), CornerAt(ring + 1, side), CornerAt(ring + 1, side + 1)};
            const Triangle second{CornerAt(ring, side), CornerAt(ring + 1, side + 1), CornerAt(ring, side + 1)};
            // A list shorter than the sides starts over.
            AddFace({first, second}, _solid.stripes.empty() ? Color{} : _solid.stripes[side % _solid.stripes.size()]);
        }
    }

    void AddCap(std::size_t ring, bool facesUp)
    {
        std::vector<Vec2> outline;
        for (std::size_t side = 0; side < _sides; ++side)
        {
            const Vec3 point = _corners[CornerAt(ring, side)].position;
            outline.emplace_back(point.x, point.z);
        }
        std::vector<Triangle> triangles = Triangulate(outline);
        for (Triangle& triangle : triangles)
        {
            // Triangulate counts along the outline, so its numbers must become places in _corners.
            for (std::size_t& corner : triangle)
                corner = CornerAt(ring, corner);
            // Anticlockwise in x and z faces down: the cross product of (1, 0, 0) and (0, 0, 1) is
            // (0, -1, 0).
            if (facesUp)
                std::swap(triangle[1], triangle[2]);
        }
        AddFace(triangles, Color{});
    }

    void AddFace(const std::vector<Triangle>& triangles, Color tint)
    {
        Face face{.tint = tint};
        for (const Triangle& triangle : triangles)
        {
            const Vec3 origin = _corners[triangle[0]].position;
            const Vec3 normal =
                glm::cross(_corners[triangle[1]].position - origin, _corners[triangle[2]].position - origin);
            if (glm::length(normal) <= NO_AREA)
                continue;
            // Each cross product is twice its triangle's area long, which gives the sum its
            // weight.
            face.normal += normal;
            face.corners.insert(face.corners.end(), triangle.begin(), triangle.end());
        }
        // Nothing is left of a cap at a pole, such as a cone's tip. A face without a direction
        // must not be stored, as NormalAt normalizes it.
        if (glm::length(face.normal) <= NO_AREA)
            return;

        for (const std::size_t corner : face.corners)
        {
            std::vector<std::size_t>& faces = _corners[corner].faces;
            // A corner can be in several triangles of one face. Faces come in order, so comparing
            // with the last entry finds the repeat; the size is the number this face gets when
            // pushed below.
            if (faces.empty() || faces.back() != _faces.size())
                faces.push_back(_faces.size());
        }
        _faces.push_back(std::move(face));
    }

    Vec3 NormalAt(const Corner& corner, const Face& face) const
    {
        const Vec3 own = glm::normalize(face.normal);
        if (_solid.faceted)
            return own;
        Vec3 sum{0};
        for (const std::size_t other : corner.faces)
        {
            // Sides of a hexagon meet at 60 degrees, cosine 0.5, and blend; those of a box have
            // cosine 0 and stay sharp. The face itself passes too, so the sum is never zero.
            if (glm::dot(glm::normalize(_faces[other].normal), own) > SMOOTH_COSINE)
                sum += _faces[other].normal;
        }
        return glm::normalize(sum);
    }

    std::uint32_t VertexFor(Corner& corner, const Face& face)
    {
        const MeshVertex vertex{corner.position, NormalAt(corner, face), corner.color * face.tint};
        for (const std::uint32_t made : corner.vertices)
        {
            // Exact comparison is enough: faces that blend the same set add it up in the same
            // order.
            if (_mesh.vertices[made].normal == vertex.normal && _mesh.vertices[made].color == vertex.color)
                return made;
        }
        corner.vertices.push_back(static_cast<std::uint32_t>(_mesh.vertices.size()));
        _mesh.vertices.push_back(vertex);
        return corner.vertices.back();
    }

    const Solid& _solid;
    const Shape& _shape;
    std::size_t _sides;
    std::vector<Corner> _corners;
    std::vector<Face> _faces;
    Mesh _mesh;
};

} // namespace

Mesh BuildSurface(const Solid& solid)
{
    // A group or a model has no surface of its own and gives a mesh without slots, which adds no
    // triangles.
    return solid.shape ? SurfaceBuilder(solid, *solid.shape).Build() : Mesh{};
}

} // namespace landlux
