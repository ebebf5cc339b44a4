/*
 * Checks the queue that spreads resource loads over frames. LoadResByFrame takes the requests,
 * StartGame's PumpLoadQueue starts them, at most five at a time, and the asset loader answers
 * while frames run. Requests are named by their index, so the list of arrivals shows both which
 * came and in what order.
 */
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/AddressableLoad.h"
#include "foundation/LoadResByFrame.h"
#include "foundation/StartGame.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace landlux
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PICTURE = "Assets/Res/Textures/UI/Logo.png";
constexpr const char* SOUND = "Assets/Res/Musics/Sounds/Click.mp3";

class PacedLoaderTest : public EngineTest
{
protected:
    // Disabled and pumped by hand, so that it doesn't start the game.
    PacedLoaderTest() { start.SetEnabled(false); }

    LoadResourceCallback NoteArrival()
    {
        return Unowned([this](const AssetPtr& /*asset*/, const std::string& name) { arrived.push_back(name); });
    }

    void Queue(int count, const std::string& address = PICTURE, LoadResTypeEnum type = LoadResTypeEnum::Default)
    {
        for (int i = 0; i < count; ++i)
            LoadResByFrame::GetLoadResByFrame(address, std::to_string(i), NoteArrival(), type);
    }

    void Pump(int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The frame comes first so that finished loads give up their places before the pump
            // fills them again. What a pump starts can therefore arrive in the next round at the
            // earliest.
            RunFrames(1);
            start.PumpLoadQueue(FRAME_SECONDS);
        }
    }

    StartGame& start = Scene::Get().Create("StartGame").Add<StartGame>();
    std::vector<std::string> arrived;
};

TEST_F(PacedLoaderTest, KeepsFiveLoadsInFlightAndStartsThemInOrder)
{
    Queue(6, PICTURE, LoadResTypeEnum::Sprite);

    // The first round starts five loads; the second delivers them and starts the sixth.
    Pump(2);
    EXPECT_THAT(arrived, ElementsAre("0", "1", "2", "3", "4"));
    Pump(1);
    EXPECT_EQ(arrived.back(), "5");
    EXPECT_THAT(StartGame::LoadingResContainer, IsEmpty());
}

TEST_F(PacedLoaderTest, FailedLoadsGiveUpTheirPlacesAndAreReportedOnce)
{
    // Neither batch can succeed: one address doesn't exist, and the other is a sound asked for as
    // a sprite. If failures kept their places, the first five would block everything behind them.
    // Ten failures make two warnings, one for each address.
    Queue(5, "Assets/Res/Nowhere.prefab");
    Queue(5, SOUND, LoadResTypeEnum::Sprite);
    // A request without a callback has to pass through as well.
    LoadResByFrame::GetLoadResByFrame(PICTURE, "unheard", nullptr);
    LoadResByFrame::GetLoadResByFrame(SOUND, "last", NoteArrival());

    Pump(10);

    EXPECT_THAT(arrived, ElementsAre("last"));
    EXPECT_THAT(StartGame::LoadingResContainer, IsEmpty());
    EXPECT_EQ(WarningCount(), 2);
}

TEST_F(PacedLoaderTest, ThePoolGrowsWithABurstAndShrinksInIdleTime)
{
    LoadResByFrame::InitPool();
    Queue(100);
    Pump(45);
    ASSERT_EQ(arrived.size(), 100U);

    start.PumpLoadQueue(29);
    EXPECT_EQ(LoadResByFrame::PoolSize(), 100U);
    // Every 30 idle seconds drop half of what exceeds 15, rounded down to (size + 15) / 2: 100
    // gives 57, 57 gives 36, and 15 stays 15.
    for (const std::size_t kept : {57U, 36U, 25U, 20U, 17U, 16U, 15U, 15U})
    {
        start.PumpLoadQueue(30);
        EXPECT_EQ(LoadResByFrame::PoolSize(), kept);
    }
}

TEST_F(PacedLoaderTest, ItsEndDropsTheQueueButLoadsInFlightStillArrive)
{
    Queue(8);
    Pump(1);
    // From here on `start` must not be used, so the test runs plain frames instead of Pump. The
    // three requests still queued are lost.
    start.Object().Destroy();

    RunFrames(10);

    EXPECT_EQ(arrived.size(), 5U);
}

TEST_F(PacedLoaderTest, TheDownloadRoutineCallsBackOnceTheLoaderHasAnswered)
{
    int calls = 0;
    Routine download = AddressableLoad::DownloadDependencies(PICTURE, Unowned([&] { ++calls; }));
    // The first step asks for the load and the second finds it unanswered, since no frame has run
    // in between.
    download.Advance(0);
    download.Advance(0);
    EXPECT_EQ(calls, 0);

    RunFrames(1);
    download.Advance(0);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace landlux
