#pragma once

#include "engine/model/Mesh.h"

namespace landlux
{

struct Solid;

/// The triangles of one copy of a solid that has a shape, unplaced and in a single slot. Gentle edges are shaded round.
Mesh BuildSurface(const Solid& solid);

} // namespace landlux
