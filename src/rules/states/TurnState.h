#pragma once

#include "rules/GameUnitManager.h"
#include "rules/states/UnitStates.h"

namespace landlux
{

/// Where the states' own generators start, for every player alike: the seed 1 after one step.
constexpr std::uint32_t FIRST_GENERATOR_STATE = 270369;

/// Adds a frame to a wait of `seconds`, unless that is over. True in the one call that ends it.
inline bool WaitEnds(float& waited, bool& isOver, float deltaTime, float seconds)
{
    if (isOver)
        return false;
    waited += deltaTime;
    isOver = waited >= seconds;
    return isOver;
}

/// What a seat's states add to those of a plain piece: the player, and its place in the turn order.
template <typename PieceState>
class TurnState : public PieceState
{
public:
    TurnState(StateID id, GameUnit& unit) : PieceState(id, unit), _unit(unit) {}

protected:
    /// Seconds that an automatic player takes over buying, building or upgrading.
    static constexpr float DECISION_SECONDS = 0.3F;

    /// No turn goes on while a human raises money.
    static bool IsPlayHeld() { return GameUnitManager::Instance->MShortfalls.IsPending(); }
    static void EndTurn() { GameUnitManager::Instance->NextPlayerThrowDice(); }

    /// For a state whose turn may be ended from outside. The pointer alone would not tell: it stays where it is once
    /// there is a winner.
    void NoteTurn() { _turnsEnded = GameUnitManager::Instance->TurnsEnded(); }
    bool IsTurnOver() const { return _turnsEnded != GameUnitManager::Instance->TurnsEnded() || !_unit.HoldsTurn(); }

    /// Where a bankrupt player goes. One who had won before it was ruined, in its last turn, still wins.
    StateID LeaveTheGame() const
    {
        if (_unit.HoldsTurn())
            EndTurn();
        return GameUnitManager::Instance->IsWinner(_unit) ? StateID::UNIT_SID_IDLE : StateID::UNIT_SID_BROKEN;
    }

    /// The piece of a player whose game is over looks down the board.
    void Retire() const
    {
        _unit.SetVel(-WORLD_RIGHT);
        _unit.UpdateRotation(0);
        _unit.DespawnMoveEffect();
    }

    GameUnit& _unit;

private:
    int _turnsEnded = 0;
};

} // namespace landlux
