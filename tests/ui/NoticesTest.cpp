/*
 * Drives the passing tip, the confirm tip, the stage banner, the waiting screen and the credits in
 * a running game, and checks them after set stretches of game time. The fixture dismisses the
 * health notice first, so that the start button behind the notices can serve as a probe: CanPress
 * on it tells whether a notice blocks presses. Several waits stop just before and just after the
 * moment when a notice should end.
 */
#include "engine/ui/Label.h"
#include "game_support/GameTest.h"
#include "ui/UIManager.h"
#include "ui/notices/StageUI.h"
#include "ui/notices/TipsUI.h"
#include "ui/notices/WaittingUI.h"

namespace landlux
{
namespace
{

constexpr const char* CONFIRM_BUTTON = "TipsUI/ConstTips/ConfirmBtn";
constexpr const char* FLOAT_TEXT = "TipsUI/FloatTips/Content";
constexpr const char* START_BUTTON = "GameInitSettingUI/MultiPlayerBtn";

class NoticesTest : public GameTest
{
protected:
    void SetUp() override
    {
        ReachSetup();
        Press("GameInitSettingUI/HealthTips/BackBtn");
        RunSeconds(0.5F);
    }
};

TEST_F(NoticesTest, OneFloatTipShowsAtATimeAndLetsPressesThrough)
{
    bool closed = false;
    TipsUI::ShowFloatTips("First", Unowned([&](const UIArgs&) { closed = true; }), TextAlignment::Left, 3.5F);
    // Dropped, not queued: three seconds later the text still reads "First", and a request made
    // then fares no better.
    TipsUI::ShowFloatTips("Same frame");
    RunSeconds(3);
    TipsUI::ShowFloatTips("Still rising");
    EXPECT_EQ(Text(FLOAT_TEXT), "First");
    EXPECT_TRUE(CanPress(START_BUTTON));
    EXPECT_FALSE(closed);

    // Once the screen has begun to close, a new tip is accepted. The first tip's callback still
    // has to run, although its screen comes straight back for the second.
    RunUntil([] { return UIManager::Instance->IsClosing(UINameEnum::TipsUI); }, "the end of the rise", 1);
    TipsUI::ShowFloatTips("Next");
    RunSeconds(1.2F);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Widget(FLOAT_TEXT).IsActiveInHierarchy());
    EXPECT_EQ(Text(FLOAT_TEXT), "Next");
}

TEST_F(NoticesTest, AConfirmTipOutlastsAnyFloatTip)
{
    // Neither lambda captures anything, which is what lets both convert to the plain function
    // pointer Show.
    const auto showFloat = [] { TipsUI::ShowFloatTips("Passing"); };
    const auto showConfirm = [] { TipsUI::ShowConstTips("Read this"); };
    using Show = void (*)();

    // The first pair meets while the screen is still being fetched.
    for (const auto& [first, second] :
         {std::pair<Show, Show>{showFloat, showConfirm}, {showFloat, showConfirm}, {showConfirm, showFloat}})
    {
        first();
        second();
        RunSeconds(4);
        EXPECT_FALSE(CanPress(START_BUTTON));
        EXPECT_FALSE(Widget(FLOAT_TEXT).IsActiveInHierarchy());
        Press(CONFIRM_BUTTON);
        AwaitClosed(UINameEnum::TipsUI);
    }

    showFloat();
    RunSeconds(0.5F);
    EXPECT_TRUE(CanPress(START_BUTTON));
}

TEST_F(NoticesTest, ANewBannerGetsItsFullFiveSeconds)
{
    bool showingAtCallback = false;
    StageUI::ShowStageUI("One", Unowned([&] { showingAtCallback = StageUI::IS_SHOWING; }));
    RunSeconds(3);
    EXPECT_TRUE(showingAtCallback);
    EXPECT_TRUE(CanPress(START_BUTTON));

    StageUI::ShowStageUI("Two");
    EXPECT_EQ(Widget("StageUI/Tips").Require<Label>().Alpha(), 0);
    // That is 7.8 s after the first banner, so five seconds counted from "One" would have hidden
    // "Two" long ago. The next check comes 5.5 s after "Two".
    RunSeconds(4.8F);
    EXPECT_TRUE(StageUI::IS_SHOWING);
    EXPECT_EQ(Text("StageUI/Tips"), "Two");
    RunSeconds(0.7F);
    EXPECT_FALSE(StageUI::IS_SHOWING);
    EXPECT_FALSE(IsShown(UINameEnum::StageUI));
}

TEST_F(NoticesTest, EveryWaitEndsByItselfAfterFifteenSeconds)
{
    for (int wait = 0; wait < 2; ++wait)
    {
        // The second pass would fail if the first wait left its elapsed time behind.
        WaittingUI::ShowWaittingUI();
        RunSeconds(14.8F);
        EXPECT_TRUE(UIManager::Instance->IsOpen(UINameEnum::WaittingUI));
        RunSeconds(5);
        EXPECT_FALSE(IsShown(UINameEnum::WaittingUI));
    }
}

TEST_F(NoticesTest, TheCreditsRollUpIntoFourRows)
{
    UIManager::Instance->OpenUI(UINameEnum::ThanksUI);
    RunSeconds(20);

    std::vector<float> rows;
    for (const SceneObject* line : Widget("ThanksUI/Thanks").Children())
        rows.push_back(line->LocalPosition().y);
    EXPECT_THAT(rows, testing::ElementsAre(460, 335, 210, 85));
}

} // namespace
} // namespace landlux
