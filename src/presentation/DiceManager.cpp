/*
 * Looks up the die's rigid body on first use and keeps the reference; while that is empty, each
 * call searches again.
 */
#include "presentation/DiceManager.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace landlux
{

RigidBody* DiceManager::GetDiceRigidbody()
{
    if (!_mDiceRigidbody)
        _mDiceRigidbody = Object().Get<RigidBody>();
    return _mDiceRigidbody;
}

} // namespace landlux
