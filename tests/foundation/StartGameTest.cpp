/*
 * Checks the way from launch to the setup screen and into play, with good assets, slow ones and
 * missing ones, and what a launch leaves behind for the next. The first tests drive the game that
 * the fixture has launched. The StartUp tests make their own drivers, because they need altered
 * assets or a store file of their own.
 */
#include "foundation/StartGame.h"

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Display.h"
#include "engine/core/Entropy.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game_support/GameTest.h"
#include "presentation/AudioManager.h"
#include "rules/board/SceneManager.h"
#include "support/TestAssets.h"

namespace landlux
{
namespace
{

using StartGameTest = GameTest;

TEST_F(StartGameTest, GoesFromTheSplashOverTheLoadingScreenToTheSetupScreen)
{
    EXPECT_EQ(Display::Get().frameRateCap, 30);
    EXPECT_TRUE(Display::Get().keepAwake);
    RunSeconds(0.35F);
    EXPECT_TRUE(Scene::Get().Find("StaticLoadingUI"));
    EXPECT_FALSE(Scene::Get().Find("Manager"));

    AwaitScreen("LoadingUI");
    // The splash may outlast the arrival of the loading screen by a moment, so it is looked for
    // two frames later.
    RunFrames(2);
    EXPECT_FALSE(Scene::Get().Find("StaticLoadingUI"));

    ReachSetup();
    EXPECT_TRUE(IsShown("GameInitSettingUI"));
    EXPECT_TRUE(SceneManager::Instance->LoadSceneFinished);
    EXPECT_TRUE(Scene::Get().Find("Dice"));
    EXPECT_TRUE(AudioManager::Instance->EnvAudioSource->IsPlaying());
    EXPECT_EQ(WarningCount(), 0);
}

TEST_F(StartGameTest, GetsIntoPlayFromASlowDiskAndWithoutASplash)
{
    // The delays run from 0 to 24 and differ, so loads may finish in another order than they were
    // asked for.
    AssetLoader::Get().SetLatency([] { return static_cast<int>(Entropy::Get().Next() % 25); });
    Scene::Get().Find("StaticLoadingUI")->Destroy();

    // This is the driver's method, which hides the class of the same name inside a test of this
    // fixture.
    StartGame(1, 2);

    EXPECT_TRUE(IsShown("MainUI"));
    EXPECT_EQ(WarningCount(), 0);
}

TEST(StartUp, StopsWithTheAddressOfATemplateThatFailsToLoad)
{
    for (const char* name :
         {"Prefabs/Manage/Manager.prefab", "Prefabs/Scenes/Landlux/landlux.prefab", "Prefabs/Dice/Dice.prefab"})
    {
        // A fresh copy for each round, so that only one template is missing at a time. Its file
        // stays where it is; what goes is its line in the manifest, which lies one level above the
        // asset root.
        const TestAssets assets(TestAssets::Start::WithWholeGame);
        assets.Replace("../manifest.txt", std::string(AssetLoader::ADDRESS_PREFIX) + name + "\n", "");
        GameDriver game({.assetRoot = assets.Root(), .seed = 1});

        EXPECT_THAT([&] { game.ReachSetup(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(name)));
    }
}

TEST(StartUp, KeepsTheComplianceIdentifierForTheNextStart)
{
    const TestAssets scratch(TestAssets::Start::WithMedia);
    const std::filesystem::path storeFile = scratch.Root() / "store.json";
    const auto identifierAfterStart = [&](std::uint32_t seed) {
        // The driver is a temporary and is gone at the end of this statement, so the store is read
        // only after the game has shut down.
        GameDriver({.storeFile = storeFile, .seed = seed}).ReachSetup();
        return KeyValueStore(storeFile).GetString("object_id");
    };

    const std::string first = identifierAfterStart(1);

    EXPECT_EQ(first.size(), 32U);
    // The other seed would lead to another identifier if it were drawn anew, so equality shows
    // that the stored one was used.
    EXPECT_EQ(identifierAfterStart(2), first);
}

} // namespace
} // namespace landlux
