/*
 * Walks the canvas twice to leave out what later rectangles would paint over. The first walk
 * collects the covers, which are large, opaque, plain rectangles, in drawing order. The second
 * copies every other kind of quad as it is and cuts each large plain rectangle by the covers that
 * come after it. Covers are recognised by the address of their quad, so the canvas must stay
 * unchanged between the walks.
 */
#include "platform/gl/Overdraw.h"

#include "engine/render/QuadList.h"

#include <algorithm>
#include <span>

namespace landlux
{

namespace
{

/// In pixels; less is quicker drawn than cut out.
constexpr float LEAST_AREA = 10'000;

struct Cover
{
    const Quad* quad;
    Rect rect;
};

float Area(const Rect& rect)
{
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// The pixels that an upright quad of one plain colour fills; an empty rectangle for any other quad.
Rect PlainRect(const Quad& quad, const QuadStyle& style, const Rect& window)
{
    const Rect rect{quad[0].position, quad[2].position};
    const bool isUpright = Vec2(quad[1].position) == Vec2(rect.max.x, rect.min.y) &&
                           Vec2(quad[3].position) == Vec2(rect.min.x, rect.max.y);
    const auto hasFirstColor = [&](const QuadVertex& corner) { return corner.color == quad[0].color; };
    if (style.texture || style.shading != QuadShading::Picture || !isUpright ||
        !std::ranges::all_of(quad, hasFirstColor))
        return {};
    if (!style.clip)
        return rect.Intersection(window);
    // Rounded in the same way as in `Scissor`, so that the rectangle has the very pixels that the
    // clip lets through.
    const Vec4 clip = glm::round(*style.clip);
    return rect.Intersection({{clip.x, clip.y}, {clip.z, clip.w}});
}

// The first cover that hides enough splits the rectangle into the strips below, above, left and
// right of the hole. A hole of 200 by 100 in the middle of 400 by 300 leaves two strips of 400 by
// 100 and two of 100 by 100. Each strip goes on with the later covers only: the earlier ones hid
// too little of the whole, and so of any part.
void AddUncovered(QuadList& list, const Rect& rect, Color color, std::span<const Cover> covers)
{
    if (rect.IsEmpty())
        return;
    for (std::size_t i = 0; i < covers.size(); ++i)
    {
        const Rect hole = rect.Intersection(covers[i].rect);
        if (Area(hole) < LEAST_AREA)
            continue;
        for (const Rect& side : {Rect{rect.min, {rect.max.x, hole.min.y}}, Rect{{rect.min.x, hole.max.y}, rect.max},
                                 Rect{{rect.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                                 Rect{{hole.max.x, hole.min.y}, {rect.max.x, hole.max.y}}})
            AddUncovered(list, side, color, covers.subspan(i + 1));
        return;
    }
    const auto corner = [&](float x, float y) { return QuadVertex{{x, y, 0}, Vec2(0), color}; };
    // The clip is already cut into the rectangle, so the pieces need no style.
    list.Add({}, {corner(rect.min.x, rect.min.y), corner(rect.max.x, rect.min.y), corner(rect.max.x, rect.max.y),
                  corner(rect.min.x, rect.max.y)});
}

} // namespace

Rect RemoveOverdraw(const QuadList& canvas, const Rect& window, QuadList& trimmed)
{
    std::vector<Cover> covers;
    Rect largest;
    canvas.ForEach([&](const Quad& quad, const QuadStyle& style) {
        const Rect rect = PlainRect(quad, style, window);
        // The first corner's alpha speaks for all four, as `PlainRect` is empty when the colours
        // differ.
        if (quad[0].color.a < 1 || Area(rect) < LEAST_AREA)
            return;
        covers.push_back({&quad, rect});
        largest = std::ranges::max(largest, rect, {}, Area);
    });

    std::span<const Cover> later = covers;
    canvas.ForEach([&](const Quad& quad, const QuadStyle& style) {
        // A cover must not cut itself or anything drawn after it, so it leaves the list when its
        // own turn comes.
        if (!later.empty() && later.front().quad == &quad)
            later = later.subspan(1);
        const Rect rect = PlainRect(quad, style, window);
        if (Area(rect) < LEAST_AREA)
            trimmed.Add(style, quad);
        else
            AddUncovered(trimmed, rect, quad[0].color, later);
    });
    return largest;
}

} // namespace landlux
