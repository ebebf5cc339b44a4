#pragma once

#include "engine/render/QuadList.h"
#include "platform/gl/GlObject.h"
#include "platform/gl/Shader.h"
#include "platform/gl/TextureCache.h"

namespace landlux
{

/// Draws quad lists over what is there, with premultiplied alpha.
class QuadPass
{
public:
    QuadPass();

    void Draw(const QuadList& list, const Mat4& toClip);

private:
    void Upload(const QuadList& list);
    void Apply(const QuadStyle& style);

    Shader _plain;
    Shader _textured;
    TextureCache _textures;
    GlVertexArray _layout;
    GlBuffer _buffer;
    std::vector<QuadVertex> _vertices;
};

} // namespace landlux
