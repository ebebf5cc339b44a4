/*
 * Turns the fields of a model entry into an outline, an outward move for each of its points, and a
 * profile, which Ring then combines. Shape::Read tries the shape names in a fixed order and takes
 * the first one present. Round shapes go through Turned, where the outline stays at the origin and
 * the outward moves are unit directions, so a profile's x is a radius. Boxes and extrusions have a
 * real outline, and there x moves the walls out, or in when negative.
 */
#include "engine/model/Shape.h"

#include "engine/assets/Fields.h"

#include <algorithm>
#include <numbers>

namespace landlux
{

namespace
{

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr int USUAL_SIDES = 10;
constexpr int MOST_SIDES = 96;
constexpr int MOST_SMOOTHING = 4;

Vec2 Direction(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

float Share(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

int ReadCount(Fields& fields, const std::string& key, int usual, int least, int most)
{
    int count = usual;
    fields.Read(key, count);
    if (count < least || count > most)
        fields.Fail("\"" + key + "\" must be from " + std::to_string(least) + " to " + std::to_string(most));
    return count;
}

/// A flat side faces the front, whatever the number of sides.
Shape Turned(Fields& fields, std::vector<Vec2> profile)
{
    const int sides = ReadCount(fields, "sides", USUAL_SIDES, 3, MOST_SIDES);
    Shape shape{.profile = std::move(profile), .turned = true};
    // With 4 sides the points lie at -45, 45, 135 and 225 degrees, so the side from the last to
    // the first is centred on -90 degrees, towards negative z.
    for (int i = 0; i < sides; ++i)
        shape.outward.push_back(Direction(HALF_TURN * (Share(2 * i + 1, sides) - 0.5F)));
    // Only the length matters here: it sets the number of points in a ring.
    shape.outline.resize(shape.outward.size());
    return shape;
}

/// Straight up at one reach, drawn in at the top by the "bevel".
std::vector<Vec2> Wall(Fields& fields, float reach, float height)
{
    float bevel = 0;
    fields.Read("bevel", bevel);
    if (height == 0)
        return {{reach, 0}};
    // Kept apart because a bevel of 0 would repeat the top point and add a band without height.
    if (bevel == 0)
        return {{reach, 0}, {reach, height}};
    // Reach 0.5, height 1 and bevel 0.1 give (0.5, 0), (0.5, 0.9) and (0.4, 1).
    return {{reach, 0}, {reach, height - bevel}, {reach - bevel, height}};
}

Shape Sphere(Fields& fields, float radius)
{
    Shape shape = Turned(fields, {});
    // Needs the sides first, as the usual count is about half of them: 10 sides give 5 rings.
    const int rings = ReadCount(fields, "rings", static_cast<int>(shape.outline.size() + 1) / 2, 2, MOST_SIDES);
    // The poles are written out rather than taken from Direction, whose cosine may miss 0 by a
    // hair; the surface builder tests for a reach of exactly 0.
    shape.profile.emplace_back(0, -radius);
    for (int i = 1; i < rings; ++i)
        shape.profile.push_back(radius * Direction(HALF_TURN * (Share(i, rings) - 0.5F)));
    shape.profile.emplace_back(0, radius);
    return shape;
}

Vec2 OutwardOf(Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    // The right-hand side of the way travelled, which is outside for an anticlockwise outline: (1,
    // 0) gives (0, -1). Equal points give zero, as a zero vector can't be normalized.
    return along == Vec2(0) ? along : glm::normalize(Vec2(along.y, -along.x));
}

/// How a corner moves when both its edges move outward by one.
Vec2 Mitre(const std::vector<Vec2>& outline, std::size_t corner)
{
    constexpr float SHARPEST = 0.25F;
    const std::size_t count = outline.size();
    const Vec2 before = OutwardOf(outline[(corner + count - 1) % count], outline[corner]);
    const Vec2 after = OutwardOf(outline[corner], outline[(corner + 1) % count]);
    // On a straight run the dot is 1 and the move is one normal; at a right angle it is 0 and the
    // move is the plain sum, 1.41 long. At a spike the divisor would near 0, so SHARPEST limits
    // how far the point shoots out.
    return (before + after) / std::max(1 + glm::dot(before, after), SHARPEST);
}

Shape Outlined(std::vector<Vec2> outline)
{
    Shape shape{.outline = std::move(outline)};
    for (std::size_t i = 0; i < shape.outline.size(); ++i)
        shape.outward.push_back(Mitre(shape.outline, i));
    return shape;
}

Shape Rectangle(Vec2 size, float radius, int cornerSteps)
{
    // The centres of the corner arcs; with a radius of 0 they are the corners themselves.
    const Vec2 centre = size / 2.0F - radius;
    const std::vector<Vec2> corners{centre, {-centre.x, centre.y}, -centre, {centre.x, -centre.y}};
    if (radius == 0)
        return Outlined(corners);

    Shape shape;
    for (int corner = 0; corner < 4; ++corner)
    {
        for (int step = 0; step <= cornerSteps; ++step)
        {
            // Each corner sweeps a quarter turn from where the last one ended: with 2 steps,
            // corner 1 at step 1 is 3 / 2 of 90 degrees, or 135.
            shape.outward.push_back(Direction(HALF_TURN / 2 * Share(corner * cornerSteps + step, cornerSteps)));
            shape.outline.push_back(corners[static_cast<std::size_t>(corner)] + radius * shape.outward.back());
        }
    }
    return shape;
}

/// Up the side of a box whose top and bottom edges are rounded.
std::vector<Vec2> RoundedWall(float height, float radius, int steps)
{
    // The end rings stop just short of the corners' centres, where the outline would fold over itself.
    constexpr float NEARLY = 0.98F;
    std::vector<Vec2> profile;
    for (const bool upper : {false, true})
    {
        for (int step = 0; step <= steps; ++step)
        {
            const Vec2 arc = radius * Direction(HALF_TURN / 2 * (Share(step, steps) - (upper ? 0.0F : 1.0F)));
            // The reach is 0 on the upright part and negative on the arcs. With radius 0.1 and
            // height 1 it goes from -0.098 at the bottom to 0 at 0.1, stays there to 0.9 and
            // returns to -0.098 at the top.
            profile.emplace_back((arc.x - radius) * NEARLY, arc.y + (upper ? height - radius : radius));
        }
    }
    return profile;
}

Shape Box(Fields& fields, Vec3 size)
{
    const int steps = ReadCount(fields, "steps", 2, 1, MOST_SIDES);
    float radius = 0;
    // "round" curves the top and bottom edges too and takes the place of "corners" and "bevel",
    // which are then not read.
    const bool roundAllOver = fields.Read("round", radius);
    if (!roundAllOver)
        fields.Read("corners", radius);
    Shape shape = Rectangle({size.x, size.z}, radius, steps);
    shape.profile = roundAllOver ? RoundedWall(size.y, radius, steps) : Wall(fields, 0, size.y);
    return shape;
}

/// Cuts every corner off, a quarter of the way along its edges.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& outline)
{
    std::vector<Vec2> smooth;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Vec2 next = outline[(i + 1) % outline.size()];
        smooth.push_back(glm::mix(outline[i], next, 0.25F));
        smooth.push_back(glm::mix(outline[i], next, 0.75F));
    }
    return smooth;
}

Shape Extrusion(Fields& fields, std::vector<Vec2> outline)
{
    // The area comes first: it is 0 for an empty outline, so front and back are not reached. Equal
    // neighbours are refused because the edge between them has no direction.
    if (SignedArea(outline) == 0 || std::ranges::adjacent_find(outline) != outline.end() ||
        outline.front() == outline.back())
        fields.Fail("an outline needs three or more different points that enclose something");
    // Outward moves and cap triangles both rely on an anticlockwise outline.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    // Each pass doubles the points, so 4 passes turn 4 points into 64.
    for (int passes = ReadCount(fields, "smooth", 0, 0, MOST_SMOOTHING); passes > 0; --passes)
        outline = Smoothed(outline);

    Shape shape = Outlined(std::move(outline));
    // A given "profile" replaces "height" and "bevel".
    if (!fields.Read("profile", shape.profile))
    {
        float height = 0;
        fields.Read("height", height);
        shape.profile = Wall(fields, 0, height);
    }
    return shape;
}

} // namespace

std::optional<Shape> Shape::Read(Fields& fields)
{
    if (Vec3 size; fields.Read("box", size))
        return Box(fields, size);
    if (Vec2 size; fields.Read("cylinder", size))
        return Turned(fields, Wall(fields, size.x, size.y));
    if (Vec2 size; fields.Read("cone", size))
        return Turned(fields, {{size.x, 0}, {0, size.y}});
    if (float radius = 0; fields.Read("sphere", radius))
        return Sphere(fields, radius);
    if (std::vector<Vec2> profile; fields.Read("lathe", profile))
        return Turned(fields, std::move(profile));
    if (std::vector<Vec2> outline; fields.Read("extrusion", outline))
        return Extrusion(fields, std::move(outline));
    return std::nullopt;
}

std::vector<Vec3> Shape::Ring(std::size_t profilePoint) const
{
    const float reach = profile[profilePoint].x;
    std::vector<Vec3> ring;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        // A point at (1, 1) that moves by (1, 1) stands at (0.9, 0.9) for a reach of -0.1.
        const Vec2 point = outline[i] + outward[i] * reach;
        ring.emplace_back(point.x, profile[profilePoint].y, point.y);
    }
    return ring;
}

float SignedArea(const std::vector<Vec2>& outline)
{
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
    {
        const Vec2 next = outline[(i + 1) % outline.size()];
        // The unit square sums to 2.
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    return area;
}

} // namespace landlux
