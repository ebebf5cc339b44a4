#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace landlux
{

/// Owns one name from a pair such as `glGenBuffers` and `glDeleteBuffers`.
template <auto Generate, auto Delete>
class GlObject
{
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A place in a bound buffer, in the guise of the pointer that OpenGL asks for.
inline const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Describes `count` floats at `offset` in each `Vertex` of the bound buffer.
template <typename Vertex>
void DescribeAttribute(GLuint location, GLint count, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
}

} // namespace landlux
