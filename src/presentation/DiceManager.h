#pragma once

#include "engine/scene/Component.h"

namespace landlux
{

class RigidBody;

/// On the die: how the rules reach its body.
class DiceManager : public Component
{
public:
    static inline Ref<DiceManager> Instance;

    /// Null for a die without one.
    RigidBody* GetDiceRigidbody();

    void OnCreate() override { Instance = this; }

private:
    Ref<RigidBody> _mDiceRigidbody;
};

} // namespace landlux
