#pragma once

#include "rules/states/TurnState.h"

namespace landlux
{

/// Hops the piece along its throw, and settles what happens on the way and where it lands.
class GameUnitFSMStateMove : public TurnState<UnitFSMStateMove>
{
public:
    using TurnState::TurnState;

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;

    /// The landing. It comes after the hand-over, so its lines follow the next player's in the log.
    void Exist() override;

private:
    struct Hop
    {
        SceneInventorySlot* slot = nullptr;
        Vec3 currPos{0};
        Vec3 targetPos{0};
    };

    void DealCard();
    bool IsWaiting() const;

    void BeginHop(float deltaTime);
    void CountHop();
    void LeaveArea();
    void EnterArea(SceneInventorySlot& area);
    void OnHopStep(const Hop& hop, float progress);
    void OnHopCompleted(const Hop& hop);
    void TriggerCardEvent();

    /// What the landing settles for a player still in the game.
    void Land(bool isCocked);
    void MarkLandingPlace();
    void OnStopFlagSpawned(SceneObject& flag);
    void SwitchFateGate() const;
    void SettleLanding();

    /// Seconds since the move began: the camera is given time to reach the piece.
    float _cinemaAimTime = 0;

    /// A step has been taken, and its hop is still in the air.
    bool _stepCompleted = false;

    /// A stop buff or bankruptcy has ended this move early.
    bool _isStopPlace = false;
};

} // namespace landlux
