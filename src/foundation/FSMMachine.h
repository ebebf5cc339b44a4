#pragma once

#include "foundation/FSMState.h"

#include <memory>
#include <vector>

namespace landlux
{

/// Owns a list of states and makes at most one change between them in an update.
class FSMMachine
{
public:
    FSMState& AddState(std::unique_ptr<FSMState> state);

    /// The first one added with that identifier, or null.
    FSMState* GetState(StateID id) const;

    /// The state that the first update enters.
    void SetDefaultState(FSMState* state) { m_defaultState = state; }

    FSMState* GetCurrentState() const { return m_currState; }

    /// `TargetID` while there is no current state.
    StateID GetCurrentStateID() const { return m_currState ? m_currState->GetID() : m_targetID; }

    /// What the last transition test answered. Setting it changes no state.
    StateID TargetID() const { return m_targetID; }
    void SetTargetID(StateID id) { m_targetID = id; }

    /// A state that is entered has its first `Update` in the same call.
    void UpdateMachine(float deltaTime);

    /// Not to be called from one of the states.
    void Destroy();

private:
    void ChangeTo(FSMState& state);

    StateID m_targetID{};
    FSMState* m_currState = nullptr;
    FSMState* m_defaultState = nullptr;

    /// What the last change asked for; null if that was not registered.
    FSMState* m_targetState = nullptr;
    std::vector<std::unique_ptr<FSMState>> m_states;
};

} // namespace landlux
