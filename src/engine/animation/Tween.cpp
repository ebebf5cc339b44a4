/*
 * Handles hold a weak link to a state that `Tweens` owns, so calls on an empty handle or a dropped
 * tween do nothing.
 */
#include "engine/animation/Tween.h"

namespace landlux
{

Tween Tween::SetEase(Ease ease) const
{
    if (const auto state = _state.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::OnComplete(Callback<> completed) const
{
    if (const auto state = _state.lock())
        state->completed = std::move(completed);
    return *this;
}

bool Tween::IsRunning() const
{
    const auto state = _state.lock();
    return state && !state->ended && state->step;
}

void Tween::Kill() const
{
    if (const auto state = _state.lock())
        state->ended = true;
}

void Tween::Complete() const
{
    if (!IsRunning())
        return;
    const auto state = _state.lock();
    // Marked first, so that a callback which calls `Complete` again finds the tween no longer
    // running.
    state->ended = true;
    state->step(1);
    state->completed();
}

} // namespace landlux
