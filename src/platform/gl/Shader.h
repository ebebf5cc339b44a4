#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>

namespace landlux
{

/// A linked program. Its sources come without the version and precision lines.
class Shader
{
public:
    /// Throws `FatalError` when the driver refuses it.
    Shader(const char* vertexSource, const char* fragmentSource);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const { glUseProgram(_program); }

    /// For the program in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    void Attach(GLenum stage, const char* source) const;
    GLint Locate(const char* uniform) const { return glGetUniformLocation(_program, uniform); }

    GLuint _program;
};

} // namespace landlux
