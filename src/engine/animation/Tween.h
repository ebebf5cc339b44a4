#pragma once

#include "engine/core/Callback.h"

namespace landlux
{

enum class Ease
{
    Linear,
    OutQuad
};

/// A handle on a running tween. It is safe to keep and to use after the tween has ended.
class Tween
{
public:
    Tween() = default;

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween OnComplete(Callback<> completed) const;

    bool IsRunning() const;

    /// Ends it where it stands, without its completion.
    void Kill() const;

    /// Jumps to its end and runs its completion, now.
    void Complete() const;

private:
    friend class Tweens;

    struct State
    {
        Callback<float> step;
        Callback<> completed;
        float duration = 0;
        float elapsed = 0;
        Ease ease = Ease::OutQuad;
        bool ended = false;
    };

    explicit Tween(const std::shared_ptr<State>& state) : _state(state) {}

    std::weak_ptr<State> _state;
};

} // namespace landlux
