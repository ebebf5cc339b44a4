#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <vector>

namespace landlux
{

class SceneObject;

/// Changes values over seconds of scaled time, active object or not. A tween starts from the value at the call, and is
/// dropped without its completion when its object, or the owner of its setter, is gone.
class Tweens : public Service<Tweens>
{
public:
    /// Calls `step` every frame with the eased progress, 1 in the last.
    Tween Value(float seconds, Callback<float> step);
    Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    Tween Scale(SceneObject& object, float to, float seconds);
    Tween Tint(Color from, Color to, float seconds, const Callback<Color>& set);

    int Count() const { return static_cast<int>(_running.size()); }
    void Advance(float deltaTime);

private:
    std::vector<std::shared_ptr<Tween::State>> _running;
};

} // namespace landlux
