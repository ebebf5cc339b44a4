#pragma once

#include "engine/ui/Rect.h"

namespace landlux
{

/// Where a frame is seen from.
struct Viewpoint
{
    Mat4 cameraToWorld{1};
    Mat4 worldToClip{1};

    /// A part of clip space that the canvas hides.
    Rect covered;

    /// The part of clip space that is being drawn; the rest is cut off.
    Rect window{Vec2(-1), Vec2(1)};

    Vec3 Eye() const { return cameraToWorld[3]; }
};

} // namespace landlux
