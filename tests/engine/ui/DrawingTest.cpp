/*
 * Shows widgets from JSON and checks the quads they would draw: edges, texture coordinates,
 * colours, number and order. Most tests change one property and draw again, so the quads must
 * follow the widget's present state. One test draws labels in the world instead of on the canvas,
 * and another compares the size of a glyph with its place in the texture.
 */
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetTest.h"

namespace landlux
{
namespace
{

using WidgetDrawing = WidgetTest;

TEST_F(WidgetDrawing, ImagesFitCoverAndFill)
{
    // Expected edges in canvas units, and the texture coordinate at corner 1, where both parts are
    // largest.
    struct Case
    {
        std::string fields;
        Vec4 edges;
        Vec2 lastUv;
    };
    // The rectangle spans 860 to 1060 by 490 to 590 and the sprite is square. Fit keeps a square
    // of 100 in the middle. Cover fills the width of 200 and shows the middle half of the height,
    // so v ends at 0.75. A fill of 0.25 cuts picture and rectangle alike to 50, and a fill of 7
    // counts as full.
    for (const Case& each : {Case{R"("aspect": "fit")", {910, 490, 1010, 590}, {1, 1}},
                             Case{R"("aspect": "cover")", {860, 490, 1060, 590}, {1, 0.75F}},
                             Case{R"("fill": 0.25)", {860, 490, 910, 590}, {0.25F, 1}},
                             Case{R"("fill": 7)", {860, 490, 1060, 590}, {1, 1}}})
    {
        Show(R"({ "RectTransform": { "size": [200, 100] }, "Image": { "sprite": "Textures/UI/Shapes/Round.png", )" +
             each.fields + "} }");
        const Quad quad = Drawn().quads.back();
        EXPECT_TRUE(Spans(BoundsOf({quad}), each.edges)) << each.fields;
        EXPECT_EQ(quad[1].uv, each.lastUv) << each.fields;
    }
}

TEST_F(WidgetDrawing, SlicedCornersKeepTheirSizeUpToHalfTheShorterSide)
{
    Show(R"({ "name": "Card", "RectTransform": { "anchor": "bottom-left", "size": [400, 200] },
              "Image": { "sprite": "Textures/UI/Shapes/Round.png", "corner": 30 } })");
    EXPECT_TRUE(Spans(BoundsOf({Drawn().quads.at(0)}), {0, 0, 30, 30}));

    At<RectTransform>("Card").SetSize({400, 20});
    // Half of the shorter side is 10, so corners of 30 shrink to that instead of overlapping.
    EXPECT_TRUE(Spans(BoundsOf({Drawn().quads.at(0)}), {0, 0, 10, 10}));
    EXPECT_TRUE(Spans(BoundsOf(Drawn().quads), {0, 0, 400, 20}));
}

TEST_F(WidgetDrawing, WhatNobodyWouldSeeAddsNoQuads)
{
    Show(R"({ "Image": { "color": "#FFFFFF00" } }, { "Image": { "aspect": "fit" } }, { "Image": { "fill": 0 } },
            { "scale": 0, "children": [{ "Image": {} }] }, { "position": [3000, 0], "Image": {} },
            { "Label": { "text": "Faded", "color": "#FFFFFF00" } }, { "Label": { "text": "  " } })");
    EXPECT_TRUE(Drawn().quads.empty());
}

TEST_F(WidgetDrawing, AButtonsLooksCoverItsChildrenAndLeaveTheirValuesAlone)
{
    Show(R"({ "name": "Button", "RectTransform": { "size": 100 }, "Button": {},
              "children": [{ "name": "Icon", "Image": {} }] })");
    Send(Kind::Down, CentreOf("Button"));
    // The press shrinks the whole button, and its icon is the one thing it draws here.
    EXPECT_LT(BoundsOf(Drawn().quads).Size().x, 99);
    Send(Kind::Up, CentreOf("Button"));
    EXPECT_NEAR(BoundsOf(Drawn().quads).Size().x, 100, 0.01F);

    At<Button>("Button").SetEnabled(false);
    EXPECT_LT(Drawn().quads.at(0)[0].color.r, 0.8F);
    // The dimmed look is added while drawing. If it were written into the image, the icon's own
    // colour would be lost when the button is enabled again.
    EXPECT_EQ(At<Image>("Button/Icon").GetColor(), Color());
}

TEST_F(WidgetDrawing, ALabelsAlphaFadesItsTaggedColoursAndSprites)
{
    // One sprite only, so index 1 in the text below finds nothing: it must draw no quad and give
    // one warning.
    assets.Write("UI/Icons.json", R"({ "type": "SpriteSet", "sprites": ["Textures/UI/Icons/Coin.png"] })");
    Show(R"({ "name": "Line", "Label": { "color": "#0000FF",
              "text": "a<#FF0000>b</color><sprite=\"Icons\" index=0><sprite=\"Icons\" index=1>" } })");
    At<Label>("Line").SetAlpha(0.5F);

    const int warningsBefore = WarningCount();
    std::vector<std::string> colours;
    for (const Quad& quad : Drawn().quads)
        colours.push_back(quad[0].color.ToHex());
    // Half alpha comes out as 80 in hex. The sprite stays white and does not take on the label's
    // blue.
    EXPECT_EQ(colours, (std::vector<std::string>{"0000FF80", "FF000080", "FFFFFF80"}));
    EXPECT_EQ(WarningCount(), warningsBefore + 1);
}

