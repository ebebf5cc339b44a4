/*
 * Builds a rounded rectangle as a ring of outline points and draws it with quads. `OutlineOf`
 * makes the same number of points for any growth, so `AddBand` can join two outlines index by
 * index and let the colour blend between them. A fill is a solid inside plus a thin fading rim,
 * and a shadow is two wider bands.
 */
#include "engine/ui/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace landlux
{

namespace
{

constexpr std::size_t CORNER_STEPS = 6;
// Each corner owns both ends of its arc, 7 points for 6 steps, and the straight edges are the gaps
// between corners.
constexpr std::size_t POINT_COUNT = 4 * (CORNER_STEPS + 1);

/// Anticlockwise, from the right end of the bottom edge.
using Outline = std::array<QuadVertex, POINT_COUNT>;

Outline OutlineOf(const RoundedRect& shape, float growth, Color color, const Painter::Patch& patch = {})
{
    const Vec2 size = shape.rect.Size();
    const float radius = std::min({shape.radius, size.x / 2, size.y / 2});
    const Rect core = shape.rect.Inset(Vec4(radius));
    const std::array centres{core.At({1, 0}), core.max, core.At({0, 1}), core.min};

    Outline outline;
    for (std::size_t i = 0; i < POINT_COUNT; ++i)
    {
        const std::size_t corner = i / (CORNER_STEPS + 1);
        // Each corner turns by 90 degrees in steps of 15. Points 6 and 7 both get the angle 0, but
        // round the bottom right and the top right centre, which leaves the right edge between
        // them.
        const float angle = glm::radians(90 * (static_cast<float>(i - corner) / CORNER_STEPS - 1));
        const Vec2 point = centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * (radius + growth);
        const Vec2 share = glm::clamp((point - shape.rect.min) / size, 0.0F, 1.0F);
        outline[i] = {Vec3(point, 0), glm::mix(patch.topLeft, patch.bottomRight, Vec2(share.x, 1 - share.y)), color};
    }
    return outline;
}

void AddBand(const Painter& painter, const Outline& inner, const Outline& outer, const Texture* texture = nullptr)
{
    for (std::size_t i = 0; i < POINT_COUNT; ++i)
    {
        const std::size_t next = (i + 1) % POINT_COUNT;
        painter.Add(Quad{inner[i], outer[i], outer[next], inner[next]}, texture);
    }
}

} // namespace

void RoundedRect::Fill(const Painter& painter, Color color, const Painter::Patch& patch) const
{
    if (rect.IsEmpty() || !painter.Sees(rect))
        return;

    const float halfPixel = std::min(0.5F / painter.Scale(), radius);
    const Outline inner = OutlineOf(*this, -halfPixel, color, patch);
    // Pairs points from both ends of the outline, 0 with 27, then 1 with 26, so the inside becomes
    // 13 level strips from the bottom to the top.
    for (std::size_t right = 0, left = POINT_COUNT - 1; right + 1 < left; ++right, --left)
        painter.Add(Quad{inner[right], inner[right + 1], inner[left - 1], inner[left]}, patch.texture);
    AddBand(painter, inner, OutlineOf(*this, halfPixel, color.WithAlpha(0), patch), patch.texture);
}

void RoundedRect::CastShadow(const Painter& painter, float width, float opacity) const
{
    // The light comes from above, so the fading part lies a little lower than the shape.
    const Vec2 drop(0, -width / 4);
    const RoundedRect lowered{{rect.min + drop, rect.max + drop}, radius};
    const Outline middle = OutlineOf(lowered, width / 3, {0, 0, 0, opacity / 3});
    // The inner edge is tucked up to 2 units under the shape, so no gap shows between them. For a
    // width of 12 and an opacity of 0.6, the middle outline grows by 4 at 0.2 and the outer one by
    // 12 at 0.
    AddBand(painter, OutlineOf(*this, -std::min(2.0F, radius), {0, 0, 0, opacity}), middle);
    AddBand(painter, middle, OutlineOf(lowered, width, {0, 0, 0, 0}));
}

} // namespace landlux
