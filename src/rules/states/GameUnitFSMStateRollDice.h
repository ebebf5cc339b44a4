#pragma once

#include "foundation/Xorshift.h"
#include "rules/states/TurnState.h"

namespace landlux
{

class RigidBody;

/// Spins the die, waits until it lies still and reads it.
class GameUnitFSMStateRollDice : public TurnState<UnitFSMStateRollDice>
{
public:
    using TurnState::TurnState;

    /// The face on top, or 0 for a die that leans by more than about 8 degrees.
    static int FaceOf(const SceneObject& die);

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exist() override;

    /// Turns the die halfway toward showing that face.
    static void ResetDiceForward(int diceNum);

private:
    /// One torque impulse.
    void StartRoll();

    /// False for a cocked die, which earns another throw at double steps.
    bool CheckDiceNumber();

    Ref<RigidBody> _rigidbody;

    /// Seconds since the roll began.
    float _startTime = 0;
    bool isPlaySound = false;

    /// The die has had its first impulse.
    bool _startRollDice = false;
    Xorshift _random{FIRST_GENERATOR_STATE};

    /// The strongest torque about each axis, either way.
    Vec3 _randomRange{500};
};

} // namespace landlux
