#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

class Slider;
class Toggle;

/// Music, sounds and the two game options. A change acts at once and lasts for the run.
class SettingUI : public FirstBaseUI
{
public:
    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;
    void OnToggleValueChanged(bool isOn, SceneObject& item) override;

private:
    Toggle& InitOption(std::string_view path, bool isOn);

    void ShowMuteButton();
    void MuteMusic(bool mute);
    void OnVolumeSliderChange(float value);
    void OnEnvMusicToggleChange(const Ref<SceneObject>& toggle, bool isOn);

    void SwitchSounds(bool on);
    void OnBtnUISoundVolumeChange(float value);

    /// The first shows while the music plays, and mutes it; the second brings it back.
    Ref<Button> _audioEnableBtn;
    Ref<Button> _audioDisableBtn;
    Ref<SceneObject> _envMusicGroup;
    Ref<Slider> _volumeSlider;
    Ref<Button> _confirmBtn;
    Ref<Button> _btnSwitchBtn;

    /// The knob of the sound switch: 1 on, 0 off.
    Ref<Slider> _btnSoundSlider;
    Ref<Slider> _btnUISoundVolume;
    Ref<Toggle> _buyThenBuildToggle;
    Ref<Toggle> _speedToggle;
};

} // namespace landlux
