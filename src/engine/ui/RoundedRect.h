#pragma once

#include "engine/ui/Painter.h"

namespace landlux
{

/// A shape that is cut from quads, for what a nine-sliced sprite cannot do.
struct RoundedRect
{
    /// With smooth edges, and `patch` spread over the whole of `rect`.
    void Fill(const Painter& painter, Color color, const Painter::Patch& patch = {}) const;

    /// Fades out over `width`, and leaves alone what the shape itself will cover.
    void CastShadow(const Painter& painter, float width, float opacity) const;

    Rect rect;
    float radius = 0;
};

} // namespace landlux
