#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <map>
#include <memory>
#include <vector>

namespace landlux
{

class AudioSource;

/// Makes the scene's audio sources heard. Without a sound device it does nothing, and says nothing about it.
class AudioOutput
{
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Starts, stops and adjusts the device's voices to match the sources; once a frame.
    void Follow();

private:
    struct Voice
    {
        Ref<AudioSource> source;
        int playCount = 0;
        ALuint name = 0;
    };

    struct Buffer
    {
        std::future<AudioSamples> decoding;
        ALuint name = 0;
    };

    /// 0 while the clip is being decoded, or when it is damaged.
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip);
    void Start(AudioSource& source);

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> _device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> _context;
    std::map<std::shared_ptr<AudioClip>, Buffer> _buffers;
    std::vector<Voice> _voices;
};

} // namespace landlux
