#pragma once

#include "engine/model/Mesh.h"

namespace landlux
{

struct Solid;

/// Places and merges the solids. Walls darken towards the floor at y = 0, from `occlusionHeight` down; a model that is
/// reused keeps the shading that it has on its own floor.
Mesh BuildMesh(const std::vector<Solid>& solids, float occlusionHeight);

} // namespace landlux
