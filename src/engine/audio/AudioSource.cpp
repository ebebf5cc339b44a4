#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace landlux
{

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0F, 1.0F);
}

void AudioSource::Play()
{
    if (!IsEnabled() || !_clip)
        return;
    _playing = true;
    _justStarted = true;
    ++_playCount;
}

void AudioSource::Stop()
{
    _playing = false;
    _position = 0;
}

void AudioSource::OnUpdate(float /*deltaTime*/)
{
    // The time of the frame in which a sound starts passed before it, and a device has yet to see the start position.
    if (!_playing || std::exchange(_justStarted, false))
        return;

    _position += Clock::Get().UnscaledDeltaTime();
    if (_loop)
        _position = std::fmod(_position, _clip->Length());
    else if (_position >= _clip->Length())
        Stop();
}

} // namespace landlux
