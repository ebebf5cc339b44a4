/*
 * Decides whether a choice may still be acted on, and otherwise names the player at the offering
 * turn's seat, or nobody if none is found.
 */
#include "ui/dialogs/CurrentPlayer.h"

#include "ui/Texts.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{

bool StillServes(const Turn& offeredIn)
{
    const GameUnitManager& players = *GameUnitManager::Instance;
    if (players.IsCurrent(offeredIn))
        return true;
    const GameUnit* offeredTo = players.GetPlayerByActionIndex(offeredIn.seat);
    TipsUI::ShowFloatTips(Text("Turn_Over", {offeredTo ? offeredTo->PlayerName : std::string()}));
    return false;
}

} // namespace landlux
