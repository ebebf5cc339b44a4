/*
 * Exercises the life of a screen in UIManager: fetched, opened, closing, closed, and then kept or
 * destroyed. Slow and failed fetches are produced through the loader's latency and an altered
 * asset file, and counting callbacks show which requests were honoured. Screens are watched
 * through their phase, their place under the shared parent and whether they take presses. ThanksUI
 * stands for an ordinary screen, while TipsUI supplies a confirm button and a close hook.
 */
#include "ui/UIManager.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"
#include "support/TestAssets.h"
#include "ui/Pictures.h"
#include "ui/notices/StageUI.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{
namespace
{

constexpr const char* CONFIRM_BUTTON = "TipsUI/ConstTips/ConfirmBtn";

UIManager& Screens()
{
    return *UIManager::Instance;
}

// The generic lambda takes any arguments, so one helper fits opening callbacks, close hooks and
// click listeners. It holds the counter by reference, so the counter must outlive whatever may
// still call it.
auto Count(int& calls)
{
    return Unowned([&calls](auto&&...) { ++calls; });
}

class UIManagerTest : public GameTest
{
protected:
    void SetUp() override { ReachSetup(); }
};

TEST_F(UIManagerTest, AnOpeningDuringTheFetchIsDroppedWithItsCallback)
{
    int first = 0;
    int second = 0;
    int fromFirstCallback = 0;
    const auto openAgain = Unowned([&](FirstBaseUI&, const UIArgs&) {
        ++first;
        // Asks for the same screen from inside its own opening callback. This request is dropped
        // as well, or its counter would be 1 at the end.
        Screens().OpenUI(UINameEnum::ThanksUI, Count(fromFirstCallback));
    });
    EXPECT_EQ(Screens().OpenUI(UINameEnum::ThanksUI, openAgain), nullptr);
    EXPECT_TRUE(Screens().IsLoading(UINameEnum::ThanksUI));
    Screens().OpenUI(UINameEnum::ThanksUI, Count(second));
    // Taken while the fetch is under way. A rise of exactly one afterwards shows that the repeated
    // requests did not build a second copy.
    const int screensBefore = Screens().UIParent->ChildCount();
    AwaitScreen(UINameEnum::ThanksUI);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(fromFirstCallback, 0);
    EXPECT_EQ(Screens().UIParent->ChildCount(), screensBefore + 1);
}

TEST_F(UIManagerTest, AnOpeningCalledOffShowsNothingAndTheNextOneIsFetchedAnew)
{
    AssetLoader::Get().SetLatency([] { return 20; });
    int calledOff = 0;
    std::vector<UIArgs> opened;
    Screens().OpenUI(UINameEnum::ThanksUI, Count(calledOff), {1});
    ASSERT_NE(Screens().OpeningOnItsWay(UINameEnum::ThanksUI), nullptr);
    Screens().CallOffOpening(UINameEnum::ThanksUI);
    EXPECT_EQ(Screens().OpeningOnItsWay(UINameEnum::ThanksUI), nullptr);
    // Long enough for the called-off fetch to have arrived, had it still been able to open the
    // screen.
    RunFrames(30);
    EXPECT_FALSE(IsShown(UINameEnum::ThanksUI));

    // Asked for again while the fetch that was called off is still on its way, which must not stand in for it.
    Screens().OpenUI(UINameEnum::ThanksUI, Count(calledOff), {2});
    Screens().CallOffOpening(UINameEnum::ThanksUI);
    RunFrames(10);
    const auto record = Unowned([&opened](FirstBaseUI&, const UIArgs& args) { opened.push_back(args); });
    Screens().OpenUI(UINameEnum::ThanksUI, record, {3});
    const int screensBefore = Screens().UIParent->ChildCount();
    AwaitScreen(UINameEnum::ThanksUI);
    RunFrames(30);

    EXPECT_EQ(calledOff, 0);
    ASSERT_EQ(opened.size(), 1U);
    // Argument 3 belongs to the last request. A 1 or 2 here would mean that a fetch called off
    // earlier had delivered its own arguments.
    EXPECT_EQ(*ArgAt<int>(opened[0], 0), 3);
    EXPECT_EQ(Screens().UIParent->ChildCount(), screensBefore + 1);
}

TEST_F(UIManagerTest, AKeptScreenComesBackAtOnceAndADestroyedOneIsBuiltAnew)
{
    for (const bool destroy : {false, true})
    {
        Screens().OpenUI(UINameEnum::ThanksUI);
        AwaitScreen(UINameEnum::ThanksUI);
        // The Ref compares equal to null once the screen is destroyed, so it tells the two ways of
        // closing apart.
        const Ref<FirstBaseUI> screen = Screens().GetUI(UINameEnum::ThanksUI);
        Screens().CloseUI(UINameEnum::ThanksUI, destroy);
        EXPECT_TRUE(Screens().IsClosing(UINameEnum::ThanksUI));
        RunSeconds(0.4F);

        EXPECT_EQ(Screens().GetPhase(UINameEnum::ThanksUI), UIPhase::Closed);
        EXPECT_EQ(screen == nullptr, destroy);
        // One check covers both passes. A kept screen is returned at once as the same object; a
        // destroyed one leaves the Ref null, and OpenUI also returns null because the screen must
        // be fetched again.
        EXPECT_EQ(Screens().OpenUI(UINameEnum::ThanksUI), screen.Get());
        AwaitScreen(UINameEnum::ThanksUI);
    }
}

TEST_F(UIManagerTest, AClosingScreenTakesNoPressesAndRunsItsHookOnce)
{
    int closes = 0;
    TipsUI::ShowConstTips("Read this", Count(closes));
    AwaitScreen(UINameEnum::TipsUI);
    int clicks = 0;
    // Counts the clicks that reach the button, apart from the hook. The second tap must be refused
    // by the closing screen, and the extra CloseUI must not run the hook again.
    Widget(CONFIRM_BUTTON).Require<Button>().onClick.AddListener(Count(clicks));

    const Vec2 button = CentreOf(CONFIRM_BUTTON);
    Tap(button);
    Tap(button);
    Screens().CloseUI(UINameEnum::TipsUI, false);
    RunSeconds(1.5F);

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(UIManagerTest, OpeningCompletesAPendingOrRunningCloseAndStays)
{
    // Two moments in the close, early and late. At both the hook has not run yet, as the assertion
    // after the wait confirms.
    for (const float secondsIntoClose : {0.1F, 0.45F})
    {
        SCOPED_TRACE(secondsIntoClose);
        int firstCloses = 0;
        int secondCloses = 0;
        TipsUI::ShowConstTips("First", Count(firstCloses));
        AwaitScreen(UINameEnum::TipsUI);
        Press(CONFIRM_BUTTON);
        RunSeconds(secondsIntoClose);
        ASSERT_EQ(firstCloses, 0);

        TipsUI::ShowConstTips("Second", Count(secondCloses));
        // The new opening finishes the old close on the spot, so the first hook runs before the
        // second tip takes over.
        EXPECT_EQ(firstCloses, 1);
        // Time enough for a leftover of the first close to take the second tip down.
        RunSeconds(2);
        EXPECT_EQ(secondCloses, 0);
        EXPECT_EQ(Text("TipsUI/ConstTips/Content"), "Second");

        Press(CONFIRM_BUTTON);
        AwaitClosed(UINameEnum::TipsUI);
        EXPECT_EQ(firstCloses, 1);
        EXPECT_EQ(secondCloses, 1);
    }
}

TEST_F(UIManagerTest, ACloseHookMayOpenItsOwnScreenAgain)
{
    // The hook runs while the screen is closing, so the close must not go on to hide the tip that
    // the hook has just opened.
    TipsUI::ShowConstTips("First", Unowned([](const UIArgs&) { TipsUI::ShowConstTips("Second"); }));
    AwaitScreen(UINameEnum::TipsUI);
    Press(CONFIRM_BUTTON);
    RunSeconds(2);

    EXPECT_EQ(Text("TipsUI/ConstTips/Content"), "Second");
    EXPECT_TRUE(CanPress(CONFIRM_BUTTON));
}

TEST_F(UIManagerTest, OverlaysStayInFrontOfANewScreen)
{
    TipsUI::ShowConstTips("Read this");
    StageUI::ShowStageUI("A stage");
    RunSeconds(0.5F);
    Screens().OpenUI(UINameEnum::ThanksUI);
    AwaitScreen(UINameEnum::ThanksUI);

    // A later sibling is drawn in front. ThanksUI is opened last and yet stays behind both
    // notices, with the stage banner foremost.
    EXPECT_LT(Widget("ThanksUI").SiblingIndex(), Widget("TipsUI").SiblingIndex());
    EXPECT_LT(Widget("TipsUI").SiblingIndex(), Widget("StageUI").SiblingIndex());
}

TEST_F(UIManagerTest, APictureThatArrivesLateNeverWinsOverALaterWish)
{
    auto& image = Widget("GameInitSettingUI/Logo").Require<Image>();
    int latency = 10;
    // The lambda reads the variable by reference, so each load gets the latency set at that time.
    // Picture 1 is slow and picture 2 immediate, which makes the older request arrive last.
    AssetLoader::Get().SetLatency([&latency] { return latency; });
    LoadCityPicture(image, 1);
    latency = 0;
    LoadCityPicture(image, 2);
    RunSeconds(1);
    EXPECT_THAT(image.GetSprite()->Address(), testing::EndsWith("/2.png"));

    LoadCityPicture(image, 3);
    // Clearing counts as the later wish too: the load of picture 3 just above must not fill the
    // image afterwards.
    ClearPicture(image);
    RunSeconds(1);
    EXPECT_EQ(image.GetSprite(), nullptr);
}

TEST(UIManager, OnlyMarkedScreensShrinkInANarrowWindow)
{
    GameDriver game;
    Display::Get().width = 1024;
    Display::Get().height = 768;
    game.ReachSetup();
    StageUI::ShowStageUI("A stage");
    game.RunSeconds(1);

    EXPECT_NEAR(game.Widget("StageUI").LocalScale().x, 0.75F, 1e-5F);
    EXPECT_FLOAT_EQ(game.Widget("GameInitSettingUI").LocalScale().x, 1);
}

TEST(UIManager, AFailedFetchCallsNothingBackAndTheNextOpeningTriesAgain)
{
    const TestAssets assets(TestAssets::Start::WithWholeGame);
    GameDriver game({.assetRoot = assets.Root(), .seed = 1});
    game.ReachSetup();
    AssetLoader::Get().Release(AssetLoader::Get().LoadNow("Assets/Res/UI/Prefabs/TipsUI.prefab"));
    // The stray question mark makes the prefab unreadable as JSON. The change is made in the
    // test's own set of assets, and is undone below before the second attempt.
    assets.Replace("UI/Prefabs/TipsUI.prefab", "\"children\"", "\"children\" ?");

    int closes = 0;
    TipsUI::ShowFloatTips("Lost", Count(closes));
    game.RunSeconds(3);
    // A failed fetch must bring the phase back to Closed. Left at loading, it would cause the next
    // opening to be dropped as a repeat.
    EXPECT_EQ(UIManager::Instance->GetPhase(UINameEnum::TipsUI), UIPhase::Closed);
    EXPECT_EQ(WarningCount(), 1);

    assets.Replace("UI/Prefabs/TipsUI.prefab", "\"children\" ?", "\"children\"");
    TipsUI::ShowFloatTips("Shown");
    game.AwaitScreen(UINameEnum::TipsUI);
    EXPECT_EQ(game.Text("TipsUI/FloatTips/Content"), "Shown");
    game.AwaitClosed(UINameEnum::TipsUI);
    // The hook given with the lost tip is forgotten and not handed on to the tip that opened
    // later.
    EXPECT_EQ(closes, 0);
}

} // namespace
} // namespace landlux
