#pragma once

namespace landlux
{

class Animator;

/// Code that an authored animation state runs. It is made by class name, through the `TypeRegistry`.
class AnimatorHook
{
public:
    virtual ~AnimatorHook() = default;

    virtual void OnStateEnter(Animator& animator) = 0;
};

} // namespace landlux
