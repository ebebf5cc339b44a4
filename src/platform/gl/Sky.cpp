/*
 * Covers the clip-space square with a fixed grid of quads and colours each corner by how steeply
 * the view ray through it rises, so the gradient follows the camera though the grid does not move.
 */
#include "platform/gl/Sky.h"

#include "engine/render/Environment.h"
#include "engine/render/QuadList.h"
#include "platform/gl/Viewpoint.h"

#include <algorithm>

namespace landlux
{

namespace
{

constexpr int COLUMNS = 6;
constexpr int ROWS = 24;
// Just short of the far plane at 1, so the quads are not clipped.
constexpr float FARTHEST_DEPTH = 0.9999995F;

/// The sine of the elevation from which on the sky has its top colour.
constexpr float TOP_ELEVATION = 0.4F;

} // namespace

void AddSky(QuadList& quads, const Viewpoint& viewpoint, const Lighting& lighting)
{
    const Mat4 clipToWorld = glm::inverse(viewpoint.worldToClip);
    const auto corner = [&](int column, int row) {
        const Vec2 place = Vec2(column, row) / Vec2(COLUMNS, ROWS) * 2.0F - 1.0F;
        // Dividing by w gives a world point on the ray through this corner; only its direction
        // from the eye counts.
        const Vec4 point = clipToWorld * Vec4(place, 0, 1);
        const float elevation = glm::normalize(Vec3(point) / point.w - viewpoint.Eye()).y;
        // Squaring makes the colour change fastest near the horizon: an elevation of 0.2 gives a
        // pallor of 0.5 and a blend of 0.75.
        const float pallor = 1 - std::clamp(elevation / TOP_ELEVATION, 0.0F, 1.0F);
        const Color color = Lerp(lighting.skyHorizon, lighting.skyTop, 1 - pallor * pallor);
        return QuadVertex{Vec3(place, FARTHEST_DEPTH), Vec2(0), color};
    };

    for (int row = 0; row < ROWS; ++row)
    {
        for (int column = 0; column < COLUMNS; ++column)
        {
            const Quad cell{corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                            corner(column, row + 1)};
            // One differing corner keeps the cell, as the gradient may begin inside it.
            if (std::ranges::any_of(cell, [&](const QuadVertex& each) { return each.color != lighting.skyHorizon; }))
                quads.Add({}, cell);
        }
    }
}

} // namespace landlux
