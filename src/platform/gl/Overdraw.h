#pragma once

#include "engine/ui/Rect.h"

namespace landlux
{

struct QuadList;

/// Copies a canvas without those parts of its plain rectangles that a later opaque one hides: a dialog is a backdrop, a
/// card, a well and tiles on top of each other, and a software renderer pays for every layer. Gives the largest opaque
/// rectangle, which is empty when there is none worth knowing.
Rect RemoveOverdraw(const QuadList& canvas, const Rect& window, QuadList& trimmed);

} // namespace landlux
