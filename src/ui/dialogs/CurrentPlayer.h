#pragma once

#include "rules/GameUnitManager.h"

#include <cassert>

namespace landlux
{

/// The player for whom the dialogs act, whoever touches the screen.
inline GameUnit& CurrentPlayer()
{
    GameUnit* player = GameUnitManager::Instance->GetCurrPlayer();
    assert(player && "start a game before opening a dialog");
    return *player;
}

} // namespace landlux
