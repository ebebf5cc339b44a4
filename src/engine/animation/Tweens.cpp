/*
 * Starts tweens and advances them each frame. Each kind of tween comes down to `Value`, whose step
 * receives the eased progress. The list here owns the states, while callers get only weak handles,
 * so a tween lives until `Advance` drops it.
 */
#include "engine/animation/Tweens.h"

#include "engine/scene/SceneObject.h"

namespace landlux
{

namespace
{

float Eased(Ease ease, float t)
{
    // Halfway through, `OutQuad` is already at 0.5 * 1.5 = 0.75.
    return ease == Ease::OutQuad ? t * (2 - t) : t;
}

} // namespace

Tween Tweens::Value(float seconds, Callback<float> step)
{
    return Tween(_running.emplace_back(std::make_shared<Tween::State>(Tween::State{std::move(step), {}, seconds})));
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float seconds)
{
    const Vec3 from = object.LocalPosition();
    return Value(seconds, Bind(&object, [=, &object](float t) { object.SetLocalPosition(glm::mix(from, to, t)); }));
}

Tween Tweens::Scale(SceneObject& object, float to, float seconds)
{
    const Vec3 from = object.LocalScale();
    return Value(seconds, Bind(&object, [=, &object](float t) { object.SetLocalScale(glm::mix(from, Vec3(to), t)); }));
}

Tween Tweens::Tint(Color from, Color to, float seconds, const Callback<Color>& set)
{
    return Value(seconds, set.Through<float>([from, to](float t) { return Lerp(from, to, t); }));
}

void Tweens::Advance(float deltaTime)
{
    // By index: tweens started during the walk go to the end, and wait for the next frame.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i)
    {
        // A copy, because a callback may start a tween and so move the list's elements.
        const std::shared_ptr<Tween::State> state = _running[i];
        if (state->ended)
            continue;
        state->elapsed += deltaTime;
        // A duration of 0 ends here on the first advance, before the division below is reached.
        if (state->elapsed >= state->duration)
            Tween(state).Complete();
        else
            state->step(Eased(state->ease, state->elapsed / state->duration));
    }
    std::erase_if(_running, [](const auto& state) { return state->ended || !state->step; });
}

} // namespace landlux
