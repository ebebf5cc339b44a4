#include "platform/gl/Frustum.h"

#include <algorithm>

namespace landlux
{

Frustum::Frustum(const Mat4& toClip)
{
    const Mat4 rows = glm::transpose(toClip);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
}

bool Frustum::Sees(const Bounds& box) const
{
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        const Vec3 innermost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        return glm::dot(plane, Vec4(innermost, 1)) >= 0;
    });
}

} // namespace landlux
