/*
 * Shows the settings and applies each change as it is made, so the confirm button has nothing left
 * to do but close the dialog. The music's volume and track, the sound switch and the effects'
 * volume are kept in the SettingSlot, while the build option and the double speed are flags of the
 * GlobalEventManager. Sliders and music tracks report to listeners of their own; the buttons
 * arrive in OnClick and the two options in OnToggleValueChanged.
 */
#include "ui/dialogs/SettingUI.h"

#include "data/GlobalInventory.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/ButtonExtra.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/AudioManager.h"
#include "presentation/PreSetAudioTarget.h"
#include "rules/GameUnitManager.h"
#include "ui/Texts.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

namespace
{

/// The music comes back at this volume, whatever it was before the mute.
constexpr float UNMUTED_VOLUME = 0.3F;

/// The volume of the effects with their slider at the top.
constexpr float LOUDEST_EFFECTS = 0.6F;
constexpr float SPEED_TIP_SECONDS = 3.5F;

// Returns the slot itself and not a copy, so the handlers below change settings by writing through
// it.
SettingInventorySlot& Settings()
{
    return GlobalEventManager::Instance->MGlobalInventory->SettingSlot;
}

void SetDoubleSpeed(bool on)
{
    GlobalEventManager::Instance->SPEED_TWO_RATE = on;
    // The clock does the speeding up, while the flag is what the toggle is set from. They change
    // together so that they agree.
    Clock::Get().SetTimeScale(on ? 2 : 1);
    if (on)
        TipsUI::ShowFloatTips(Text("Two_Speed_Tips"), nullptr, TextAlignment::Left, SPEED_TIP_SECONDS);
}

} // namespace

void SettingUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _audioEnableBtn = GetChild<Button>("AudioEnableBtn", true);
    _audioDisableBtn = GetChild<Button>("AudioDisEnableBtn", true);
    _envMusicGroup = GetChild("EnvAudioGroup");
    _volumeSlider = GetChild<Slider>("VolumeSlider");
    _confirmBtn = GetChild<Button>("ConfirmBtn", true);
    _btnSwitchBtn = GetChild<Button>("ButtonUI/BtnSwitchBtn", true);
    _btnSoundSlider = GetChild<Slider>("ButtonUI/BtnSwitchBtn/Slider");

    _btnUISoundVolume = GetChild<Slider>("ButtonUIVolume/Slider");
    // The source holds the scaled volume, so it is divided to find the slider's place: 0.3 / 0.6
    // puts it at 0.5. The value is set before the listener is added, so that setting it does not
    // count as a change by the user.
    _btnUISoundVolume->SetValue(AudioManager::Instance->BtnClickAudioSource->Volume() / LOUDEST_EFFECTS);
    ButtonExtra::AddListenerOnlyOne(_btnUISoundVolume->onValueChanged,
                                    Bind(this, &SettingUI::OnBtnUISoundVolumeChange));

    _buyThenBuildToggle = InitOption("GameSetting/BuyThenBuildToggle", GlobalEventManager::Instance->BUY_THEN_BUILD);
    _speedToggle = InitOption("SpeedSetting/SpeedToggle", GlobalEventManager::Instance->SPEED_TWO_RATE);
    IsInit = true;
}

Toggle& SettingUI::InitOption(std::string_view path, bool isOn)
{
    auto& toggle = GetChild<Toggle>(path);
    // Set before the toggle is wired, so that its starting state is not taken for a change. For
    // the speed option that would bring up the tip.
    toggle.SetOn(isOn);
    WireToggle(toggle, toggle.Object());
    return toggle;
}

