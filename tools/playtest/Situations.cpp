/*
 * Puts a running game into a developed state without playing up to it: seats on auto, plots owned
 * and built, cash uneven. Both functions need the game manager to exist already.
 */
#include "playtest/Situations.h"

#include "playtest/GameDriver.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"

#include <algorithm>

namespace landlux
{

void SwitchEveryoneToAuto()
{
    for (const auto& player : GameUnitManager::Instance->Players)
        player->IsAuto = GameUnitManager::IsPlayer(player.get());
}

void BuildUpTheBoard()
{
    constexpr int LEVELS = 5;
    const int seats = GameUnitManager::Instance->PlayerCount();
    const std::vector<BuildingInventorySlot>& types = SceneManager::Instance->MBuildingInventory->Container;
    for (const SceneInventorySlot& area : SceneManager::Instance->Areas())
    {
        if (!area.IsPlot())
            continue;
        // Type, level and owner are computed from the ID, not drawn. With five seats, plot 12 goes
        // to seat 4 (12 * 2 / 3 = 8, 8 % 5 = 3) at level 3, or lower if the type's highest level
        // is below that.
        const BuildingInventorySlot& type = types[static_cast<std::size_t>(area.ID) % types.size()];
        const int level = std::min(1 + area.ID % LEVELS, static_cast<int>(type.MaxLevel));
        GameDriver::Give(1 + area.ID * 2 / 3 % seats, area.ID, type.Tybe, level);
    }
    // Of five seats, the first gets 8,888,888 and the last 3,950,620.
    for (int seat = 1; seat <= seats; ++seat)
        GameDriver::SetMoney(seat, 8'888'888 - 1'234'567 * (seat - 1));
}

} // namespace landlux
