#pragma once

#include "engine/render/QuadList.h"
#include "platform/gl/GlObject.h"
#include "platform/gl/Shader.h"
#include "platform/gl/TextureCache.h"

namespace landlux
{

/// Cuts off drawing outside `edges`, left, bottom, right and top in window pixels.
void Scissor(const Vec4& edges);

/// Draws quad lists over what is there, with premultiplied alpha.
class QuadPass
{
public:
    QuadPass();

    /// `within`, left, bottom, right and top in window pixels, cuts off every batch.
    void Draw(const QuadList& list, const Mat4& toClip, const std::optional<Vec4>& within = std::nullopt);

private:
    void Upload(const QuadList& list);
    void Apply(const QuadStyle& style, const std::optional<Vec4>& within);

    Shader _plain;
    Shader _textured;
    TextureCache _textures;
    GlVertexArray _layout;
    GlBuffer _buffer;
    std::vector<QuadVertex> _vertices;
};

} // namespace landlux
