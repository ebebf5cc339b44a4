#include "foundation/FSMMachine.h"

#include <algorithm>
#include <utility>

namespace landlux
{

FSMState& FSMMachine::AddState(std::unique_ptr<FSMState> state)
{
    return *m_states.emplace_back(std::move(state));
}

FSMState* FSMMachine::GetState(StateID id) const
{
    const auto found = std::ranges::find(m_states, id, &FSMState::GetID);
    return found == m_states.end() ? nullptr : found->get();
}

void FSMMachine::UpdateMachine(float deltaTime)
{
    if (m_states.empty())
        return;
    if (!m_currState)
    {
        if (!m_defaultState)
            return;
        m_currState = m_defaultState;
        m_currState->Enter();
    }

    m_targetID = m_currState->CheckTransitions();
    if (m_targetID != m_currState->GetID())
    {
        m_targetState = GetState(m_targetID);
        if (m_targetState)
            ChangeTo(*m_targetState);
    }
    m_currState->Update(deltaTime);
}

void FSMMachine::ChangeTo(FSMState& state)
{
    m_currState->Exist();
    m_currState = &state;
    m_currState->Enter();
}

void FSMMachine::Destroy()
{
    if (FSMState* current = std::exchange(m_currState, nullptr))
        current->Destroy();
    if (FSMState* first = std::exchange(m_defaultState, nullptr))
        first->Destroy();
    m_targetState = nullptr;
    for (const auto& state : m_states)
        state->Destroy();
    m_states.clear();
}

} // namespace landlux
