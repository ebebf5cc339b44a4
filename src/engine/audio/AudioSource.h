#pragma once

#include "engine/scene/Behaviour.h"

#include <memory>

namespace landlux
{

class AudioClip;

/// Plays one clip at a time, at its own pitch whatever the time scale. It keeps time by itself; a sound device, where
/// there is one, only follows. Disabling it stops it.
class AudioSource : public Behaviour
{
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

    /// Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// Seconds into the clip; `Play` starts from here, and stopping puts it back to 0.
    float PlayPosition() const { return _position; }
    void SetPlayPosition(float seconds) { _position = seconds; }

    /// Does nothing while disabled or without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

    /// How often playing has begun, by which a device tells a restart from playing on.
    int PlayCount() const { return _playCount; }

    void OnUpdate(float deltaTime) override;

private:
    void OnEnabledChanged() override { Stop(); }

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _position = 0;
    bool _loop = false;
    bool _playing = false;
    bool _justStarted = false;
    int _playCount = 0;
};

} // namespace landlux
