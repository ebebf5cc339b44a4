/*
 * Works the settings dialog and checks each control twice: by its effect on the audio sources, the
 * rules or the clock, and by what the dialog shows when opened again. The second check catches a
 * control that acts but doesn't read the present state back.
 */
#include "ui/dialogs/DialogTest.h"

#include "data/GlobalInventory.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "presentation/AudioManager.h"

namespace landlux
{
namespace
{

class Settings : public DialogTest
{
protected:
    void OpenSettings() { OpenBy("MainUI/LeftFunction/SettingBtn", "SettingUI"); }
    static const AudioManager& Audio() { return *AudioManager::Instance; }
    float ValueOf(const std::string& slider) const { return Widget("SettingUI/" + slider).Get<Slider>()->Value(); }
    bool IsOn(const std::string& toggle) const { return Widget("SettingUI/" + toggle).Get<Toggle>()->IsOn(); }
};

TEST_F(Settings, SetsMutesAndChangesTheMusic)
{
    const AudioSource& music = *Audio().EnvAudioSource;
    OpenSettings();
    Slide("SettingUI/VolumeSlider", 0.8F);
    // The tolerance allows for a drag that doesn't end exactly on the value.
    EXPECT_NEAR(music.Volume(), 0.8F, 0.05F);
    Press("SettingUI/AudioEnableBtn");
    EXPECT_EQ(music.Volume(), 0);
    Press("SettingUI/AudioDisEnableBtn");
    // Switching the sound back on gives 0.3, not the 0.8 set before the mute.
    EXPECT_EQ(music.Volume(), 0.3F);

    Press("SettingUI/EnvAudioGroup/Lanterns");
    CloseBy("SettingUI", "ConfirmBtn");
    EXPECT_THAT(music.Clip()->Address(), testing::HasSubstr("Lanterns"));
    OpenSettings();
    EXPECT_TRUE(IsOn("EnvAudioGroup/Lanterns"));
    EXPECT_EQ(ValueOf("VolumeSlider"), 0.3F);
}

TEST_F(Settings, SetsAndSwitchesTheSoundsOfButtonsDieAndPieces)
{
    // One slider and one switch govern all four; seat 3's source stands for those of the pieces.
    const std::array sources{Audio().BtnClickAudioSource, Audio().OtherAudioSource, Audio().DiceAudioSource,
                             Player(3).MAudioSource};
    OpenSettings();
    Slide("SettingUI/ButtonUIVolume/Slider", 0.5F);
    // The volume is not the slider's own value: half way along gives 0.3.
    for (const auto& source : sources)
        EXPECT_NEAR(source->Volume(), 0.3F, 0.02F);

    // The first press switches off and the second on again, with the dialog reopened after each.
    for (const bool on : {false, true})
    {
        Press("SettingUI/ButtonUI/BtnSwitchBtn");
        EXPECT_EQ(Audio().DiceAudioSource->IsEnabled(), on);
        EXPECT_EQ(Player(3).MAudioSource->IsEnabled(), on);
        CloseBy("SettingUI", "ConfirmBtn");
        OpenSettings();
        EXPECT_EQ(ValueOf("ButtonUI/BtnSwitchBtn/Slider"), on ? 1 : 0);
    }
}

TEST_F(Settings, SwitchesTheGameOptions)
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    // A copy of the starting value, so the test holds whichever way the option is set by default.
    const bool buyThenBuild = rules.BUY_THEN_BUILD;
    OpenSettings();
    Press("SettingUI/GameSetting/BuyThenBuildToggle");
    EXPECT_NE(rules.BUY_THEN_BUILD, buyThenBuild);

    Press("SettingUI/SpeedSetting/SpeedToggle");
    EXPECT_EQ(Clock::Get().TimeScale(), 2);
    EXPECT_EQ(TakeTip(), Wording("Two_Speed_Tips"));
    CloseBy("SettingUI", "ConfirmBtn");
    OpenSettings();
    EXPECT_EQ(IsOn("GameSetting/BuyThenBuildToggle"), rules.BUY_THEN_BUILD);
    // The second press also puts the clock back to normal speed before the test ends.
    Press("SettingUI/SpeedSetting/SpeedToggle");
    EXPECT_EQ(Clock::Get().TimeScale(), 1);
}

} // namespace
} // namespace landlux
