#include "presentation/ResetPosition.h"

#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "rules/board/SceneManager.h"

namespace landlux
{

Vec3 ResetPosition::ConstrainToMoveArea(Vec3 position) const
{
    return _moveArea ? glm::clamp(position, bounds.min, bounds.max) : position;
}

void ResetPosition::Read(Fields& fields)
{
    fields.Read("pointPos", pointPos);
}

void ResetPosition::OnUpdate(float /*deltaTime*/)
{
    if (!_isFinished)
    {
        if (SceneManager::Instance)
            TakeMoveArea(*SceneManager::Instance->DicePlatform);
        return;
    }

    // Placing a body wakes it, so one that is inside is left alone.
    const Vec3 position = Object().Position();
    if (const Vec3 inside = ConstrainToMoveArea(position); inside != position)
        Object().SetPosition(inside);
}

void ResetPosition::TakeMoveArea(SceneObject& dicePlatform)
{
    _moveArea = dicePlatform.Require<BoxCollider>();
    bounds = _moveArea->WorldBounds();

    // The box only marks the space above the table; left solid, it would throw the die out.
    _moveArea->SetEnabled(false);
    Object().SetLocalPosition(pointPos);
    _isFinished = true;
}

} // namespace landlux
