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
    /// Whatever lies wholly behind `covered`, a rectangle in clip space, counts as unseen.
    Frustum(const Mat4& toClip, const Rect& covered);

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
