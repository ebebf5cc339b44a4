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

constexpr std::array<int, 6> TRIANGLE_CORNERS{0, 1, 2, 0, 2, 3};

Mat4 PixelsToClip(WindowSize size)
{
    return ComposeMatrix({-1, -1, 0}, NO_ROTATION, Vec3(2.0F / Vec2(size.width, size.height), 0));
}

std::optional<Vec4> ClipWithin(const std::optional<Vec4>& clip, const Rect& rect)
{
    const Rect within = clip ? rect.Intersection({{clip->x, clip->y}, {clip->z, clip->w}}) : rect;
    if (within.IsEmpty())
        return std::nullopt;
    return Vec4(within.min, within.max);
}

bool Touches(const Quad& quad, const Rect& rect)
{
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const QuadVertex& corner : quad)
    {
        low = glm::min(low, Vec2(corner.position));
        high = glm::max(high, Vec2(corner.position));
    }
    return !rect.Intersection({low, high}).IsEmpty();
}

} // namespace

CanvasCache::CanvasCache() : _shader(VERTEX_SHADER, FRAGMENT_SHADER)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DescribeAttribute<Vec4>(0, 4, 0);
}

void CanvasCache::Draw(const QuadList& canvas, WindowSize size, QuadPass& quads)
{
    if (size != _size)
        Resize(size);
    _tiles.Update(canvas, {size.width, size.height});
    const Mat4 toClip = PixelsToClip(size);
    if (!_tiles.Changed().empty())
        Repaint(canvas, toClip, quads);
    LayOver(size, toClip);
}

void CanvasCache::Resize(WindowSize size)
{
    _size = size;
    glBindTexture(GL_TEXTURE_2D, _picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    _repaint.Clear();
    for (const Rect& rect : _tiles.Changed())
    {
        glScissor(static_cast<GLint>(rect.min.x), static_cast<GLint>(rect.min.y), static_cast<GLsizei>(rect.Size().x),
                  static_cast<GLsizei>(rect.Size().y));
        glClear(GL_COLOR_BUFFER_BIT);
        const Quad* quad = canvas.quads.data();
        for (const QuadList::Batch& batch : canvas.batches)
        {
            QuadStyle style = batch.style;
            style.clip = ClipWithin(batch.style.clip, rect);
            for (const Quad* end = quad + batch.quadCount; quad != end; ++quad)
            {
                if (style.clip && Touches(*quad, rect))
                    _repaint.Add(style, *quad);
            }
        }
    }
    glDisable(GL_SCISSOR_TEST);
    quads.Draw(_repaint, toClip);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasCache::LayOver(WindowSize size, const Mat4& toClip)
{
    _corners.clear();
    for (const Rect& rect : _tiles.Painted())
    {
        const std::array<Vec4, 4> corners{Vec4(rect.min, 0, 0), Vec4(rect.max.x, rect.min.y, 0, 0),
                                          Vec4(rect.max, 0, 0), Vec4(rect.min.x, rect.max.y, 0, 0)};
        for (const int corner : TRIANGLE_CORNERS)
            _corners.push_back(corners[static_cast<std::size_t>(corner)]);
    }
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
