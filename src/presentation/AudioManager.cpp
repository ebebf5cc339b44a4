#include "presentation/AudioManager.h"

#include "data/GlobalInventory.h"
#include "data/MusicInventory.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "foundation/AddressableLoad.h"
#include "foundation/GlobalEventManager.h"

namespace landlux
{

namespace
{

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
    LoadClip(*EnvAudioSource, ResourcePath::Env_Audio_Path, type, Bind(this, &AudioManager::OnEnvClipLoaded));
}

void AudioManager::PlayDiceSound(AudioTargetType type, bool isPlay, bool loop)
{
    if (!isPlay)
    {
        ++_diceStops;
        DiceAudioSource->Stop();
        return;
    }
    LoadClip(*DiceAudioSource, ResourcePath::Sound_Audio_Path, type,
             Bind(this, &AudioManager::OnDiceClipLoaded, _diceStops, loop));
}

void AudioManager::PlayClickSound(AudioTargetType type, bool isPlay)
{
    if (isPlay)
        PlaySound(*BtnClickAudioSource, type);
    else
        BtnClickAudioSource->Stop();
}

void AudioManager::PlayOtherSound(AudioTargetType type)
{
    if (!OtherAudioSource->IsPlaying())
        PlaySound(*OtherAudioSource, type);
}

void AudioManager::PlaySound(AudioSource& source, AudioTargetType type)
{
    const auto start = [&source](const AssetPtr& clip, float startSeconds) {
        Start(source, clip, startSeconds, false);
    };
    LoadClip(source, ResourcePath::Sound_Audio_Path, type, Bind(&source, start));
}

void AudioManager::SetEnvMusicVolume()
{
    const SettingInventorySlot& settings = GlobalEventManager::Instance->MGlobalInventory->SettingSlot;
    EnvAudioSource->SetEnabled(settings.EnvVolume >= 0);
    if (EnvAudioSource->IsEnabled())
        EnvAudioSource->SetVolume(settings.EnvVolume);
    BtnClickAudioSource->SetEnabled(settings.ButtonAndUISwitch);
}

void AudioManager::SwitchDiceBtnAndOtherAudioSource(bool switchOn)
{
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
    SceneObject& channels = Scene::Get().Create("AudioSource");
    EnvAudioSource = InitAudioSource(channels, "Env");
    DiceAudioSource = InitAudioSource(channels, "Dice");
    BtnClickAudioSource = InitAudioSource(channels, "Btn");
    OtherAudioSource = InitAudioSource(channels, "Other");
    MMusicInventory->InitDicContainer();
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

void AudioManager::LoadClip(const AudioSource& source, const AddressFormat& folder, AudioTargetType type,
                            const ClipCallback& loaded) const
{
    const MusicInventorySlot* slot = MMusicInventory->GetMusicInventorySlot(type);
    if (!slot || !source.IsEnabled())
        return;

    const auto arrived = [loaded, startSeconds = slot->runtime](const AssetPtr& clip, const std::string& /*name*/) {
        loaded(clip, startSeconds);
    };
    AddressableLoad::LoadResources(folder.With(slot->ClipName), slot->ClipName, Unowned(arrived));
}

void AudioManager::OnEnvClipLoaded(const AssetPtr& clip, float /*startSeconds*/)
{
    Start(*EnvAudioSource, clip, 0, true);
}

void AudioManager::OnDiceClipLoaded(int stopsAtRequest, bool loop, const AssetPtr& clip, float startSeconds)
{
    if (stopsAtRequest == _diceStops)
        Start(*DiceAudioSource, clip, startSeconds, loop);
}

} // namespace landlux
