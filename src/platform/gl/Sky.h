#pragma once

namespace landlux
{

struct Lighting;
struct QuadList;
struct Viewpoint;

/// Adds the sky in clip space, behind everything else. It leaves out what has the horizon's colour, to which the frame
/// is cleared.
void AddSky(QuadList& quads, const Viewpoint& viewpoint, const Lighting& lighting);

} // namespace landlux
