/*
 * Drives buttons, toggles and sliders with pointer events at canvas positions and records what
 * their listeners report. Each fixture builds its own small canvas and collects the reports in a
 * string or a list, so order and number are checked together. The button tests share one table of
 * things that can get in the way, applied once before a press and once in the middle of it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PressBlocker.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetTest.h"

namespace landlux
{
namespace
{

// The centre of a canvas of 1920 by 1080. Widgets without a position of their own are centred
// here.
const Vec2 MIDDLE(960, 540);

class Buttons : public WidgetTest
{
protected:
    /// A button in the middle of a panel, over a larger one.
    void ShowTwo()
    {
        // The tests call this again for each case, and a canvas left over would still take clicks.
        if (canvas)
            canvas->Destroy();
        // The veil comes last and so lies over the rest, but it does not block presses and must
        // let them through. The backdrop would stop them and stays inactive until a case turns it
        // on.
        Show(R"({ "name": "Behind", "RectTransform": { "size": 800 }, "Button": {} },
                { "name": "Panel", "children": [{ "name": "Front", "RectTransform": { "size": 100 }, "Button": {} }] },
                { "name": "Backdrop", "active": false, "Image": { "blocksPresses": true } },
                { "name": "Veil", "Image": {} })");
        RunFrames(1);
        clicks.clear();
        At<Button>("Behind").onClick.AddListener(Unowned([this] { clicks += "behind"; }));
        At<Button>("Panel/Front").onClick.AddListener(Unowned([this] { clicks += "front"; }));
    }

    struct Hindrance
    {
        const char* name;
        std::function<void()> apply;
        const char* clicked;
    };

    // The first three take the front button out of the way, so the click reaches the one behind.
    // The other three leave something in place that swallows it. The lambdas look up their objects
    // when they are called, so they act on the canvas shown last.
    const std::vector<Hindrance> hindrances{{"hidden", [this] { At("Panel").SetActive(false); }, "behind"},
                                            {"scaled away", [this] { At("Panel").SetLocalScale(0); }, "behind"},
                                            {"destroyed", [this] { At("Panel").Destroy(); }, "behind"},
                                            {"disabled", [this] { At<Button>("Panel/Front").SetEnabled(false); }, ""},
                                            {"blocked", [this] { PressBlocker::Set(At("Panel"), true); }, ""},
                                            {"covered", [this] { At("Backdrop").SetActive(true); }, ""}};
    std::string clicks;
};

TEST_F(Buttons, TheFrontmostLiveOneClicks)
{
    ShowTwo();
    EXPECT_EQ(PointerInput::Get().HitTest(MIDDLE), &At("Panel/Front"));
    // The larger button begins at (560, 140), so nothing that takes a press lies here.
    EXPECT_EQ(PointerInput::Get().HitTest({5, 5}), nullptr);
    PressBlocker::Set(At("Panel"), true);
    PressBlocker::Set(At("Panel"), false);
    Click(MIDDLE);
    EXPECT_EQ(clicks, "front");

    for (const Hindrance& hindrance : hindrances)
    {
        ShowTwo();
        hindrance.apply();
        RunFrames(1);
        Click(MIDDLE);
        EXPECT_EQ(clicks, hindrance.clicked) << hindrance.name;
    }
}

TEST_F(Buttons, NothingClicksWhenTheButtonIsLostDuringThePress)
{
    for (const Hindrance& hindrance : hindrances)
    {
        ShowTwo();
        Send(Kind::Down, MIDDLE);
        // Comes between press and release. Even if the button behind is now in front, it must not
        // click, because the press did not begin on it.
        hindrance.apply();
        RunFrames(1);
        Send(Kind::Up, MIDDLE);
        EXPECT_EQ(clicks, "") << hindrance.name;
    }
}

TEST_F(Buttons, APressMustEndWhereItBegan)
{
    ShowTwo();
    // Ends at x 1160, outside the front button, which spans 910 to 1010, but still over the one
    // behind.
    Drag(MIDDLE, {200, 0}, 0);
    Send(Kind::Down, MIDDLE);
    Send(Kind::Cancel, MIDDLE);
    Send(Kind::Up, MIDDLE);
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(At<Button>("Panel/Front").LooksPressed());

    // Ends at 1000, still inside, so a small slip of the pointer does not lose the click.
    Drag(MIDDLE, {40, 0}, 0);
    EXPECT_EQ(clicks, "front");
}

class Toggles : public WidgetTest
{
protected:
    /// Two copies of a hidden entry that is authored as on.
    void ShowGroup(const std::string& groupFields)
    {
        Show(R"({ "name": "Group", "ListLayout": {}, "ToggleGroup": {)" + groupFields + R"(}, "children": [
                  { "name": "Entry", "active": false, "RectTransform": { "size": 100 },
                    "Toggle": { "isOn": true, "mark": "Mark" }, "children": [{ "name": "Mark" }] }] })");
        for (const std::string name : {"A", "B"})
        {
            SceneObject& entry = At("Group/Entry").Clone(&At("Group"));
            entry.SetName(name);
            entry.SetActive(true);
            // Attached once the entry is active, so the change that settles the second entry as
            // off goes unrecorded. The name is captured by value because the loop variable is gone
            // when a click arrives.
            entry.Require<Toggle>().onValueChanged.AddListener(
                Unowned([this, name](bool on) { changes += name + (on ? "+" : "-"); }));
        }
    }

    std::string changes;
};

TEST_F(Toggles, AGroupKeepsExactlyOneOn)
{
    ShowGroup("");
    EXPECT_TRUE(At("Group/A/Mark").IsActive());
    EXPECT_FALSE(At("Group/B/Mark").IsActive());

    Click(CentreOf("Group/B"));
    // A second click on the entry that is on must not turn it off, and is not reported.
    Click(CentreOf("Group/B"));
    EXPECT_EQ(changes, "A-B+");
    EXPECT_TRUE(At("Group/B/Mark").IsActive());

    At<Toggle>("Group/A").SetEnabled(false);
    Click(CentreOf("Group/A"));
    EXPECT_EQ(changes, "A-B+");
    // A disabled toggle ignores the pointer but can still be set from code, and the group then
    // turns the other one off first.
    At<Toggle>("Group/A").SetOn(true);
    EXPECT_EQ(changes, "A-B+B-A+");
}

TEST_F(Toggles, AGroupMayAllowNone)
{
    ShowGroup(R"("allowNone": true)");
    Click(CentreOf("Group/A"));
    EXPECT_EQ(changes, "A-");
}

class Sliders : public WidgetTest
{
protected:
    /// The track runs from 760 to 1160, inside a button.
    Slider& ShowSlider(const std::string& fields)
    {
        // The fields follow a comma in the JSON, so they must not be empty.
        Show(R"({ "name": "Button", "Button": {}, "children": [
                  { "name": "Slider", "RectTransform": { "size": [400, 80] },
                    "Slider": { "fill": "Fill", "handle": "Handle", )" +
             fields + R"( }, "children": [
                    { "name": "Fill", "RectTransform": { "anchor": "stretch" } },
                    { "name": "Handle", "RectTransform": { "size": 40 } }] }] })");
        auto& slider = At<Slider>("Button/Slider");
        slider.onValueChanged.AddListener(Unowned([this](float value) { values.push_back(value); }));
        return slider;
    }

    std::vector<float> values;
};

TEST_F(Sliders, FollowThePointerInWholeSteps)
{
    ShowSlider(R"("min": 1, "max": 5, "wholeNumbers": true)");
    Click({870, 540});
    // The click is 110 of 400 along the track, which gives 1 + 0.275 * 4 = 2.1, rounded to 2. That
    // is a quarter of the range, so the fill ends at 860 and the handle is centred there.
    EXPECT_TRUE(Spans(PixelsOf("Button/Slider/Fill"), {760, 500, 860, 580}));
    EXPECT_TRUE(Spans(PixelsOf("Button/Slider/Handle"), {840, 520, 880, 560}));

    Drag({870, 540}, {800, 400}, 0);
    // The drag begins at the value already set, so 2 is reported once. A quick pointer may pass
    // over 3, and beyond the end of the track the value stays at 5.
    EXPECT_EQ(values, (std::vector<float>{2, 4, 5}));
}

TEST_F(Sliders, LoweringTheMaximumBringsTheValueDown)
{
    Slider& slider = ShowSlider(R"("max": 4, "value": 2)");
    // The value of 2 is still allowed, so nothing is reported, but it is now the maximum and the
    // handle moves to the right end.
    slider.SetMaxValue(2);
    EXPECT_NEAR(CentreOf("Button/Slider/Handle").x, 1160, 0.01F);
    // A maximum below the minimum of 0 leaves the value at the minimum, which is the single change
    // reported.
    slider.SetMaxValue(-1);
    EXPECT_NEAR(CentreOf("Button/Slider/Handle").x, 760, 0.01F);
    EXPECT_EQ(values, std::vector<float>{0});
}

TEST_F(Sliders, AnIndicatorLeavesThePressToItsButton)
{
    ShowSlider(R"("indicator": true)");
    int clicks = 0;
    At<Button>("Button").onClick.AddListener(Unowned([&] { ++clicks; }));
    Click(MIDDLE);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(values.empty());
}

} // namespace
} // namespace landlux
