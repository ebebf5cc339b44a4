#pragma once

#include "engine/core/Math.h"

namespace landlux
{

struct QuadList;

/// Adds every canvas, back to front, in window pixels; then the particles met on the way, over all of it.
void DrawCanvases(QuadList& quads);

/// Adds the labels that stand outside any canvas, in world units.
void DrawWorldLabels(QuadList& quads, Quat cameraRotation);

} // namespace landlux
