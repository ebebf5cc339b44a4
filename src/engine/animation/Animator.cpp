/*
 * Plays states that scale an object through a list of keys. `Read` checks the states and the
 * targets of their transitions, so the frame code can index without further checks. Each update
 * adds time, moves on when the state has played out, and then blends between the two nearest
 * scales.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/assets/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace landlux
{

void Animator::Transition::Read(Fields& fields)
{
    fields.Require("to", to);
    fields.Read("parameter", parameter);
    fields.Read("equals", equals);
}

void Animator::State::Read(Fields& fields)
{
    fields.Require("name", name);
    fields.Read("seconds", seconds);
    fields.Read("scales", scales);
    fields.Read("transitions", transitions);
    // `OnUpdate` divides by `seconds` and takes one from the number of scales, so neither may be
    // zero.
    if (seconds <= 0 || scales.empty())
        fields.Fail("a state needs some seconds and at least one scale");

    std::string hookClass;
    if (!fields.Read("hook", hookClass))
        return;
    hook = TypeRegistry::Get().Make<AnimatorHook>(hookClass);
    if (!hook)
        fields.Fail("unknown hook \"" + hookClass + "\"");
}

void Animator::Read(Fields& fields)
{
    fields.Require("states", _states);
    if (_states.empty())
        fields.Fail("there is no state");
    for (const State& state : _states)
    {
        for (const Transition& transition : state.transitions)
        {
            // `IndexOf` gives the number of states for an unknown name, which `Enter` could not
            // index.
            if (IndexOf(transition.to) == _states.size())
                fields.Fail("unknown state \"" + transition.to + "\"");
        }
    }
}

bool Animator::GetBool(const std::string& parameter) const
{
    const auto found = _parameters.find(parameter);
    // A parameter that was never set counts as false.
    return found != _parameters.end() && found->second;
}

void Animator::OnUpdate(float deltaTime)
{
    _elapsed += deltaTime;
    // `Enter` sets the time back to 0, so any overshoot is dropped and a long frame passes at most
    // one state.
    if (_elapsed >= _states[_current].seconds)
        Enter(NextState());

    const State& state = _states[_current];
    const std::size_t last = state.scales.size() - 1;
    // With scales 1, 2, 1 over 1 second, 0.25 seconds gives place 0.5, key 0 and blend 0.5, hence
    // scale 1.5.
    const float place = _elapsed / state.seconds * static_cast<float>(last);
    const std::size_t key = std::min(static_cast<std::size_t>(place), last);
    const float blend = glm::smoothstep(0.0F, 1.0F, place - static_cast<float>(key));
    Object().SetLocalScale(std::lerp(state.scales[key], state.scales[std::min(key + 1, last)], blend));
}

std::size_t Animator::IndexOf(const std::string& stateName) const
{
    return static_cast<std::size_t>(std::ranges::find(_states, stateName, &State::name) - _states.begin());
}

std::size_t Animator::NextState() const
{
    for (const Transition& transition : _states[_current].transitions)
    {
        // A transition without a parameter holds at once, so those listed after it are never
        // reached.
        if (transition.parameter.empty() || GetBool(transition.parameter) == transition.equals)
            return IndexOf(transition.to);
    }
    return _current;
}

void Animator::Enter(std::size_t state)
{
    _current = state;
    _elapsed = 0;
    // The hook comes last, so it sees the new state as current. A repeated state runs it again.
    if (_states[state].hook)
        _states[state].hook->OnStateEnter(*this);
}

} // namespace landlux
