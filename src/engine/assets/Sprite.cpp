/*
 * Opens a PNG twice at most per use: the constructor reads just the header for the size, and
 * `ReadPixels` opens the file afresh to decode it. Damage behind a good header therefore shows
 * only when the pixels are read.
 */
#include "engine/assets/Sprite.h"

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

#include <png.h>

namespace landlux
{

namespace
{

/// An open PNG file whose header has been read.
struct PngFile : png_image
{
    explicit PngFile(const std::filesystem::path& file) : png_image{.version = PNG_IMAGE_VERSION}
    {
        png_image_begin_read_from_file(this, file.c_str());
    }
    // The destructor frees what libpng allocated for this image, so a copy would free it twice.
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile() { png_image_free(this); }

    bool Failed() const { return (warning_or_error & PNG_IMAGE_ERROR) != 0; }
};

} // namespace

Sprite::Sprite(std::filesystem::path file) : _file(std::move(file))
{
    const PngFile png(_file);
    if (png.Failed())
        throw FatalError(_file.string() + ": " + png.message);
    _size = Vec2(png.width, png.height);
}

Bitmap Sprite::ReadPixels() const
{
    PngFile png(_file);
    if (!png.Failed())
    {
        png.format = PNG_FORMAT_RGBA;
        Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height)};
        // The chosen format gives four bytes per pixel whatever the file holds, so 2 by 3 pixels
        // take 24 bytes.
        bitmap.pixels.resize(std::size_t{4} * png.width * png.height);
        if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr) != 0)
            return bitmap;
    }
    WarnOnce(_file.string() + ": " + png.message);
    // One transparent pixel stands in for an unreadable picture.
    return {1, 1, 4, {0, 0, 0, 0}};
}

} // namespace landlux
