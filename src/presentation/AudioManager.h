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

    /// Gets the clip and the seconds into it at which its sound begins.
    using ClipCallback = Callback<const AssetPtr&, float>;

    void PlayEnvMusic(AudioTargetType type);

    /// With `isPlay` false these two stop their channel.
    void PlayDiceSound(AudioTargetType type, bool isPlay, bool loop);
    void PlayClickSound(AudioTargetType type, bool isPlay);

    /// Dropped while the channel is playing.
    void PlayOtherSound(AudioTargetType type);

    /// The two halves of a sound on any other source, such as a piece's own. Nothing is loaded for a disabled one.
    void LoadSound(const AudioSource& source, AudioTargetType type, const ClipCallback& loaded) const;
    static void StartOnce(AudioSource& source, const AssetPtr& clip, float startSeconds);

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
    static AudioSource& InitAudioSource(SceneObject& parent, const std::string& audioSourceName);

    /// Finds in the scene the source of any channel that has none.
    void InitAudioSource();

    void LoadClip(const AudioSource& source, const AddressFormat& folder, AudioTargetType type,
                  const ClipCallback& loaded) const;
    void OnEnvClipLoaded(int request, const AssetPtr& clip, float startSeconds);
    void OnDiceClipLoaded(int stopsAtRequest, bool loop, const AssetPtr& clip, float startSeconds);
    void OnClickClipLoaded(const AssetPtr& clip, float startSeconds);
    void OnOtherClipLoaded(const AssetPtr& clip, float startSeconds);

    /// By this count a track that was slow to load learns that another has been chosen since.
    int _musicRequests = 0;

    /// By this count a dice sound that was still loading learns that it has been stopped.
    int _diceStops = 0;
};

} // namespace landlux
