/*
 * Drives the audio manager singleton through a running game and checks what its channels do once
 * sounds have loaded. The fixture waits for the setup screens to go quiet, so each test starts
 * from a silent panel channel. Requests are asynchronous: a test asks for a sound, runs frames so
 * that the load can finish, then reads the source's state. Several tests change the request in
 * between, since a late load must respect the latest decision.
 */
#include "presentation/AudioManager.h"

#include "data/GlobalInventory.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"

namespace landlux
{
namespace
{

using enum AudioTargetType;

class AudioManagerTest : public GameTest
{
protected:
    AudioManagerTest()
    {
        ReachSetup();
        RunUntil([] { return !Audio().OtherAudioSource->IsPlaying(); }, "the screens to fall silent");
    }

    static AudioManager& Audio() { return *AudioManager::Instance; }
    static SettingInventorySlot& Settings() { return GlobalEventManager::Instance->MGlobalInventory->SettingSlot; }
};

TEST_F(AudioManagerTest, TheDiceSoundLoopsUntilItIsStoppedEvenWhileItLoads)
{
    const AudioSource& dice = *Audio().DiceAudioSource;
    Audio().PlayDiceSound(C_Roll_Dice, true, true);
    // The stop comes before any frame has run, while the clip may still be loading, so it must
    // also cancel the pending start.
    Audio().PlayDiceSound(C_Roll_Dice, false, false);
    RunFrames(3);
    EXPECT_FALSE(dice.IsPlaying());

    Audio().PlayDiceSound(C_Roll_Dice, true, true);
    RunSeconds(10);
    EXPECT_TRUE(dice.IsPlaying());
    Audio().PlayDiceSound(C_Roll_Dice, false, false);
    // No frame runs between the stop and this check, so stopping has to act at once.
    EXPECT_FALSE(dice.IsPlaying());
}

TEST_F(AudioManagerTest, AClickRestartsItsChannelButAPanelSoundGivesWay)
{
    Audio().MMusicInventory->ClickContainer.front().runtime = 0.01F;
    const AudioTargetType cue = Audio().MMusicInventory->ClickContainer.front().MAudioTarget;
    // The screens have already used this channel, so the test compares against a baseline: two
    // requests may add only one play.
    const int panelSoundsBefore = Audio().OtherAudioSource->PlayCount();
    for (int i = 0; i < 2; ++i)
    {
        Audio().PlayClickSound(cue, true);
        Audio().PlayOtherSound(UI_Open_Close);
        RunFrames(1);
    }

    EXPECT_EQ(Audio().BtnClickAudioSource->PlayCount(), 2);
    EXPECT_EQ(Audio().BtnClickAudioSource->PlayPosition(), 0.01F);
    EXPECT_EQ(Audio().OtherAudioSource->PlayCount(), panelSoundsBefore + 1);
}

TEST_F(AudioManagerTest, MusicFollowsTheSettings)
{
    const AudioSource& music = *Audio().EnvAudioSource;
    const auto firstTrack = music.Clip();
    // A volume of -1 means music is off, so the request below must leave the source silent.
    Settings().EnvVolume = -1;
    Audio().SetEnvMusicVolume();
    Audio().PlayEnvMusic(S_Env_2);
    RunFrames(2);
    EXPECT_FALSE(music.IsPlaying());

    Settings().EnvVolume = 0.25F;
    Audio().SetEnvMusicVolume();
    Audio().PlayEnvMusic(S_Env_2);
    RunFrames(2);
    EXPECT_TRUE(music.IsPlaying() && music.Loops());
    EXPECT_EQ(music.Volume(), 0.25F);
    EXPECT_NE(music.Clip(), firstTrack);
}

TEST_F(AudioManagerTest, ATrackThatIsSlowToLoadNeverDisplacesALaterChoice)
{
    const auto firstTrack = Audio().EnvAudioSource->Clip();
    // With a latency of 10 for the first request and 0 for the second, the older load finishes
    // last and could overwrite the newer track.
    AssetLoader::Get().SetLatency([] { return 10; });
    Audio().PlayEnvMusic(S_Env_2);
    AssetLoader::Get().SetLatency([] { return 0; });
    Audio().PlayEnvMusic(S_Env_1);

    RunFrames(20);

    EXPECT_TRUE(Audio().EnvAudioSource->IsPlaying());
    EXPECT_EQ(Audio().EnvAudioSource->Clip(), firstTrack);
}

TEST_F(AudioManagerTest, ASoundThatIsSwitchedOffOrLosesItsSourceWhileLoadingStaysSilent)
{
    auto& piece = Scene::Get().Create("Piece").Add<AudioSource>();
    Audio().LoadSound(piece, P_Jump, Bind(&piece, std::bind_front(&AudioManager::StartOnce, std::ref(piece))));
    // The bound callback holds a reference to the piece, so running it after this destruction
    // would touch a dead object. Flushing makes the destruction take effect before the load
    // completes.
    piece.Object().Destroy();
    Scene::Get().FlushDestroyed();
    Audio().PlayDiceSound(C_Roll_Dice, true, true);
    Audio().SwitchDiceBtnAndOtherAudioSource(false);

    RunFrames(2);

    EXPECT_FALSE(Audio().DiceAudioSource->IsPlaying());
}

} // namespace
} // namespace landlux