TEST_F(WidgetDrawing, TextAlignsAndShrinksIntoItsRectangle)
{
    Show(R"({ "name": "Sum", "RectTransform": { "size": [200, 200] },
              "Label": { "text": "$1,200,000,000", "size": 60, "minSize": 20 } })");
    const Rect shrunk = BoundsOf(Drawn().quads);
    // At size 60 the text is too wide for 200, so it shrinks until it nearly fills the width.
    EXPECT_NEAR(shrunk.Size().x, 190, 12);
    EXPECT_LT(shrunk.Size().y, 40);

    At<Label>("Sum").SetText("8");
    EXPECT_LT(glm::distance(BoundsOf(Drawn().quads).Centre(), CentreOf("Sum")), 3);
    At<Label>("Sum").SetAlignment(TextAlignment::Left);
    // The rectangle is 200 wide around 960, so its left edge is at 860. The tolerance covers the
    // blank margin beside the glyph.
    EXPECT_NEAR(BoundsOf(Drawn().quads).min.x, 860, 4);
}

TEST_F(WidgetDrawing, GlyphsMatchThePixelsAtRestAndATweenMakesNoNewOnes)
{
    Show(R"({ "name": "Word", "Label": { "text": "W", "size": 100 } })");
    // A window of another size and shape, so that canvas units and pixels differ.
    Resize(1024, 768);
    const Texture& atlas = *Drawn().batches.at(0).style.texture;
    const unsigned revision = atlas.Revision();
    for (const float scale : {0.1F, 0.3F, 0.6F, 0.75F})
    {
        At("Word").SetLocalScale(scale);
        Drawn();
    }
    // Has to come before the next draw. The loop gives each draw a new scale, as a tween does, and
    // the glyph already in the atlas must serve them all.
    EXPECT_EQ(atlas.Revision(), revision);

    const Quad quad = Drawn().quads.at(0);
    // The scale is still 0.75, so this draw has the same scale as the one before it and the label
    // counts as at rest. Its glyph must now cover exactly as many pixels as it has texels.
    const float texels = (quad[1].uv.x - quad[0].uv.x) * static_cast<float>(atlas.ReadPixels().width);
    EXPECT_NEAR(quad[1].position.x - quad[0].position.x, texels, 0.01F);
}

TEST_F(WidgetDrawing, LabelsOutsideTheCanvasStandInTheWorld)
{
    Show(R"({ "Label": { "text": "On the canvas" } })");
    Instantiate(R"({ "position": [5, 2, 7], "scale": 0.1, "Label": { "text": "H", "size": 10, "faceCamera": true } })");

    QuadList quads;
    DrawWorldLabels(quads, AngleAxis(90, WORLD_UP));
    // One quad for the H alone: the label on the canvas must not appear among those in the world.
    ASSERT_EQ(quads.quads.size(), 1U);
    const Quad& quad = quads.quads[0];
    EXPECT_LT(glm::distance((quad[0].position + quad[2].position) / 2.0F, Vec3(5, 2, 7)), 0.05F);
    // A size of 10 at a scale of 0.1 makes the text 1 high, and a capital takes about 0.7 of that.
    EXPECT_NEAR(quad[2].position.y - quad[0].position.y, 0.7F, 0.05F);
    // Turned by 90 degrees about the vertical, the reading direction runs towards negative z, so
    // the left corner has the greater z.
    EXPECT_GT(quad[0].position.z, quad[1].position.z + 0.4F);
}

TEST_F(WidgetDrawing, ParticlesComeOverLaterWidgetsAndAreNotClipped)
{
    Show(R"({ "RectTransform": { "size": 1 }, "ScrollView": {}, "children": [
              { "name": "Viewport", "RectTransform": { "size": 1 }, "children": [
                { "name": "Content", "RectTransform": { "size": 1 }, "children": [{ "ParticleSystem": {
                  "sprite": "Textures/UI/Shapes/Round.png", "glow": true, "playOnCreate": true, "count": 3 } }] }] }] },
            { "Image": {} })");
    RunFrames(3);
    // The last batch lies on top. It must be the particles, although the plain image comes later
    // in the canvas, and it must carry no clip from the tiny scroll view around them.
    const QuadStyle last = Drawn().batches.back().style;
    EXPECT_EQ(last.shading, QuadShading::Glow);
    EXPECT_FALSE(last.clip);
}

} // namespace
} // namespace landlux
