/*
 * Checks where boxes end up in window pixels once a canvas written as JSON has been laid out. The
 * tests show a template through WidgetTest, and some then change the window, the spacing, the text
 * or the order of siblings. No frame is run between such a change and the next measurement, so
 * asking for a rectangle has to give the layout as it stands now. Heights count upwards from the
 * lower edge of the window.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetTest.h"

namespace landlux
{
namespace
{

using WidgetLayout = WidgetTest;

TEST_F(WidgetLayout, CanvasGrowsOneWayAndKeepsCornersInTheWindow)
{
    Show(R"({ "name": "Corner", "position": [-20, -20], "RectTransform": { "anchor": "top-right", "size": 100 } })");

    Resize(2400, 1080);
    EXPECT_EQ(Canvas::Size(), Vec2(2400, 1080));
    EXPECT_TRUE(Spans(PixelsOf("Corner"), {2280, 960, 2380, 1060}));

    // Against 1920 by 1080 this window allows a scale of 0.5 across and 0.67 up. The smaller one
    // holds, so the canvas stays 1920 wide and becomes 720 / 0.5 = 1440 high. The right edge of
    // the corner is then (1920 - 20) * 0.5 = 950.
    Resize(960, 720);
    EXPECT_EQ(Canvas::Size(), Vec2(1920, 1440));
    EXPECT_TRUE(Spans(PixelsOf("Corner"), {900, 660, 950, 710}));
}

TEST_F(WidgetLayout, AnchorsPlaceAndStretch)
{
    // Margins read left, top, right, bottom: [1, 2, 3, 4] puts the right edge at 1920 - 3 and the
    // top at 1080 - 2. A box stretched along one axis takes them along that axis alone, so a
    // margin of 10 still leaves its top at 1080.
    const std::vector<std::pair<std::string, Vec4>> cases{
        {R"("size": [200, 100])", {860, 490, 1060, 590}},
        {R"("anchor": "bottom", "size": [200, 100])", {860, 0, 1060, 100}},
        {R"("anchor": "left", "pivot": [0.5, 1], "size": [200, 100])", {-100, 440, 100, 540}},
        {R"("anchor": "stretch", "margins": [1, 2, 3, 4])", {1, 4, 1917, 1078}},
        {R"("anchor": "top-stretch", "size": 50, "margins": 10)", {10, 1030, 1910, 1080}},
        {R"("anchor": "right-stretch", "size": 50)", {1870, 0, 1920, 1080}},
        {R"("anchorMin": [0.25, 0], "anchorMax": [0.5, 0.5])", {480, 0, 960, 540}}};
    for (const auto& [fields, edges] : cases)
    {
        Show(R"({ "name": "Plain", "children": [{ "name": "Box", "RectTransform": {)" + fields + "} }] }");
        EXPECT_TRUE(Spans(PixelsOf("Plain/Box"), edges)) << fields;
    }
}

TEST_F(WidgetLayout, MeasuresInsideAScreenThatHasNotGrownYet)
{
    // A scale of 0 would flatten any measurement taken through the window. Measured in the
    // screen's own space the box keeps its size: 50 * 2 = 100 wide around x = 100, so 50 to 150.
    Show(R"({ "name": "Screen", "scale": 0, "active": false, "children": [
              { "name": "Box", "position": [100, 0], "scale": 2, "RectTransform": { "size": 50 } }] })");
    EXPECT_TRUE(Spans(At<RectTransform>("Screen/Box").RectIn(At("Screen")), {50, -50, 150, 50}));
}

TEST_F(WidgetLayout, GridPlacesShownChildrenAndLeavesTheirPositionsAsOffsets)
{
    // Three columns fit exactly: 10 + 3 * 100 + 2 * 10 + 10 = 340. Hidden, Spark and Badge take no
    // cell, which leaves four children in two rows and a height of 130. D is alone in its row and
    // is centred there, from 120 to 220.
    Show(R"({ "name": "Grid", "RectTransform": { "anchor": "top-left", "size": [340, 0], "fit": "height" },
              "GridLayout": { "cell": [100, 50], "spacing": 10, "padding": 10, "align": "top" }, "children": [
              { "name": "Hidden", "active": false, "RectTransform": {} },
              { "name": "Spark" },
              { "name": "Badge", "RectTransform": { "ignoreLayout": true } },
              { "name": "A", "RectTransform": {} }, { "name": "B", "position": [0, 5], "RectTransform": {} },
              { "name": "C", "RectTransform": {} }, { "name": "D", "RectTransform": {} }] })");
    EXPECT_TRUE(Spans(PixelsOf("Grid"), {0, 950, 340, 1080}));
    EXPECT_TRUE(Spans(PixelsOf("Grid/A"), {10, 1020, 110, 1070}));
    EXPECT_TRUE(Spans(PixelsOf("Grid/B"), {120, 1025, 220, 1075}));
    EXPECT_TRUE(Spans(PixelsOf("Grid/D"), {120, 960, 220, 1010}));
    EXPECT_EQ(At("Grid/B").LocalPosition(), Vec3(0, 5, 0));

    // The wider gap leaves room for two columns, 2 * 100 + 120 + 20 = 340, so D moves to the
    // second column of the second row.
    At<GridLayout>("Grid").SetSpacing({120, 0});
    EXPECT_TRUE(Spans(PixelsOf("Grid/D"), {230, 970, 330, 1020}));
}

TEST_F(WidgetLayout, GridKeepsToItsCountOfRowsOrColumns)
{
    for (const auto& [constraint, size] : {std::pair{"rows", Vec2(300, 200)}, {"columns", Vec2(200, 300)}})
    {
        Show(R"({ "name": "Grid", "RectTransform": { "fit": "both" }, "GridLayout": { "count": 2, "constraint": ")" +
             std::string(constraint) + R"(" }, "children": [{ "name": "Cell", "RectTransform": {} }] })");
        // Four clones and the first cell make five, so a count of two needs three in the other
        // direction.
        for (int i = 0; i < 4; ++i)
            At("Grid/Cell").Clone(&At("Grid"));
        EXPECT_EQ(At<RectTransform>("Grid").Size(), size) << constraint;
    }
}

TEST_F(WidgetLayout, ListMakesRoomForTextThatWraps)
{
    Show(R"({ "name": "List", "RectTransform": { "anchor": "top-left", "size": [200, 0], "fit": "height" },
              "ListLayout": { "spacing": 10, "stretch": true }, "children": [
              { "name": "Line", "RectTransform": { "fit": "height" }, "Label": { "text": "Rent", "size": 40 } },
              { "name": "Box", "RectTransform": { "size": 30 } }] })");
    EXPECT_TRUE(Spans(PixelsOf("List/Box"), {0, 990, 200, 1020}));

    // The text now takes two lines of 50 instead of one, which pushes the box down by 50 and makes
    // the list 100 + 10 + 30 = 140 high.
    At<Label>("List/Line").SetText("Rent from Lisbon");
    EXPECT_TRUE(Spans(PixelsOf("List/Box"), {0, 940, 200, 970}));
    EXPECT_TRUE(Spans(PixelsOf("List"), {0, 940, 200, 1080}));

    At("List/Box").SetAsFirstSibling();
    EXPECT_TRUE(Spans(PixelsOf("List/Line"), {0, 940, 200, 1040}));
}

} // namespace
} // namespace landlux
