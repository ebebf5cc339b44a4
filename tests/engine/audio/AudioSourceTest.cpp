/*
 * Checks that a sound source keeps track of its playing position by itself when no audio device is
 * there. The clip lasts exactly one second, so the test can tell from the time that has passed
 * whether the source should still be playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADevice)
{
    const auto clip = AssetAs<AudioClip>(AssetLoader::Get().LoadNow("Assets/Res/Musics/Sounds/DiceRoll.mp3"));
    const AudioSamples sound = clip->Decode();
    ASSERT_EQ(sound.samples.size(), static_cast<std::size_t>(sound.rate)) << "one second, with no gap at either end";

    auto& source = Scene::Get().Create("Speaker").Add<AudioSource>();
    // Game time runs twice as fast, but sound must not. From position 0.5 there is half a second
    // left: after 0.4 seconds the source still plays, after 0.6 it has ended. In game time it
    // would have ended before the first check.
    Clock::Get().SetTimeScale(2);
    source.SetClip(clip);
    source.SetPlayPosition(0.5F);
    source.Play();
    RunSeconds(0.4F);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    RunSeconds(5);
    EXPECT_TRUE(source.IsPlaying());
    // A disabled source ignores Play, even when it is set to loop.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace landlux
