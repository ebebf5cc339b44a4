#pragma once

#include "engine/animation/AnimatorHook.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace landlux
{

/// Plays authored states that scale its object, beginning with the first of "states". A state has a "name", "seconds",
/// "scales" (spread evenly over that time), a "hook" class, and "transitions": each a "to", and optionally the bool
/// "parameter" and the value it "equals". A state that has played out takes the first that holds, or else repeats.
class Animator : public Behaviour
{
public:
    bool GetBool(const std::string& parameter) const;
    void SetBool(const std::string& parameter, bool value) { _parameters[parameter] = value; }
    const std::string& CurrentState() const { return _states[_current].name; }

    void Read(Fields& fields) override;
    void OnStart() override { Enter(0); }
    void OnUpdate(float deltaTime) override;

private:
    struct Transition
    {
        void Read(Fields& fields);

        std::string to;
        std::string parameter;
        bool equals = true;
    };

    struct State
    {
        void Read(Fields& fields);

        std::string name;
        float seconds = 1;
        std::vector<float> scales{1};
        std::unique_ptr<AnimatorHook> hook;
        std::vector<Transition> transitions;
    };

    std::size_t IndexOf(const std::string& stateName) const;
    std::size_t NextState() const;
    void Enter(std::size_t state);

    std::vector<State> _states;
    std::map<std::string, bool> _parameters;
    std::size_t _current = 0;
    float _elapsed = 0;
};

} // namespace landlux
