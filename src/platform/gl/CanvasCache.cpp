/*
 * Draws the canvas by way of a texture that lasts from frame to frame. `Draw` fits the texture to
 * the window, lets `CanvasTiles` find what changed, repaints those rectangles off screen and then
 * lays the painted ones over the window. Repainting ends with framebuffer 0 bound, which is where
 * the laying over is meant to land.
 */
#include "platform/gl/CanvasCache.h"

#include "platform/gl/QuadPass.h"

#include <array>

namespace landlux
{

namespace
{

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 corner;
uniform mat4 toClip;
uniform vec2 size;
out vec2 uv;

void main()
{
    uv = corner.xy / size;
    gl_Position = toClip * vec4(corner.xy, 0.0, 1.0);
})";

// Pixel for pixel, so the nearest texel is the exact one.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;

void main()
{
    pixel = texture(picture, uv);
})";

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> TRIANGLE_CORNERS{0, 1, 2, 0, 2, 3};

// Nothing as `clip` means unclipped, but nothing as the result means that no area is left. A clip
// from (10, 10) to (50, 50) within a tile from (32, 32) to (64, 64) leaves (32, 32) to (50, 50).
std::optional<Vec4> ClipWithin(const std::optional<Vec4>& clip, const Rect& rect)
{
    const Rect within = clip ? rect.Intersection({{clip->x, clip->y}, {clip->z, clip->w}}) : rect;
    if (within.IsEmpty())
        return std::nullopt;
    return Vec4(within.min, within.max);
}

} // namespace

CanvasCache::CanvasCache() : _shader(VERTEX_SHADER, FRAGMENT_SHADER)
{
    // The vertex array records the buffer that is bound when the attribute is described, so both
    // are bound first.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DescribeAttribute<Vec4>(0, 4, 0);
}

void CanvasCache::Draw(const QuadList& canvas, WindowSize size, const Mat4& toClip, QuadPass& quads)
{
    // New storage has undefined contents. `_tiles` gets the same size and then reports every tile
    // as changed, so all of it is cleared and repainted.
    if (size != _size)
        Resize(size);
    _tiles.Update(canvas, {size.width, size.height});
    if (!_tiles.Changed().empty())
        Repaint(canvas, toClip, quads);
    LayOver(size, toClip);
}

void CanvasCache::Resize(WindowSize size)
{
    _size = size;
    glBindTexture(GL_TEXTURE_2D, _picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter wants mipmaps; without them the texture would be incomplete and could not
    // be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasCache::Repaint(const QuadList& canvas, const Mat4& toClip, QuadPass& quads)
{
    // Premultiplied colour over premultiplied colour gives the same picture as painting the layers straight onto the
    // world would, alpha included.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glClearColor(0, 0, 0, 0);
    // Quads for all the rectangles are gathered and drawn in one go. A quad that spans two of them
    // is added twice, each time with its own clip; as the rectangles don't overlap, no pixel gets
    // it twice.
    _repaint.Clear();
    for (const Rect& rect : _tiles.Changed())
    {
        // `glClear` heeds the scissor box, so the rest of the picture survives.
        Scissor({rect.min, rect.max});
        glClear(GL_COLOR_BUFFER_BIT);
        canvas.ForEach([&](const Quad& quad, const QuadStyle& style) {
            QuadStyle within = style;
            within.clip = ClipWithin(style.clip, rect);
            if (within.clip && !CanvasTiles::Extent(quad).Intersection(rect).IsEmpty())
                _repaint.Add(within, quad);
        });
    }
    glDisable(GL_SCISSOR_TEST);
    quads.Draw(_repaint, toClip);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasCache::LayOver(WindowSize size, const Mat4& toClip)
{
    // Corners stay in window pixels and the shader divides by the size: a pixel centre at 32.5
    // samples the centre of texel 32.
    _corners.clear();
    for (const Rect& rect : _tiles.Painted())
    {
        const std::array<Vec4, 4> corners{Vec4(rect.min, 0, 0), Vec4(rect.max.x, rect.min.y, 0, 0),
                                          Vec4(rect.max, 0, 0), Vec4(rect.min.x, rect.max.y, 0, 0)};
        for (const int corner : TRIANGLE_CORNERS)
            _corners.push_back(corners[static_cast<std::size_t>(corner)]);
    }
    // A canvas that paints nothing needs no draw call.
    if (_corners.empty())
        return;

    _shader.Use();
    _shader.Set("toClip", toClip);
    _shader.Set("size", Vec2(size.width, size.height));
    glBindTexture(GL_TEXTURE_2D, _picture);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_corners.size() * sizeof(Vec4)), _corners.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
}

} // namespace landlux
