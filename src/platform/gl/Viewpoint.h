#pragma once

#include "engine/core/Math.h"

namespace landlux
{

/// Where a frame is seen from.
struct Viewpoint
{
    Mat4 cameraToWorld{1};
    Mat4 worldToClip{1};

    Vec3 Eye() const { return cameraToWorld[3]; }
};

} // namespace landlux
