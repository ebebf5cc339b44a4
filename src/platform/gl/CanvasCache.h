#pragma once

#include "platform/Window.h"
#include "platform/gl/CanvasTiles.h"
#include "platform/gl/GlObject.h"
#include "platform/gl/Shader.h"

namespace landlux
{

class QuadPass;

/// Keeps the canvas of the last frame in a picture of its own, paints again only the tiles where it changed, and lays
/// the picture over the world.
class CanvasCache
{
public:
    CanvasCache();

    /// `canvas` is in window pixels, which `toClip` leads from.
    void Draw(const QuadList& canvas, WindowSize size, const Mat4& toClip, QuadPass& quads);

private:
    void Resize(WindowSize size);
    void Repaint(const QuadList& canvas, const Mat4& toClip, QuadPass& quads);
    void LayOver(WindowSize size, const Mat4& toClip);

    CanvasTiles _tiles;
    Shader _shader;
    GlTexture _picture;
    GlFramebuffer _framebuffer;
    GlVertexArray _layout;
    GlBuffer _buffer;
    QuadList _repaint;
    std::vector<Vec4> _corners;
    WindowSize _size{0, 0};
};

} // namespace landlux
