#pragma once

#include "engine/scene/Component.h"
#include "foundation/Callbacks.h"
#include "foundation/ResourcePath.h"

#include <memory>
#include <string>

namespace landlux
{

class AudioSource;
class MusicInventory;
enum class AudioTargetType;

/// Plays cues on four channels: music, dice, buttons and the rest. A cue sounds once its clip has loaded, and cuts off
/// what its channel is playing then. A request to a disabled channel is dropped.
class AudioManager : public Component
{
public:
    static inline Ref<AudioManager> Instance;

    void PlayEnvMusic(AudioTargetType type);

    /// With `isPlay` false these two stop their channel.
    void PlayDiceSound(AudioTargetType type, bool isPlay, bool loop);
    void PlayClickSound(AudioTargetType type, bool isPlay);

    /// Dropped while the channel is playing.
    void PlayOtherSound(AudioTargetType type);

    /// Plays a sound once on any source, such as a piece's own.
    void PlaySound(AudioSource& source, AudioTargetType type);

    /// Applies the settings' music volume (below 0: music off) and their switch for button sounds.
    void SetEnvMusicVolume();
    void SwitchDiceBtnAndOtherAudioSource(bool switchOn);

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    std::shared_ptr<MusicInventory> MMusicInventory;
    Ref<AudioSource> EnvAudioSource;
    Ref<AudioSource> DiceAudioSource;
    Ref<AudioSource> BtnClickAudioSource;
    Ref<AudioSource> OtherAudioSource;

private:
    /// Gets the clip and the seconds into it at which its sound begins.
    using ClipCallback = Callback<const AssetPtr&, float>;

    static AudioSource& InitAudioSource(SceneObject& parent, const std::string& audioSourceName);

    void LoadClip(const AudioSource& source, const AddressFormat& folder, AudioTargetType type,
                  const ClipCallback& loaded) const;
    void OnEnvClipLoaded(const AssetPtr& clip, float startSeconds);
    void OnDiceClipLoaded(int stopsAtRequest, bool loop, const AssetPtr& clip, float startSeconds);

    /// By this count a dice sound that was still loading learns that it has been stopped.
    int _diceStops = 0;
};

} // namespace landlux
