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

/// The player whose turn it is: the current player, unless a shortfall has lent the pointer to a payer.
inline GameUnit& TurnHolder()
{
    const GameUnitManager& players = *GameUnitManager::Instance;
    return *players.GetPlayerByActionIndex(players.TurnSeat());
}

/// The turn in which a dialog offers a choice. The choice may be made only while that turn lasts.
inline Turn TurnNow()
{
    return GameUnitManager::Instance->CurrentTurn();
}

/// Whether a choice offered in `offeredIn` may still be acted on. When its turn is over, a float tip says that nothing
/// was done, and the caller does nothing.
bool StillServes(const Turn& offeredIn);

} // namespace landlux
