/*
 * Turns rectangles in clip space into planes in the space of the boxes, so that `Sees` needs no
 * transform for each box. A box is unseen when it lies wholly beyond one plane, or inside all four
 * sides of the cover.
 */
#include "platform/gl/Frustum.h"

#include <algorithm>

namespace landlux
{

namespace
{

std::array<Vec4, 4> SidesThrough(const Mat4& toClip, const Rect& rect)
{
    // Clip x is at least `min.x` times w where row 0 less `min.x` times row 3 gives no negative
    // product; the other sides work alike.
    const Mat4 rows = glm::transpose(toClip);
    return {rows[0] - rows[3] * rect.min.x, rows[3] * rect.max.x - rows[0], rows[1] - rows[3] * rect.min.y,
            rows[3] * rect.max.y - rows[1]};
}

/// Whether any of the box lies on the side that the plane faces.
bool Reaches(const Bounds& box, Vec4 plane)
{
    // The corner furthest along the plane's normal: if it is behind, the whole box is.
    const Vec3 foremost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
    return glm::dot(plane, Vec4(foremost, 1)) >= 0;
}

} // namespace

Frustum::Frustum(const Mat4& toClip, const Rect& window, const Rect& covered)
    : _window(SidesThrough(toClip, window)), _near(glm::transpose(toClip)[3] + glm::transpose(toClip)[2])
{
    if (!covered.IsEmpty())
        _cover = SidesThrough(toClip, covered);
}

bool Frustum::Sees(const Bounds& box) const
{
    return Reaches(box, _near) && std::ranges::all_of(_window, [&](Vec4 side) { return Reaches(box, side); }) &&
           (!_cover || std::ranges::any_of(*_cover, [&](Vec4 side) { return Reaches(box, -side); }));
}

} // namespace landlux
