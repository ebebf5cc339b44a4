/*
 * Checks what really comes out of the audio output by letting OpenAL write its mix to a wave file
 * and looking for bytes that aren't zero. Each test writes its OpenAL configuration first, then
 * makes the AudioOutput and starts a source. Follow carries the state of the sources over to
 * OpenAL, so a change to a source is heard only after the next call.
 */
#include "platform/AudioOutput.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace landlux
{
namespace
{

/// OpenAL reads its settings once in a process, so each of these needs its own.
class Sound : public EngineTest
{
protected:
    void Configure(const std::string& settings) const
    {
        const std::filesystem::path file = assets.Root() / "openal.conf";
        std::ofstream(file) << settings;
        setenv("ALSOFT_CONF", file.c_str(), 1);
        // This variable would take precedence over the drivers named in the file.
        unsetenv("ALSOFT_DRIVERS");
    }

    AudioSource& PlayCoins()
    {
        auto& source = Instantiate(R"({"name": "Speaker"})").Add<AudioSource>();
        source.SetClip(AssetAs<AudioClip>(AssetLoader::Get().LoadNow("Assets/Res/Musics/Sounds/Coins.mp3")));
        source.Play();
        return source;
    }
};

TEST_F(Sound, FollowsASourceThroughLoopingMutingAndDestruction)
{
    const std::filesystem::path recording = assets.Root() / "run.wav";
    // Dithering adds faint noise, and silence would then no longer be all zeros.
    Configure("drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=" + recording.string());
    AudioOutput output;
    AudioSource& source = PlayCoins();
    // Seconds times 48,000 frames a second times 4 bytes, for two channels of 16 bits.
    const auto clipBytes = static_cast<std::uintmax_t>(source.Clip()->Length() * 48'000 * 4);

    // Whether anything is heard once what was under way has had the clip's length to pass.
    const auto isHeard = [&] {
        output.Follow();
        // The file grows as time passes. One clip's length is skipped, because sound from before
        // the change may still be under way, and only the length after it is examined.
        const std::uintmax_t start = std::filesystem::file_size(recording) + clipBytes;
        while (std::filesystem::file_size(recording) < start + clipBytes)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(recording, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start));
        return std::any_of(std::istreambuf_iterator(file), {}, [](char byte) { return byte != 0; });
    };

    // Without the loop the clip would be over before the examined stretch begins.
    source.SetLoop(true);
    EXPECT_TRUE(isHeard());
    source.SetVolume(0);
    EXPECT_FALSE(isHeard());
    source.SetVolume(1);
    // Makes the source audible again before it goes; otherwise the silence afterwards could be
    // left over from the volume of 0.
    output.Follow();
    source.Object().Destroy();
    RunFrames(1);
    EXPECT_FALSE(isHeard());
}

TEST_F(Sound, WithoutADeviceNothingIsSaid)
{
    Configure("drivers=alsa\n[alsa]\ndevice=no-such-device");
    // Capturing starts before the output is made, so that complaints about opening the device are
    // caught too.
    testing::internal::CaptureStderr();
    AudioOutput output;
    const AudioSource& source = PlayCoins();
    output.Follow();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The source counts as playing even though no device opened, so code that waits for a sound
    // sees the same state as with one.
    EXPECT_TRUE(source.IsPlaying());
}

} // namespace
} // namespace landlux
