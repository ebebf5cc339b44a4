/*
 * Plays the game through its own input: it finds a widget on the canvas, pushes pointer events at
 * its pixels and runs frames until the game has reacted. All waiting ends in `_runFrame`, so a
 * runner set from outside gets every frame that the driver runs. Game state is read through the
 * managers' instances, which must exist by then. The short cuts at the end write that state
 * directly and run no frames.
 */
#include "playtest/GameDriver.h"

#include "engine/assets/AssetLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "foundation/GameTypes.h"
#include "foundation/ResourcePath.h"
#include "presentation/DiceManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/UINameEnum.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/StageUI.h"

#include <cmath>
#include <stdexcept>

namespace landlux
{

namespace
{

/// A little longer than a screen or a panel takes to grow in.
constexpr float SETTLE_SECONDS = 0.4F;

EngineSettings WithGameTypes(EngineSettings settings)
{
    // Replaces any registration that the caller has put into the settings.
    settings.registerTypes = RegisterGameTypes;
    return settings;
}

void Point(PointerEvent::Kind kind, Vec2 pixel)
{
    PointerInput::Get().Push({kind, pixel});
}

Rect WindowRectOf(const SceneObject& widget)
{
    const auto* rect = widget.Get<RectTransform>();
    if (!rect)
        throw std::runtime_error(widget.Path() + " is no widget");
    return rect->WindowRect();
}

/// The die's attitude with that face on top; for 0, on an edge.
Quat Showing(int face)
{
    // The axis of the die that points out of each face, which is then turned to point up. Face 2
    // lies on the die's underside, so showing it turns the die upside down. Entry 0 points between
    // the axes of faces 1 and 5.
    const std::array tops{Vec3(1, 1, 0), WORLD_RIGHT, -WORLD_UP, WORLD_FORWARD, -WORLD_FORWARD, WORLD_UP, -WORLD_RIGHT};
    return FromToRotation(tops.at(static_cast<std::size_t>(face)), WORLD_UP);
}

} // namespace

std::string WithoutTags(std::string_view richText)
{
    std::string text;
    while (!richText.empty())
    {
        // A bracket that is never closed counts as text: "<b>5</b> < 6" becomes "5 < 6".
        const std::size_t tagEnd = richText.starts_with('<') ? richText.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos)
            text += richText.front();
        richText.remove_prefix(tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
    }
    return text;
}

GameDriver::GameDriver(EngineSettings settings)
    : _engine(WithGameTypes(std::move(settings))), _runFrame([this] { _engine.Frame(FRAME_SECONDS); })
{
    _engine.LoadScene(START_SCENE);
}

void GameDriver::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        _runFrame();
}

