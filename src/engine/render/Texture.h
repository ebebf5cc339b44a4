#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace landlux
{

/// Rows from the top down: one channel, or RGBA with straight alpha.
struct Bitmap
{
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;
};

/// Pixels that the renderer fetches when it first draws them, and again whenever the revision has changed.
class Texture : public Trackable
{
public:
    virtual ~Texture() = default;

    virtual Bitmap ReadPixels() const = 0;
    virtual unsigned Revision() const { return 0; }
};

} // namespace landlux
