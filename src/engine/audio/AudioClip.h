#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace landlux
{

struct AudioSamples
{
    int rate = 0;
    int channels = 0;

    /// Interleaved.
    std::vector<std::int16_t> samples;
};

/// An MP3 file. It is decoded only for a sound device.
class AudioClip : public Asset
{
public:
    /// Throws `FatalError` when the file is missing or is no MP3.
    explicit AudioClip(std::filesystem::path file);

    /// In seconds.
    float Length() const { return _length; }

    /// Empty, with a warning, when the file turns out to be damaged.
    AudioSamples Decode() const;

private:
    std::filesystem::path _file;
    float _length = 0;
};

} // namespace landlux
