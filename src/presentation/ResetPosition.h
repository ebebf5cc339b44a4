#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace landlux
{

class BoxCollider;

/// Puts its object on the dice table once the board is there, and from then on keeps it inside the table's box.
class ResetPosition : public Behaviour
{
public:
    Vec3 ConstrainToMoveArea(Vec3 position) const;

    void Read(Fields& fields) override;
    void OnUpdate(float deltaTime) override;

    Vec3 pointPos{-6.14F, 1.089F, 0.003F};

private:
    void TakeMoveArea(SceneObject& dicePlatform);

    Ref<BoxCollider> _moveArea;
    Bounds bounds;
    bool _isFinished = false;
};

} // namespace landlux
