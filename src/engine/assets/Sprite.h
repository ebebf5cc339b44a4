#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace landlux
{

/// A PNG picture. It is decoded only for drawing, so a game without a window never pays for it.
class Sprite : public Asset, public Texture
{
public:
    /// Throws `FatalError` when the file is missing or is no PNG.
    explicit Sprite(std::filesystem::path file);

    /// In pixels.
    Vec2 Size() const { return _size; }
    Bitmap ReadPixels() const override;

private:
    std::filesystem::path _file;
    Vec2 _size{0};
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace landlux
