#pragma once

#include "platform/EdgeSmoother.h"
#include "platform/Window.h"
#include "platform/gl/GlObject.h"

namespace landlux
{

/// Anti-aliasing for Mesa's software renderer, where multisampling or a filtering shader would double the cost of a
/// frame. Its picture lies in main memory anyway, so it is taken out, smoothed and put back.
class SmoothingPass
{
public:
    void Draw(WindowSize size);

private:
    void Resize(WindowSize size);

    EdgeSmoother _smoother;
    std::vector<std::uint32_t> _pixels;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
    WindowSize _size;
};

} // namespace landlux
