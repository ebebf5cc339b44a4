#pragma once

#include "engine/core/Math.h"

#include <array>

namespace landlux
{

/// What a camera sees, in the space from which `toClip` leads.
class Frustum
{
public:
    explicit Frustum(const Mat4& toClip);

    /// May say yes for a box that just misses a corner.
    bool Sees(const Bounds& box) const;

private:
    /// The sides and the near plane, facing inwards.
    std::array<Vec4, 5> _planes;
};

} // namespace landlux
