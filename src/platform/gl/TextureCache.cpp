/*
 * Keeps one GL texture per engine texture, keyed by address, and uploads its pixels again only
 * when its revision changes. Bind leaves the texture bound either way, and Sweep drops the entries
 * whose source is gone.
 */
#include "platform/gl/TextureCache.h"

namespace landlux
{

namespace
{

void Premultiply(Bitmap& picture)
{
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4)
    {
        const unsigned alpha = picture.pixels[pixel + 3];
        // Opaque pixels would not change and are skipped. Adding 127 rounds to the nearest value:
        // 200 at alpha 128 becomes 25727 / 255, which is 100.
        for (std::size_t channel = pixel; alpha < 255 && channel < pixel + 3; ++channel)
            picture.pixels[channel] = static_cast<std::uint8_t>((picture.pixels[channel] * alpha + 127) / 255);
    }
}

void UploadBound(Bitmap bitmap)
{
    const bool isCoverage = bitmap.channels == 1;
    if (!isCoverage)
        Premultiply(bitmap);
    // Rows are packed without padding; the default alignment of 4 would misread one-channel rows
    // whose width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!isCoverage)
        return;
    // Coverage 0.5 is thus sampled as 0.5 in all four channels.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

} // namespace

void TextureCache::Bind(const Texture& texture)
{
    Upload& upload = _uploads[&texture];
    glBindTexture(GL_TEXTURE_2D, upload.texture);
    // A new entry has no source yet, so it always uploads.
    if (upload.source && upload.revision == texture.Revision())
        return;
    upload.source = texture;
    upload.revision = texture.Revision();
    UploadBound(texture.ReadPixels());
}

void TextureCache::Sweep()
{
    std::erase_if(_uploads, [](const auto& entry) { return !entry.second.source; });
}

} // namespace landlux