void SettingUI::ShowUIContent(const UIArgs& /*args*/)
{
    ShowMuteButton();
    _volumeSlider->SetValue(Settings().EnvVolume);
    ButtonExtra::AddListenerOnlyOne(_volumeSlider->onValueChanged, Bind(this, &SettingUI::OnVolumeSliderChange));

    for (SceneObject* track : _envMusicGroup->Children())
    {
        auto& toggle = track->Require<Toggle>();
        toggle.SetOn(track->Require<PreSetAudioTarget>().Target == Settings().EnvMusicTarget);
        ButtonExtra::AddListenerOnlyOne(toggle.onValueChanged,
                                        Bind(this, &SettingUI::OnEnvMusicToggleChange, Ref(track)));
    }
    // The slider has no listener here and just pictures the switch, with 1 for on and 0 for off.
    // The presses come from the button around it.
    _btnSoundSlider->SetValue(Settings().ButtonAndUISwitch ? 1 : 0);
}

void SettingUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    // Each button shows the present state, not the one it leads to: the enable button is visible
    // while there is music, so a press on it mutes.
    if (&item == &_audioEnableBtn->Object())
        MuteMusic(true);
    else if (&item == &_audioDisableBtn->Object())
        MuteMusic(false);
    else if (&item == &_btnSwitchBtn->Object())
        SwitchSounds(!Settings().ButtonAndUISwitch);
    else if (&item == &_confirmBtn->Object())
        OnCloseUIHandler(true);
}

void SettingUI::OnToggleValueChanged(bool isOn, SceneObject& item)
{
    FirstBaseUI::OnToggleValueChanged(isOn, item);
    if (&item == &_buyThenBuildToggle->Object())
        GlobalEventManager::Instance->BUY_THEN_BUILD = isOn;
    else if (&item == &_speedToggle->Object())
        SetDoubleSpeed(isOn);
}

void SettingUI::ShowMuteButton()
{
    // Judged by the stored volume, so one of the two buttons is visible at a time.
    const bool isAudible = Settings().EnvVolume > 0;
    _audioEnableBtn->Object().SetActive(isAudible);
    _audioDisableBtn->Object().SetActive(!isAudible);
}

void SettingUI::MuteMusic(bool mute)
{
    // The slider's listener stores the volume and applies it.
    _volumeSlider->SetValue(mute ? 0 : UNMUTED_VOLUME);
    // Comes last, because it reads the volume that the listener has just stored.
    ShowMuteButton();
}

void SettingUI::OnVolumeSliderChange(float value)
{
    // Stored first, since SetEnvMusicVolume is not given the value.
    Settings().EnvVolume = value;
    AudioManager::Instance->SetEnvMusicVolume();
}

void SettingUI::OnEnvMusicToggleChange(const Ref<SceneObject>& toggle, bool isOn)
{
    // A track's toggle reports being turned off as well, and then there is nothing to play.
    if (!isOn)
        return;
    PlayHitEffect(GetChild(*toggle, "Background"), 1);
    Settings().EnvMusicTarget = toggle->Require<PreSetAudioTarget>().Target;
    AudioManager::Instance->PlayEnvMusic(Settings().EnvMusicTarget);
}

void SettingUI::SwitchSounds(bool on)
{
    _btnSoundSlider->SetValue(on ? 1 : 0);
    Settings().ButtonAndUISwitch = on;
    // Covers the shared sources; the players have their own, so they are switched one by one
    // below.
    AudioManager::Instance->SwitchDiceBtnAndOtherAudioSource(on);
    for (const auto& player : GameUnitManager::Instance->Players)
        player->SetAudioSource(on);
}

void SettingUI::OnBtnUISoundVolumeChange(float value)
{
    // The slider's middle, 0.5, gives 0.3, and its top, 1, gives 0.6.
    const float volume = value * LOUDEST_EFFECTS;
    const AudioManager& audio = *AudioManager::Instance;
    for (const Ref<AudioSource>& source : {audio.BtnClickAudioSource, audio.OtherAudioSource, audio.DiceAudioSource})
        source->SetVolume(volume);
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        // A player may be without a source, and is then passed over.
        if (player->MAudioSource)
            player->MAudioSource->SetVolume(volume);
    }
    // What is stored is the scaled volume, not the slider's place: 0.3 for a slider at 0.5.
    Settings().OtherVolume = volume;
}

} // namespace landlux