void GameDriver::RunSeconds(float seconds)
{
    // Rounded to whole frames: 0.4 seconds are 12 frames, and 0.01 seconds are none.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

void GameDriver::RunUntil(const std::function<bool()>& isDone, std::string_view what, float secondsAtMost)
{
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // default of 120 seconds allows 3600 frames, and the condition is tested once more after the
    // last.
    for (long framesLeft = std::lround(secondsAtMost / FRAME_SECONDS); !isDone(); --framesLeft)
    {
        if (framesLeft == 0)
            throw std::runtime_error("waited in vain for " + std::string(what));
        _runFrame();
    }
}

void GameDriver::ReachSetup()
{
    AwaitScreen(UINameEnum::GameInitSettingUI);
    AwaitClosed(UINameEnum::LoadingUI);
}

void GameDriver::PressStart(int humans, int npcs)
{
    ReachSetup();
    // The notice may have been dismissed already when the setup screen is used again, so it is
    // pressed only if it can be.
    if (CanPress("GameInitSettingUI/HealthTips/BackBtn"))
    {
        Press("GameInitSettingUI/HealthTips/BackBtn");
        RunSeconds(SETTLE_SECONDS);
    }
    Widget("GameInitSettingUI/PlayersSlider").Require<Slider>().SetValue(static_cast<float>(humans));
    Widget("GameInitSettingUI/NPCSlider").Require<Slider>().SetValue(static_cast<float>(npcs));
    Press("GameInitSettingUI/MultiPlayerBtn");
}

void GameDriver::StartGame(int humans, int npcs)
{
    PressStart(humans, npcs);
    // Waiting only for the banner to close would succeed at once if it had not appeared yet.
    AwaitScreen(UINameEnum::StageUI);
    AwaitClosed(UINameEnum::StageUI);
    AwaitState(1, StateID::UNIT_SID_THROW_DICE);
}

SceneObject& GameDriver::Widget(std::string_view path) const
{
    return Scene::Get().Root().Require("UICanvas").Require(path);
}

std::string GameDriver::Text(std::string_view path) const
{
    return WithoutTags(Widget(path).Require<Label>().Text());
}

bool GameDriver::CanPress(std::string_view path) const
{
    // The path "." stands for the canvas itself. A widget that is not there gives false here,
    // where `Press` fails.
    const SceneObject* widget = Widget(".").Find(path);
    // The hit must be the widget itself; a child that takes the press in its place makes this
    // false.
    return widget && PointerInput::Get().HitTest(CentreOf(*widget)) == widget;
}

void GameDriver::Press(std::string_view path)
{
    SceneObject& widget = Widget(path);
    if (!CanPress(path))
        ScrollIntoView(widget);

    // Tested again because scrolling can't help against a dialog that lies on top. The centre is
    // also worked out anew, since the widget may have moved.
    const SceneObject* hit = PointerInput::Get().HitTest(CentreOf(widget));
    if (hit != &widget)
        throw std::runtime_error("a press on " + widget.Path() + " reaches " + (hit ? hit->Path() : "nothing"));
    Tap(CentreOf(widget));
}

void GameDriver::ScrollIntoView(SceneObject& widget)
{
    SceneObject* above = widget.Parent();
    while (above && !above->Get<ScrollView>())
        above = above->Parent();
    // Outside a list there is nothing to scroll, and `Press` goes on to report what is in the way.
    if (!above)
        return;

    auto& view = above->Require<ScrollView>();
    // Both centres are measured in the space of the scroll view, so their difference is the way
    // that the list has to go. For a vertical list the sign is turned: a `beyond.y` of -120 raises
    // the offset by 120.
    const Vec2 beyond =
        widget.Require<RectTransform>().RectIn(*above).Centre() - view.Viewport().RectIn(*above).Centre();
    view.GlideTo(view.Offset() + (view.GetDirection() == Direction::Horizontal ? beyond.x : -beyond.y));
    // A tap aimed while the list still glides could miss the widget.
    RunUntil([&] { return !view.IsMoving(); }, "the list to stop");
}

void GameDriver::Slide(std::string_view path, float fraction)
{
    const Rect track = WindowRectOf(Widget(path));
    // The drag starts at the centre of the slider's rectangle, wherever its value stands; a
    // fraction of 0.25 ends it a quarter of the way along.
    Drag(track.Centre(), track.At({fraction, 0.5F}));
}

void GameDriver::Tap(Vec2 pixel)
{
    Point(PointerEvent::Kind::Down, pixel);
    RunFrames(1);
    Point(PointerEvent::Kind::Up, pixel);
    // Lets the game handle the release before the caller looks at the result.
    RunFrames(1);
}

void GameDriver::Drag(Vec2 from, Vec2 to)
{
    constexpr int STEPS = 4;
    Point(PointerEvent::Kind::Down, from);
    // From 0 to 100 the pointer moves to 25, 50, 75 and 100, a frame apart. The last move and the
    // release fall into the same frame.
    for (int step = 1; step <= STEPS; ++step)
    {
        RunFrames(1);
        Point(PointerEvent::Kind::Move, glm::mix(from, to, static_cast<float>(step) / STEPS));
    }
    Point(PointerEvent::Kind::Up, to);
    RunFrames(1);
}

Vec2 GameDriver::CentreOf(const SceneObject& widget)
{
    return WindowRectOf(widget).Centre();
}

bool GameDriver::IsShown(std::string_view screen) const
{
    return Widget(".").Find(screen) != nullptr;
}

void GameDriver::AwaitScreen(std::string_view screen)
{
    // Early in the launch there may be no manager yet, hence the test of `Instance`.
    RunUntil([&] { return UIManager::Instance && UIManager::Instance->IsOpen(screen); }, screen);
    RunSeconds(SETTLE_SECONDS);
}

void GameDriver::AwaitClosed(std::string_view screen)
{
    RunUntil([&] { return !IsShown(screen); }, std::string(screen) + " to close");
}

GameUnit& GameDriver::Player(int seat)
{
    // Seat 0 wraps round to a huge index, so `at` throws for it as for a seat too high.
    return *GameUnitManager::Instance->Players.at(static_cast<std::size_t>(seat - 1));
}

SceneInventorySlot& GameDriver::Area(int index)
{
    return SceneManager::Instance->Areas().at(static_cast<std::size_t>(index));
}

void GameDriver::AwaitState(int seat, StateID state)
{
    RunUntil([&] { return Player(seat).GetCurrStateID() == state; },
             "seat " + std::to_string(seat) + " to enter state " + std::to_string(static_cast<int>(state)));
}

void GameDriver::Roll(int face)
{
    Throw();
    EndRoll(face);
}

void GameDriver::Throw()
{
    // Asked anew in every frame, because the turn may pass to another player during the wait.
    const auto current = [] { return GameUnitManager::Instance->GetCurrPlayer(); };
    RunUntil([&] { return current()->GetCurrStateID() == StateID::UNIT_SID_THROW_DICE; }, "a throw");
    const GameUnit& player = *current();
    // Automatic players and NPCs throw by themselves; only the others need the button.
    if (!player.IsAutoOrNPC())
        Press("MainUI/LeftFunction/DiceBtn");
    AwaitState(player.ActionIndex, StateID::UNIT_SID_ROLL_DICE);
}

void GameDriver::EndRoll(int face)
{
    const GameUnit& player = *GameUnitManager::Instance->GetCurrPlayer();
    if (player.GetCurrStateID() != StateID::UNIT_SID_ROLL_DICE)
        throw std::runtime_error("no die is rolling");

    // Without its collider the die is out of the simulation, and lies as it is put.
    SceneObject& die = DiceManager::Instance->Object();
    die.Require<BoxCollider>().SetEnabled(false);
    die.SetRotation(Showing(face));
    RunUntil([&] { return player.GetCurrStateID() != StateID::UNIT_SID_ROLL_DICE; }, "the roll to end");
    // The next roll is simulated again, and needs the collider.
    die.Require<BoxCollider>().SetEnabled(true);
}

void GameDriver::Place(int seat, int area)
{
    GameUnit& player = Player(seat);
    // The area, its index, the position and the path all say where the player is, and have to be
    // changed together.
    player.LastArea = &Area(area);
    player.m_kCurrAreaIndex = area;
    player.SetPos(SceneManager::Instance->GetPlayerPos(area, seat));
    player.pathList = {player.GetPos()};
}

void GameDriver::SetMoney(int seat, int money)
{
    Player(seat).CurrMoney = money;
    // Needs the main screen, so the money can be set only once that is up.
    MainUI::Instance->UpdatePlayerMoney(Player(seat), 0);
}

void GameDriver::Give(int seat, int area)
{
    SceneInventorySlot& plot = Area(area);
    plot.UnderPlayer = Player(seat);
    plot.MAreaStatus = AreaStatus::Sold;
    plot.BuildingPlatformIns->SetActive(true);
    plot.ResetAreaAndBuildingAreaMat(Player(seat).GetPlayerMaterial());
}

void GameDriver::Give(int seat, int area, BuildingType type, int level)
{
    SceneInventorySlot& plot = Area(area);
    // The old building goes before the type and level that describe it are overwritten.
    plot.HideBuilding();
    Give(seat, area);
    plot.MBuildingSlot.MBuildingType = type;
    plot.MBuildingSlot.LevelType = static_cast<BuildingLevelType>(level);
    // Level 0 is land that is owned but not built on.
    if (level == 0)
        return;

    plot.ResetBuildingConsume(level);
    const BuildingInventorySlot& entry = *SceneManager::Instance->MBuildingInventory->GetBuildingInventorySlot(type);
    // Loaded on the spot, so the building is raised before this returns, without a frame being
    // run.
    plot.RaiseBuilding(AssetLoader::Get().LoadNow(ResourcePath::Building_Path.With(entry.PrefabName)), entry, nullptr);
}

} // namespace landlux
