/*
 * Matches OpenAL voices to the scene's audio sources. `Follow` first drops the voices whose source
 * is gone, silent or restarted, then adjusts the rest and starts those that are missing.
 * `BufferOf` decodes a clip once and keeps the result until the end; while it gives 0, `Start`
 * does nothing and the next `Follow` tries again.
 */
#include "platform/AudioOutput.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace landlux
{

namespace
{

/// Clips longer than this many seconds are decoded beside the game and join in where their source has got to.
constexpr float LONG_CLIP = 5;

/// Silences stderr while it lives: the system's sound libraries write there when they look for a device in vain.
class Hush
{
public:
    // Keeps a duplicate of stderr, as `dup2` replaces the descriptor in place and the destructor
    // needs the old one to put back.
    Hush() : _stderr(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    ~Hush()
    {
        dup2(_stderr, STDERR_FILENO);
        close(_stderr);
    }

private:
    int _stderr;
};

void Adjust(ALuint voice, const AudioSource& source)
{
    alSourcef(voice, AL_GAIN, source.Volume());
    alSourcei(voice, AL_LOOPING, source.Loops() ? AL_TRUE : AL_FALSE);
}

bool IsSounding(const AudioSource& source)
{
    return source.IsPlaying() && source.IsActiveAndEnabled();
}

} // namespace

AudioOutput::AudioOutput() : _device(nullptr, &alcCloseDevice), _context(nullptr, &alcDestroyContext)
{
    const Hush hush;
    _device.reset(alcOpenDevice(nullptr));
    if (_device)
        _context.reset(alcCreateContext(_device.get(), nullptr));
    if (_context)
        alcMakeContextCurrent(_context.get());
}

AudioOutput::~AudioOutput()
{
    if (!_context)
        return;
    // Voices go before buffers, because OpenAL won't delete a buffer that a source still uses.
    for (const Voice& voice : _voices)
        alDeleteSources(1, &voice.name);
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
}

void AudioOutput::Follow()
{
    if (!_context)
        return;

    std::erase_if(_voices, [](const Voice& voice) {
        // A changed play count means that the source was started anew: its voice goes here, and
        // the loop below can start another in the same call.
        const bool over = !voice.source || !IsSounding(*voice.source) || voice.source->PlayCount() != voice.playCount;
        if (over)
            alDeleteSources(1, &voice.name);
        return over;
    });
    for (AudioSource& source : Scene::Get().All<AudioSource>())
    {
        const auto voice = std::ranges::find_if(_voices, [&](const Voice& each) { return each.source == &source; });
        if (voice != _voices.end())
            Adjust(voice->name, source);
        else if (IsSounding(source))
            Start(source);
    }
}

ALuint AudioOutput::BufferOf(const std::shared_ptr<AudioClip>& clip)
{
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    Buffer& buffer = entry->second;
    if (isNew)
    {
        // A deferred decode runs inside `get` on this thread, so a short clip has its buffer
        // within this very call.
        const auto policy = clip->Length() > LONG_CLIP ? std::launch::async : std::launch::deferred;
        buffer.decoding = std::async(policy, [clip] { return clip->Decode(); });
    }
    // `get` leaves the future invalid, so later calls stop here with the stored name. For a clip
    // without samples that name stays 0, and it isn't decoded again. A deferred future doesn't
    // report `timeout`, so it passes.
    if (!buffer.decoding.valid() || buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return buffer.name;

    const AudioSamples sound = buffer.decoding.get();
    if (sound.samples.empty())
        return 0;
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof sound.samples[0]), sound.rate);
    return buffer.name;
}

void AudioOutput::Start(AudioSource& source)
{
    const ALuint buffer = BufferOf(source.Clip());
    if (buffer == 0)
        return;

    Voice voice{source, source.PlayCount()};
    alGenSources(1, &voice.name);
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(buffer));
    // The source's position has moved on while a long clip was being decoded, so the voice joins
    // in there instead of at the beginning.
    alSourcef(voice.name, AL_SEC_OFFSET, source.PlayPosition());
    Adjust(voice.name, source);
    alSourcePlay(voice.name);
    _voices.push_back(voice);
}

} // namespace landlux
