/*
 * Reads one entry of a model: what it is, how it is coloured and where its copies go. Solid::Read
 * looks for a shape, then a group, then a model, and reads surface fields only for a shape.
 * ReadSurface leaves one band colour for each profile point, as the surface builder looks colours
 * up by ring. ReadCopies unrolls places, repeats and mirror images into a flat list of matrices
 * and tints.
 */
#include "engine/model/Solid.h"

#include "engine/assets/Fields.h"
#include "engine/model/Model.h"

namespace landlux
{

namespace
{

constexpr std::uint32_t SLOT_COUNT = 4;
constexpr int MOST_REPEATS = 200;

/// Copies in a row or round a circle: each is one "step" and one "turn" on from the last.
struct Repeat
{
    void Read(Fields& fields)
    {
        fields.Require("count", count);
        fields.Read("step", step);
        fields.Read("turn", turn);
        if (count < 1 || count > MOST_REPEATS)
            fields.Fail("\"count\" must be from 1 to " + std::to_string(MOST_REPEATS));
    }

    Mat4 Placement(int copy) const
    {
        // Copy 0 has no step or turn, so the first stands where the solid was placed.
        const auto times = static_cast<float>(copy);
        return ComposeMatrix(step * times, FromEuler(turn * times), Vec3(1));
    }

    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};
};

Mat4 ReadPlacement(Fields& fields)
{
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    bool upright = false;
    fields.Read("at", at);
    fields.Read("turn", turn);
    fields.Read("scale", scale);
    fields.Read("upright", upright);
    // A flattened solid would have no inverse matrix, which its normals need. Negative scales pass
    // and make mirror images.
    if (scale.x * scale.y * scale.z == 0)
        fields.Fail("\"scale\" must not be 0");
    const Quat tipped = upright ? AngleAxis(-90, WORLD_RIGHT) : NO_ROTATION;
    // The tipping acts first, so "scale" and "turn" apply to the solid as it stands afterwards.
    return ComposeMatrix(at, FromEuler(turn), scale) * ComposeMatrix(Vec3(0), tipped, Vec3(1));
}

/// With `variety`, each place has a heading and a size of its own, as the trees of a wood have.
Mat4 PlaceAt(Vec3 place, float variety)
{
    const Vec3 noise = variety > 0 ? NoiseAt(place) : Vec3(0);
    // The heading may be anything within half a turn either way, and a variety of 0.2 gives sizes
    // from 0.8 to 1.2. The same place gives the same result each time.
    return ComposeMatrix(place, AngleAxis(180 * noise.x, WORLD_UP), Vec3(1 + variety * noise.y));
}

std::vector<Color> Gradient(const std::vector<Vec2>& profile, Color bottom, Color top)
{
    const float rise = profile.back().y - profile.front().y;
    std::vector<Color> bands;
    bands.reserve(profile.size());
    // Blends by height, not by position in the list. A profile that ends at the height it began
    // takes the top colour, which avoids a division by 0.
    for (const Vec2& point : profile)
        bands.push_back(
            Lerp(bottom, top, rise == 0 ? 1 : glm::clamp((point.y - profile.front().y) / rise, 0.0F, 1.0F)));
    return bands;
}

} // namespace

void Solid::Read(Fields& fields)
{
    shape = Shape::Read(fields);
    if (shape)
        ReadSurface(fields, *shape);
    else if (!fields.Read("group", group) && !fields.Read("model", model))
        fields.Fail("a solid is a box, cylinder, cone, sphere, lathe, extrusion, group or model");

    fields.Read("slot", slot);
    // An absent slot compares as less than any number, so it passes.
    if (slot >= SLOT_COUNT)
        fields.Fail("\"slot\" must be below " + std::to_string(SLOT_COUNT));
    ReadCopies(fields);
}

void Solid::ReadSurface(Fields& fields, const Shape& surface)
{
    if (surface.profile.empty())
        fields.Fail("a profile needs at least one point");
    fields.Read("stripes", stripes);
    fields.Read("rough", roughness);
    fields.Read("faceted", faceted);
    fields.Read("open", open);

    // Sized beforehand, so that without "bands" each point has a default colour.
    bands.resize(surface.profile.size());
    fields.Read("bands", bands);
    if (bands.size() == surface.profile.size())
        return;
    if (bands.size() != 2)
        fields.Fail(
            "\"bands\" needs a colour for each point of the profile, or one for the bottom and one for the top");
    bands = Gradient(surface.profile, bands.front(), bands.back());
}

void Solid::ReadCopies(Fields& fields)
{
    const Mat4 placement = ReadPlacement(fields);
    Repeat repeat;
    std::vector<Vec3> places{Vec3(0)};
    std::vector<Color> colors(1);
    float variety = 0;
    bool mirror = false;
    fields.Read("repeat", repeat);
    fields.Read("places", places);
    fields.Read("vary", variety);
    fields.Read("mirror", mirror);
    // "color" wins over "colors". An empty list can't be let through, as the colours are picked by
    // a remainder of its size.
    if (!fields.Read("color", colors.front()) && fields.Read("colors", colors) && colors.empty())
        fields.Fail("\"colors\" is empty");

    // Applied after everything else, so it mirrors across x = 0 of the enclosing space, not across
    // the solid's own middle.
    const Mat4 reflection = ComposeMatrix(Vec3(0), NO_ROTATION, {-1, 1, 1});
    std::size_t made = 0;
    for (const Vec3& place : places)
    {
        for (int i = 0; i < repeat.count; ++i)
        {
            // Works from right to left: own placement, repeat, place. A quarter turn in the repeat
            // therefore carries a solid with an "at" round a circle. The colours run on from place
            // to place: 2 colours over 3 repeats go 0, 1, 0 and then 1, 0, 1.
            const Copy copy{PlaceAt(place, variety) * repeat.Placement(i) * placement, colors[made++ % colors.size()]};
            copies.push_back(copy);
            if (mirror)
                copies.push_back({reflection * copy.placement, copy.tint});
        }
    }
}

Vec3 NoiseAt(Vec3 place)
{
    constexpr float CELLS_PER_UNIT = 64;
    std::uint32_t state = 0;
    const auto stir = [&state](std::uint32_t value) {
        state = (state ^ value) * 0x9E3779B1U;
        state = (state ^ (state >> 15U)) * 0x85EBCA77U;
        state ^= state >> 13U;
        // The top 24 bits divided by 2 to the 23rd run from 0 to just under 2, so the result may
        // be -1 but not 1.
        return static_cast<float>(state >> 8U) / (1U << 23U) - 1;
    };
    // Rounding to 1/64 lets places that differ by a tiny error share their noise.
    for (int axis = 0; axis < 3; ++axis)
        stir(static_cast<std::uint32_t>(std::lround(place[axis] * CELLS_PER_UNIT)));
    // The state carries over from call to call, so the order counts; braces fix it as left to
    // right.
    return {stir(1), stir(2), stir(3)};
}

} // namespace landlux
