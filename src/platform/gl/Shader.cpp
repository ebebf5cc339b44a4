/*
 * Compiles and links a program from two sources, and sets its uniforms by name. A source that
 * doesn't compile, or a pair that doesn't link, ends in an exception with the driver's log. `Set`
 * writes to whichever program is in use but looks the name up in its own, so `Use` must come
 * first. A name that the linked program doesn't have gives location -1, which GL ignores.
 */
#include "platform/gl/Shader.h"

#include "engine/core/FatalError.h"

#include <algorithm>
#include <array>
#include <string>

namespace landlux
{

namespace
{

// GLSL wants the version before everything else, so this goes in front of each source.
constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\n";

// Serves shaders and programs alike, as GL's two log functions take the same arguments. A log of
// more than 511 characters is cut off.
template <typename GetLog>
[[noreturn]] void FailWithLog(GLuint object, GetLog getLog)
{
    std::array<char, 512> log{};
    getLog(object, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    throw FatalError(std::string("The graphics driver refused a shader: ") + log.data());
}

} // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource) : _program(glCreateProgram())
{
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked)
        FailWithLog(_program, glGetProgramInfoLog);
}

Shader::~Shader()
{
    glDeleteProgram(_program);
}

void Shader::Set(const char* uniform, float value) const
{
    glUniform1f(Locate(uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const
{
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) const
{
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Vec4 value) const
{
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* uniform, Color value) const
{
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void Shader::Set(const char* uniform, const Mat4& value) const
{
    // Not transposed: GLM keeps matrices column by column, as GL does.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0][0]);
}

void Shader::Attach(GLenum stage, const char* source) const
{
    const GLuint shader = glCreateShader(stage);
    const std::array sources{PREAMBLE, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        FailWithLog(shader, glGetShaderInfoLog);
    glAttachShader(_program, shader);
    // Only marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

} // namespace landlux
