#pragma once

#include "engine/ui/Rect.h"

#include <array>
#include <optional>

namespace landlux
{

/// What a camera sees, in the space from which `toClip` leads.
class Frustum
{
public:
    /// What lies outside `window` or wholly behind `covered`, rectangles in clip space, counts as unseen.
    Frustum(const Mat4& toClip, const Rect& window, const Rect& covered);

    /// May say yes for a box that just misses a corner.
    bool Sees(const Bounds& box) const;

private:
    /// Facing inwards.
    using Sides = std::array<Vec4, 4>;

    Sides _window;
    Vec4 _near;
    std::optional<Sides> _cover;
};

} // namespace landlux
