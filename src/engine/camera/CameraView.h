#pragma once

#include "engine/core/Math.h"

namespace landlux
{

/// Where a camera stands, what it looks at and through which lens.
struct CameraView
{
    Vec3 position{0};
    Vec3 target{0, 0, 1};

    /// Degrees from the bottom of a 16:9 picture to its top.
    float fieldOfView = 40;
};

} // namespace landlux
