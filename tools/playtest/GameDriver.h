#pragma once

#include "engine/Engine.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <string_view>

namespace landlux
{

class GameUnit;
class SceneInventorySlot;
class SceneObject;
enum class BuildingType;
enum class StateID : int;

/// What a reader sees of a rich text: no tags and no sprites.
std::string WithoutTags(std::string_view richText);

/// Launches the real game and plays it as a person would, by pressing where its widgets are drawn. Whatever can't be
/// done throws `std::runtime_error` with the reason. A widget's path starts at the canvas:
/// "MainUI/LeftFunction/BagBtn".
class GameDriver
{
public:
    static constexpr float FRAME_SECONDS = 1.0F / 30;

    /// The game's classes are added to `settings` here.
    explicit GameDriver(EngineSettings settings = {.seed = 1});

    Engine& GetEngine() { return _engine; }

    /// Puts another way to run a frame, say with a window or with checks, in the place of the bare `Engine::Frame`.
    void SetFrameRunner(std::function<void()> runFrame) { _runFrame = std::move(runFrame); }

    void RunFrames(int count);

    /// Unscaled seconds.
    void RunSeconds(float seconds);
    void RunUntil(const std::function<bool()>& isDone, std::string_view what, float secondsAtMost = 120);

    /// From launch to the setup screen, with the loading screen gone and the health notice still up.
    void ReachSetup();

    /// From launch or the setup screen up to the press of the start button.
    void PressStart(int humans, int npcs);

    /// `PressStart`, then on until the first banner has gone and seat 1 waits for its throw.
    void StartGame(int humans, int npcs);

    SceneObject& Widget(std::string_view path) const;

    /// A label's text without its tags.
    std::string Text(std::string_view path) const;

    /// Whether a press on the widget's centre would reach it.
    bool CanPress(std::string_view path) const;

    /// Scrolls the widget into view if need be and taps its centre; throws when something else would get the press.
    void Press(std::string_view path);

    /// Drags a slider's handle to a fraction of its length.
    void Slide(std::string_view path, float fraction);

    /// Down in one frame and up in the next, at a point in window pixels, whatever is there.
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    static Vec2 CentreOf(const SceneObject& widget);
    Vec2 CentreOf(std::string_view path) const { return CentreOf(Widget(path)); }

    /// Whether the screen stands on the canvas, closing or not.
    bool IsShown(std::string_view screen) const;

    /// Runs until the screen is there and has grown in.
    void AwaitScreen(std::string_view screen);
    void AwaitClosed(std::string_view screen);

    /// Seats count from 1, areas from 0.
    static GameUnit& Player(int seat);
    static SceneInventorySlot& Area(int index);
    void AwaitState(int seat, StateID state);

    /// Waits for the current player's throw, presses the dice button for a human, and lays the die with `face` up as
    /// the roll ends (0: on an edge). Returns in the frame in which the roll state is left.
    void Roll(int face);

    /// The first half of `Roll`: returns in the frame in which the roll state begins.
    void Throw();

    /// The second half of `Roll`.
    void EndRoll(int face);

    /// Short cuts to a situation, which write no log line and touch no ledger.
    static void Place(int seat, int area);
    static void SetMoney(int seat, int money);
    static void Give(int seat, int area);
    static void Give(int seat, int area, BuildingType type, int level);

private:
    void ScrollIntoView(SceneObject& widget);

    Engine _engine;
    std::function<void()> _runFrame;
};

} // namespace landlux
