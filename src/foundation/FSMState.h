#pragma once

#include "engine/core/Ref.h"

namespace landlux
{

class FSMControl;

/// The machine only stores and compares these; the rules give them their names.
enum class StateID : int;

class FSMState : public Trackable
{
public:
    FSMState(StateID id, FSMControl& control) : m_ID(id), m_control(control) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;
    virtual ~FSMState() = default;

    StateID GetID() const { return m_ID; }

    /// The state to be in after this update: the only way to leave.
    virtual StateID CheckTransitions() { return m_ID; }
    virtual void Enter() {}
    virtual void Update(float /*deltaTime*/) {}

    /// Runs on ceasing to be the current state.
    virtual void Exist() {}

    /// May run more than once.
    virtual void Destroy() {}

protected:
    StateID m_ID;
    FSMControl& m_control;
};

} // namespace landlux
