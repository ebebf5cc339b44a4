/*
 * Follows the start of a game from the loading bar and city carousel to the setup screen, where
 * seats, a rule and sign-in are chosen. Most tests go through ReachChoices, which gets past the
 * health notice before anything else is pressed. Choices are made through the widgets and then
 * read back from the screen, from the units created or from the shared rule object. The test with
 * the missing picture builds its own game, since the asset must be gone before loading starts.
 */
#include "account/AccountKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "rules/GameUnitManager.h"
#include "support/TestAssets.h"
#include "ui/UIManager.h"
#include "ui/start/LoadingUI.h"

#include <algorithm>

namespace landlux
{
namespace
{

constexpr const char* PERCENTAGE = "LoadingUI/LoadingSlider/Handle Slide Area/Handle/Value";

/// Nobody is signed in, and a sign-in succeeds.
struct WelcomingAccountKit : AccountKit
{
    void Init(const AccountConfig& /*config*/) override {}
    void GetCurrentUser(AccountCallback completed) override { completed({}); }
    void LoginWithTapTap(AccountCallback completed) override { completed({.user = TapUser{"someone"}}); }
};

class StartScreensTest : public GameTest
{
protected:
    void ReachChoices()
    {
        ReachSetup();
        EXPECT_FALSE(CanPress("GameInitSettingUI/MultiPlayerBtn")) << "the health notice comes first";
        Press("GameInitSettingUI/HealthTips/BackBtn");
        RunSeconds(0.3F);
    }

    // Counts the active children of a row, so a seat counter is read as the number of pips lit and
    // not from a text.
    int Pips(const std::string& row) const
    {
        return static_cast<int>(
            std::ranges::count_if(Widget("GameInitSettingUI/" + row).Children(), &SceneObject::IsActive));
    }
};

TEST_F(StartScreensTest, TheBarCrawlsWhilePicturesAreDue)
{
    RunUntil([] { return LoadingUI::Instance && LoadingUI::Instance->isShowLoading; }, "the loading screen");
    // The jump from 0.06 to 0.32 is shown in full, but 0.33 comes out as 32.10%: with pictures
    // still due, that step moves the bar by a tenth of a point and not by a whole one.
    for (const auto& [value, shown] : {std::pair{0.06F, "6.00%"}, {0.32F, "32.00%"}, {0.33F, "32.10%"}})
    {
        LoadingUI::Instance->UpdateSlider(value);
        EXPECT_EQ(Text(PERCENTAGE), shown);
    }
}

TEST_F(StartScreensTest, TheCarouselHoldsEveryCity)
{
    RunUntil([] { return UIManager::Instance && UIManager::Instance->IsClosing(UINameEnum::LoadingUI); }, "a full bar");
    EXPECT_EQ(Text(PERCENTAGE), "100.00%");

    std::string order;
    for (SceneObject* entry : Widget("LoadingUI/Scroll-Snap/Viewport/Content").Children())
        order += std::filesystem::path(entry->Require<Image>("CityImg").GetSprite()->Address()).stem().string() + " ";
    // The file stems in child order, 34 in all. There is no 13, 19 or 32, and 7 to 11 come last,
    // so sorting the names before comparing would hide a change of order.
    EXPECT_EQ(order, "1 2 3 4 5 6 12 14 15 16 17 18 20 21 22 23 24 25 26 27 28 29 30 31 33 34 35 36 37 7 8 9 10 11 ");
}

TEST(StartScreens, AMissingCityPictureOnlySlowsTheBar)
{
    const TestAssets assets(TestAssets::Start::WithWholeGame);
    assets.Delete("Textures/UI/Cities/7.png");
    // Declared after the assets it reads, so the game is torn down before they are.
    GameDriver game({.assetRoot = assets.Root(), .seed = 1});
    game.RunSeconds(10);
    EXPECT_TRUE(game.IsShown(UINameEnum::LoadingUI));
    game.RunSeconds(20);
    EXPECT_TRUE(game.IsShown(UINameEnum::GameInitSettingUI));
}

TEST_F(StartScreensTest, HumansAndNpcsShareFiveSeats)
{
    ReachChoices();
    EXPECT_EQ(Pips("PlayerCount"), 1);
    EXPECT_EQ(Pips("NPCCount"), 1);

    Slide("GameInitSettingUI/NPCSlider", 1);
    EXPECT_EQ(Pips("NPCCount"), 4);
    // Humans take seats from NPCs: half the slider gives 3 humans and leaves 2 of the 4 NPCs, and
    // the full slider leaves none. Going back to 1 human does not bring the NPCs back.
    for (const auto& [fraction, humans, npcs] : {std::tuple{0.5F, 3, 2}, {1.0F, 5, 0}, {0.0F, 1, 0}})
    {
        Slide("GameInitSettingUI/PlayersSlider", fraction);
        EXPECT_EQ(Pips("PlayerCount"), humans);
        EXPECT_EQ(Pips("NPCCount"), npcs);
    }
}

TEST_F(StartScreensTest, ALoneHumanGetsTwoRivalsHoweverOftenStartIsTapped)
{
    ReachChoices();
    Slide("GameInitSettingUI/NPCSlider", 0);
    // The point is taken once, so all four taps land on the same spot whatever becomes of the
    // button after the first.
    const Vec2 start = CentreOf("GameInitSettingUI/MultiPlayerBtn");
    for (int tap = 0; tap < 4; ++tap)
        Tap(start);
    AwaitClosed(UINameEnum::GameInitSettingUI);

    ASSERT_EQ(GameUnitManager::Instance->PlayerCount(), 3);
    EXPECT_EQ(Player(1).MPlayerType, PlayerType::Player);
    EXPECT_EQ(Player(2).MPlayerType, PlayerType::NPC);
    EXPECT_FALSE(Widget("MainUI").IsActive()) << "the fly-through comes first";
}

TEST_F(StartScreensTest, TheToggleAgreesWithTheRuleAndSetsIt)
{
    ReachChoices();
    const std::string toggle = "GameInitSettingUI/Describe/BuyThenBuildToggle";
    const bool before = GlobalEventManager::Instance->BUY_THEN_BUILD;
    EXPECT_EQ(Widget(toggle).Require<Toggle>().IsOn(), before);
    Press(toggle);
    EXPECT_EQ(GlobalEventManager::Instance->BUY_THEN_BUILD, !before);
}

TEST_F(StartScreensTest, TheSignInButtonGoesOnlyOnceSomeoneHasSignedIn)
{
    ReachChoices();
    const std::string button = "GameInitSettingUI/LoginBtn";
    EXPECT_FALSE(Widget(button).IsActive());
    // The button starts hidden, so the test shows it by hand to have something to press.
    Widget(button).SetActive(true);
    Press(button);
    RunSeconds(1);
    EXPECT_TRUE(Widget(button).IsActive()) << "the stand-in cancels every sign-in";

    Scene::Get().Create("Kit").Add<WelcomingAccountKit>();
    // The kit just added answers within the login call itself, so the result is checked with no
    // wait, unlike the cancelled attempt above.
    Press(button);
    EXPECT_FALSE(Widget(button).IsActive());
}

} // namespace
} // namespace landlux
