#pragma once

#include "engine/animation/Animator.h"

namespace landlux
{

/// Sets the dice animation's "End" parameter when the state that carries it is entered.
template <bool End>
class DiceAnimationHook : public AnimatorHook
{
public:
    void OnStateEnter(Animator& animator) override { animator.SetBool("End", End); }
};

using DiceStartState = DiceAnimationHook<false>;
using DiceStopState = DiceAnimationHook<true>;

} // namespace landlux
