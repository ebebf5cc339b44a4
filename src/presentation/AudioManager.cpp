/*
 * Turns a cue type into a clip load and plays the loaded clip on the source of its channel.
 * Requests pass through LoadClip, which takes the clip's name and start time from the music
 * inventory; a callback for each channel then starts the source. As clips may arrive late, music
 * and dice requests carry the count they were made at and are ignored if it has moved on. OnCreate
 * has to run before the first cue, since it makes the sources, fills the inventory and applies the
 * settings.
 */
#include "presentation/AudioManager.h"

#include "data/GlobalInventory.h"
#include "data/MusicInventory.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "foundation/AddressableLoad.h"
#include "foundation/GlobalEventManager.h"

#include <array>

namespace landlux
{

namespace
{

constexpr const char* CHANNELS_OBJECT = "AudioSource";

// Ties the name of a child object to the member that holds its source, so that creation and lookup
// can loop over the same table.
struct Channel
{
    const char* name;
    Ref<AudioSource> AudioManager::*source;
};

constexpr std::array<Channel, 4> CHANNELS{{{"Env", &AudioManager::EnvAudioSource},
                                           {"Dice", &AudioManager::DiceAudioSource},
                                           {"Btn", &AudioManager::BtnClickAudioSource},
                                           {"Other", &AudioManager::OtherAudioSource}}};

// The loop flag is written at each start, so a single sound does not inherit the looping of the
// one before it on the same source.
void Start(AudioSource& source, const AssetPtr& clip, float startSeconds, bool loop)
{
    source.SetClip(AssetAs<AudioClip>(clip));
    source.SetPlayPosition(startSeconds);
    source.SetLoop(loop);
    source.Play();
}

} // namespace

void AudioManager::PlayEnvMusic(AudioTargetType type)
{
    // Two quick requests carry 1 and 2; if the first clip arrives last, 1 no longer equals the
    // count and that clip is ignored.
    LoadClip(*EnvAudioSource, ResourcePath::Env_Audio_Path, type,
             Bind(this, &AudioManager::OnEnvClipLoaded, ++_musicRequests));
}

void AudioManager::PlayDiceSound(AudioTargetType type, bool isPlay, bool loop)
{
    if (!isPlay)
    {
        // Only a stop raises this count. A sound requested at count 3 is ignored after a stop has
        // made it 4, while two requests without a stop between them both start as they arrive.
        ++_diceStops;
        DiceAudioSource->Stop();
        return;
    }
    LoadClip(*DiceAudioSource, ResourcePath::Sound_Audio_Path, type,
             Bind(this, &AudioManager::OnDiceClipLoaded, _diceStops, loop));
}

void AudioManager::PlayClickSound(AudioTargetType type, bool isPlay)
{
    if (!isPlay)
    {
        BtnClickAudioSource->Stop();
        return;
    }
    LoadClip(*BtnClickAudioSource, ResourcePath::Sound_Audio_Path, type, Bind(this, &AudioManager::OnClickClipLoaded));
}

void AudioManager::PlayOtherSound(AudioTargetType type)
{
    if (!OtherAudioSource->IsPlaying())
        LoadClip(*OtherAudioSource, ResourcePath::Sound_Audio_Path, type, Bind(this, &AudioManager::OnOtherClipLoaded));
}

void AudioManager::LoadSound(const AudioSource& source, AudioTargetType type, const ClipCallback& loaded) const
{
    LoadClip(source, ResourcePath::Sound_Audio_Path, type, loaded);
}

void AudioManager::StartOnce(AudioSource& source, const AssetPtr& clip, float startSeconds)
{
    Start(source, clip, startSeconds, false);
}

void AudioManager::SetEnvMusicVolume()
{
    const SettingInventorySlot& settings = GlobalEventManager::Instance->MGlobalInventory->SettingSlot;
    // A volume of 0 leaves the source enabled but silent. A negative one disables it, so its
    // volume is not set and LoadClip drops further music requests.
    EnvAudioSource->SetEnabled(settings.EnvVolume >= 0);
    if (EnvAudioSource->IsEnabled())
        EnvAudioSource->SetVolume(settings.EnvVolume);
    BtnClickAudioSource->SetEnabled(settings.ButtonAndUISwitch);
}

void AudioManager::SwitchDiceBtnAndOtherAudioSource(bool switchOn)
{
    // Disabled channels also drop new requests. The button channel loses the state that the
    // settings gave it until SetEnvMusicVolume runs again; music is not touched.
    DiceAudioSource->SetEnabled(switchOn);
    BtnClickAudioSource->SetEnabled(switchOn);
    OtherAudioSource->SetEnabled(switchOn);
}

void AudioManager::Read(Fields& fields)
{
    fields.Require("MMusicInventory", MMusicInventory);
}

void AudioManager::OnCreate()
{
    Instance = this;
    SceneObject& channels = Scene::Get().Create(CHANNELS_OBJECT);
    for (const auto& [name, source] : CHANNELS)
        this->*source = InitAudioSource(channels, name);
    // LoadClip looks its slots up in this inventory, so it is filled before any cue can be
    // requested.
    MMusicInventory->InitDicContainer();
    InitAudioSource();
    // Comes last because it dereferences the music and button sources.
    SetEnvMusicVolume();
}

void AudioManager::OnDestroy()
{
    MMusicInventory->Clear();
}

AudioSource& AudioManager::InitAudioSource(SceneObject& parent, const std::string& audioSourceName)
{
    return Scene::Get().Create(audioSourceName, &parent).Add<AudioSource>();
}

void AudioManager::InitAudioSource()
{
    for (const auto& [name, source] : CHANNELS)
    {
        if (this->*source)
            continue;
        // The path joins parent and child, as in "AudioSource/Dice". A channel whose object is not
        // found stays without a source.
        if (SceneObject* channel = Scene::Get().Find(std::string(CHANNELS_OBJECT) + "/" + name))
            this->*source = channel->Get<AudioSource>();
    }
}

void AudioManager::LoadClip(const AudioSource& source, const AddressFormat& folder, AudioTargetType type,
                            const ClipCallback& loaded) const
{
    const MusicInventorySlot* slot = MMusicInventory->GetMusicInventorySlot(type);
    if (!slot || !source.IsEnabled())
        return;

    // The callback and the start time are copied, so a clip that arrives after this call has
    // returned needs neither the caller's callback nor the slot.
    const auto arrived = [loaded, startSeconds = slot->runtime](const AssetPtr& clip, const std::string& /*name*/) {
        loaded(clip, startSeconds);
    };
    AddressableLoad::LoadResources(folder.With(slot->ClipName), slot->ClipName, Unowned(arrived));
}

void AudioManager::OnEnvClipLoaded(int request, const AssetPtr& clip, float /*startSeconds*/)
{
    // Music loops and starts from the beginning, whatever start time its slot holds.
    if (request == _musicRequests)
        Start(*EnvAudioSource, clip, 0, true);
}

void AudioManager::OnDiceClipLoaded(int stopsAtRequest, bool loop, const AssetPtr& clip, float startSeconds)
{
    if (stopsAtRequest == _diceStops)
        Start(*DiceAudioSource, clip, startSeconds, loop);
}

void AudioManager::OnClickClipLoaded(const AssetPtr& clip, float startSeconds)
{
    Start(*BtnClickAudioSource, clip, startSeconds, false);
}

void AudioManager::OnOtherClipLoaded(const AssetPtr& clip, float startSeconds)
{
    Start(*OtherAudioSource, clip, startSeconds, false);
}

} // namespace landlux
