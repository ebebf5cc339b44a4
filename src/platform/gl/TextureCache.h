#pragma once

#include "engine/render/Texture.h"
#include "platform/gl/GlObject.h"

#include <optional>
#include <unordered_map>

namespace landlux
{

/// Uploads textures when they are first drawn: pictures premultiplied and mipmapped, coverage as premultiplied white.
class TextureCache
{
public:
    void Bind(const Texture& texture);

    /// Lets go of those whose `Texture` is gone; once a frame, before any `Bind`.
    void Sweep();

private:
    struct Upload
    {
        Ref<const Texture> source;
        std::optional<unsigned> revision;
        GlTexture texture;
    };

    std::unordered_map<const Texture*, Upload> _uploads;
};

} // namespace landlux
