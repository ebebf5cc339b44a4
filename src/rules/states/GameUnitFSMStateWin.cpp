/*
 * Opens the winner's show and keeps it going. The constructor collects the launch points once,
 * from the PlayersPos of a run of areas, all raised to one height. Enter puts time back to normal
 * speed, retires the piece and sends up the opening firework; Update then launches another at a
 * random point whenever the wait is over.
 */
#include "rules/states/GameUnitFSMStateWin.h"

#include "engine/core/Clock.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/EffectManager.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"

namespace landlux
{
namespace
{

// The areas behind the podium.
constexpr int FIRST_FIREWORK_AREA = 13;
constexpr int LAST_FIREWORK_AREA = 17;
constexpr float FIREWORK_HEIGHT = 4.35F;

std::vector<Vec3> FireworkPoints()
{
    std::vector<Vec3> points;
    for (int index = FIRST_FIREWORK_AREA; index <= LAST_FIREWORK_AREA; ++index)
    {
        for (const Vec3& point : SceneManager::Instance->Areas().at(index).PlayersPos)
            points.emplace_back(point.x, FIREWORK_HEIGHT, point.z);
    }
    return points;
}

} // namespace

GameUnitFSMStateWin::GameUnitFSMStateWin(StateID id, GameUnit& unit)
    : TurnState(id, unit), FramePosContainer(FireworkPoints())
{
}

void GameUnitFSMStateWin::Enter()
{
    Clock::Get().SetTimeScale(1);
    _unit.SetWinner();
    Retire();
    PlayFrame(FramePosContainer.at(_framePosIndex++));
    UIManager::Instance->HideMainUI(true);
}

void GameUnitFSMStateWin::Update(float deltaTime)
{
    // The wait starts out full, so the first update launches a second firework right behind the
    // one from Enter.
    _delayPlayFrame += deltaTime;
    if (_delayPlayFrame < FIREWORK_SECONDS)
        return;
    const int count = static_cast<int>(FramePosContainer.size());
    PlayFrame(FramePosContainer[GlobalEventManager::Instance->GetRandIntNum(0, count, false)]);
    _delayPlayFrame = 0;
}

void GameUnitFSMStateWin::PlayFrame(Vec3 position)
{
    EffectManager::Instance->PlayWorldEffect("CFX_Firework_Trails_Gravity", {.position = position});
}

} // namespace landlux
