/*
 * Turns a quad list into triangles and draws it batch by batch. `Draw` first uploads the vertices
 * of all batches into one buffer, with their colours premultiplied, and then lets `Apply` set the
 * scissor, program and texture for each batch before drawing its share of the buffer. The blending
 * itself is the caller's to set up: source times one, plus what is there times one minus the
 * source's alpha.
 */
#include "platform/gl/QuadPass.h"

#include <array>
#include <cstddef>

namespace landlux
{

namespace
{

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 paint;
uniform mat4 toClip;
out vec2 uv;
out vec4 color;

void main()
{
    uv = place;
    color = paint;
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr const char* PLAIN_SHADER = R"(
in vec4 color;
out vec4 pixel;

void main()
{
    pixel = color;
})";

// The bias picks the smallest level that still has a texel for every pixel. Blending two levels would be softer, and
// half as dear again without a graphics card.
constexpr const char* TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main()
{
    pixel = color * texture(picture, uv, -0.45);
})";

// Two triangles that share the diagonal from corner 0 to corner 2, so each quad takes six
// vertices.
constexpr std::array<std::size_t, 6> TRIANGLE_CORNERS{0, 1, 2, 0, 2, 3};

/// A glow hides none of what is behind it.
Color Premultiplied(Color color, QuadShading shading)
{
    // (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) at 0.5, or at 0 for a glow, which is then
    // purely added.
    return color * Color{color.a, color.a, color.a, shading == QuadShading::Glow ? 0.0F : 1.0F};
}

void Clip(const std::optional<Vec4>& clip)
{
    if (clip)
        Scissor(*clip);
    else
        glDisable(GL_SCISSOR_TEST);
}

} // namespace

void Scissor(const Vec4& edges)
{
    // The edges are rounded, not the size, so that areas with a common edge meet without a gap or
    // an overlap.
    const glm::ivec4 rounded(glm::round(edges));
    glEnable(GL_SCISSOR_TEST);
    // GL refuses a negative size and would keep the old scissor; with zero, nothing is drawn.
    glScissor(rounded.x, rounded.y, std::max(rounded.z - rounded.x, 0), std::max(rounded.w - rounded.y, 0));
}

QuadPass::QuadPass() : _plain(VERTEX_SHADER, PLAIN_SHADER), _textured(VERTEX_SHADER, TEXTURED_SHADER)
{
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    DescribeAttribute<QuadVertex>(0, 3, offsetof(QuadVertex, position));
    DescribeAttribute<QuadVertex>(1, 2, offsetof(QuadVertex, uv));
    DescribeAttribute<QuadVertex>(2, 4, offsetof(QuadVertex, color));
}

void QuadPass::Draw(const QuadList& list, const Mat4& toClip, const std::optional<Vec4>& within)
{
    if (list.quads.empty())
        return;

    _textures.Sweep();
    Upload(list);
    // Uniforms belong to their program, so both need the matrix before the batches switch between
    // them.
    for (const Shader* shader : {&_plain, &_textured})
    {
        shader->Use();
        shader->Set("toClip", toClip);
    }
    // Batches lie in the buffer one after another: one of 2 quads takes vertices 0 to 11, and the
    // next starts at 12.
    GLint first = 0;
    for (const QuadList::Batch& batch : list.batches)
    {
        const GLsizei count = batch.quadCount * static_cast<GLsizei>(TRIANGLE_CORNERS.size());
        Apply(batch.style, within);
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    // This also ends a scissor that the caller had set.
    Clip(std::nullopt);
}

void QuadPass::Upload(const QuadList& list)
{
    _vertices.clear();
    list.ForEach([&](const Quad& quad, const QuadStyle& style) {
        for (const std::size_t corner : TRIANGLE_CORNERS)
        {
            QuadVertex& vertex = _vertices.emplace_back(quad[corner]);
            vertex.color = Premultiplied(vertex.color, style.shading);
        }
    });
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(QuadVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
}

void QuadPass::Apply(const QuadStyle& style, const std::optional<Vec4>& within)
{
    // What both let through: the larger left and bottom, the smaller right and top. Areas that
    // don't meet give a right edge left of the left one or a top below the bottom, which `Scissor`
    // turns into an empty area.
    if (style.clip && within)
        Clip(Vec4(glm::max(Vec2(*style.clip), Vec2(*within)),
                  glm::min(Vec2(style.clip->z, style.clip->w), Vec2(within->z, within->w))));
    else
        Clip(style.clip ? style.clip : within);
    (style.texture ? _textured : _plain).Use();
    if (style.texture)
        _textures.Bind(*style.texture);
}

} // namespace landlux
