/*
 * Works a scroll view with drags, clicks and the wheel, and checks where it comes to rest, what it
 * lets through to its buttons and what it draws. ShowList builds the view and fills it with clones
 * of a hidden entry, whose clicks are gathered in one list by index. Motion goes on after the hand
 * has let go, so the tests run a few seconds of frames before they read the offset.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/WidgetTest.h"

namespace landlux
{
namespace
{

const Vec2 MIDDLE(960, 540);
// Frames to hold still before letting go, so that the release carries no speed. A drag of 200 then
// ends at about 200, while one without a rest glides past 350.
constexpr int LONG_REST = 20;

class Scrolling : public WidgetTest
{
protected:
    /// Ten buttons of 200 behind a viewport of 500, so 1,500 to go.
    ScrollView& ShowList(const std::string& direction, const std::string& more = "", const std::string& view = "")
    {
        // Both strings are spliced into the JSON, so unless they are empty they must end with a
        // comma: `more` adds components to the view, `view` adds fields to its ScrollView. The
        // entry stands outside the view and is inactive, so it serves only as the pattern to
        // clone.
        Show(R"({ "name": "View", "RectTransform": { "size": 500 }, )" + more + R"( "ScrollView": { )" + view +
             R"( "barColor": "#00000000", "direction": ")" + direction +
             R"(" }, "children": [
                 { "name": "Viewport", "RectTransform": { "anchor": "stretch" }, "children": [
                   { "name": "Content", "RectTransform": { "anchor": "stretch", "fit": "both" },
                     "ListLayout": { "stretch": true, "direction": ")" +
             direction + R"(" } }] }] },
                 { "name": "Entry", "active": false, "RectTransform": { "size": 200 }, "Button": {}, "Image": {} })");
        for (int i = 0; i < 10; ++i)
        {
            SceneObject& entry = At("Entry").Clone(&At("View/Viewport/Content"));
            // The clone is as inactive as its pattern.
            entry.SetActive(true);
            entry.Require<Button>().onClick.AddListener(Unowned([this, i] { clicked.push_back(i); }));
        }
        return At<ScrollView>("View");
    }

    std::vector<int> clicked;
};

TEST_F(Scrolling, ADragOnAButtonMovesTheListWithTheFingerAndDoesNotClick)
{
    const ScrollView& view = ShowList("vertical");
    // At half the size, 100 pixels of the finger are 200 units of the canvas, which is the offset
    // expected below.
    Resize(960, 540);
    Drag(MIDDLE / 2.0F, {0, 100}, LONG_REST);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 200, 1);
    EXPECT_TRUE(clicked.empty());

    // Four pixels are too short a way to count as a drag, so the press stays a click. The middle
    // of the view is at 200 + 250 = 450, inside entry 2, which runs from 400 to 600.
    Drag(MIDDLE / 2.0F, {0, 4}, 0);
    EXPECT_EQ(clicked, std::vector{2});
}

TEST_F(Scrolling, AFlingGlidesOnAndStopsAtTheEnd)
{
    const ScrollView& view = ShowList("horizontal");
    Drag(MIDDLE, {-200, 0}, 0);
    RunSeconds(3);
    EXPECT_GT(view.Offset(), 350);
    EXPECT_FALSE(view.IsMoving());

    Drag(MIDDLE, {-900, 0}, 0);
    RunSeconds(3);
    EXPECT_EQ(view.NormalizedPosition(), Vec2(1, 1));
    EXPECT_NEAR(view.Content().WindowRect().max.x, PixelsOf("View").max.x, 0.01F);
}

TEST_F(Scrolling, WheelAndCodeMoveItAndShrinkingContentPullsItBack)
{
    ScrollView& view = ShowList("vertical");
    Send(Kind::Wheel, MIDDLE, -1);
    RunSeconds(2);
    EXPECT_LT(view.NormalizedPosition().y, 1);

    // A y of 1 is the top and 0 the bottom. The click lands 10 above the lower edge of the view,
    // on entry 9.
    view.SetNormalizedPosition({0, 0});
    Click(MIDDLE - Vec2(0, 240));
    // Three entries are left, 600 high, so the offset may be 100 at most. The view is pulled back
    // from 1500, and the same pixel now lies on entry 2.
    for (int i = 3; i < 10; ++i)
        view.Content().Object().Child(i).SetActive(false);
    Click(MIDDLE - Vec2(0, 240));
    EXPECT_EQ(clicked, (std::vector{9, 2}));
}

TEST_F(Scrolling, WhatIsClippedIsNeitherPressedNorDrawn)
{
    ShowList("vertical");
    // This point is 50 below the view but inside the rectangle of entry 2, which hangs out by 100.
    // Only the clipping keeps it from being hit.
    EXPECT_EQ(PointerInput::Get().HitTest(MIDDLE - Vec2(0, 300)), nullptr);

    const QuadList quads = Drawn();
    EXPECT_EQ(quads.quads.size(), 3U);
    EXPECT_EQ(quads.batches.at(0).style.clip, Vec4(710, 290, 1210, 790));
}

TEST_F(Scrolling, AListOfWholeItemsLeavesOutThoseThatAnEdgeCuts)
{
    ScrollView& view = ShowList("vertical", "", R"("wholeItems": true,)");
    EXPECT_EQ(Drawn().quads.size(), 2U) << "the third entry runs 100 past the bottom";

    // An offset of 100 shows 100 to 600: entry 0 is cut, while 1 and 2 fit whole.
    view.SetNormalizedPosition({0, 1 - (100.0F / 1500)});
    EXPECT_EQ(Drawn().quads.size(), 2U) << "the first entry is half above the top";
}

TEST_F(Scrolling, SnapsToEntriesWhileEnabled)
{
    const ScrollView& view = ShowList("horizontal", R"("ScrollSnap": {},)");
    // 330 lies nearer to the entry at 400 than to the one at 200.
    Drag(MIDDLE, {-330, 0}, LONG_REST);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 400, 0.1F);

    Send(Kind::Wheel, MIDDLE, 1);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 200, 0.1F);

    At<ScrollSnap>("View").SetEnabled(false);
    // From 200 the drag leads to 330, and with snapping off it stays there.
    Drag(MIDDLE, {-130, 0}, LONG_REST);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 330, 1);
}

TEST_F(Scrolling, ACarouselMovesOnByItselfAndComesRound)
{
    ScrollView& view = ShowList("horizontal", R"("ScrollSnap": { "autoAdvance": 3 },)");
    // Five seconds hold one advance after three seconds and the time to glide to the next entry.
    RunSeconds(5);
    EXPECT_NEAR(view.Offset(), 200, 0.1F);

    // There is no entry beyond the end, so the next advance goes back to the first.
    view.SetNormalizedPosition({1, 1});
    RunSeconds(5);
    EXPECT_EQ(view.Offset(), 0);
}

} // namespace
} // namespace landlux
