/*
 * Reads MP3 files through mpg123. The constructor opens the file just to work out its length in
 * seconds, and `Decode` opens it again to produce the samples. Both go through `Mp3File`, where
 * zero frames signals failure.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"

#include <mpg123.h>

namespace landlux
{

namespace
{

/// An open MP3 file that decodes to 16 bits; `frames` stays 0 when it can't be read.
struct Mp3File
{
    explicit Mp3File(const std::filesystem::path& file)
    {
        int encoding = 0;
        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        if (mpg123_open_fixed(decoder.get(), file.c_str(), MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) ==
                MPG123_OK &&
            mpg123_getformat(decoder.get(), &rate, &channels, &encoding) == MPG123_OK)
        {
            // mpg123 reports an unknown length as a negative number, which would become huge as a
            // `std::size_t`.
            frames = static_cast<std::size_t>(std::max<off_t>(mpg123_length(decoder.get()), 0));
        }
    }

    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder{mpg123_new(nullptr, nullptr), mpg123_delete};
    long rate = 0;
    int channels = 0;
    std::size_t frames = 0;
};

std::string Complaint(const std::filesystem::path& file)
{
    return file.string() + ": the file is missing or is no MP3";
}

} // namespace

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file))
{
    const Mp3File mp3(_file);
    if (mp3.frames == 0)
        throw FatalError(Complaint(_file));
    // A frame holds one sample for each channel, so 88200 frames at a rate of 44100 last 2
    // seconds, in mono or stereo.
    _length = static_cast<float>(mp3.frames) / static_cast<float>(mp3.rate);
}

AudioSamples AudioClip::Decode() const
{
    const Mp3File mp3(_file);
    AudioSamples sound{static_cast<int>(mp3.rate), mp3.channels};
    sound.samples.resize(mp3.frames * static_cast<std::size_t>(mp3.channels));

    std::size_t bytes = 0;
    if (mp3.frames > 0)
        mpg123_read(mp3.decoder.get(), sound.samples.data(), sound.samples.size() * sizeof(std::int16_t), &bytes);
    // The decoder may deliver less than the length promised; cutting the buffer to the bytes
    // written keeps silence off the end.
    sound.samples.resize(bytes / sizeof(std::int16_t));
    if (sound.samples.empty())
        WarnOnce(Complaint(_file));
    return sound;
}

} // namespace landlux
