#pragma once

namespace landlux
{

class GameUnit;
class SceneInventorySlot;

/// The rent before stages, buffs, periods and neighbours have had their say.
int BaseRent(const SceneInventorySlot& area);

/// The player pays the rent of the area that it is on, unless that has no owner who is still in the game.
void PayAreaConsume(GameUnit& payer);

} // namespace landlux
