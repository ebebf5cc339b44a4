#pragma once

#include "engine/core/Ref.h"
#include "foundation/FSMMachine.h"

#include <memory>

namespace landlux
{

/// Base of whatever a state machine drives.
class FSMControl : public Trackable
{
public:
    FSMControl() = default;
    FSMControl(const FSMControl&) = delete;
    FSMControl& operator=(const FSMControl&) = delete;
    virtual ~FSMControl() = default;

    virtual void Destroy();

    /// Null after `Destroy`.
    std::unique_ptr<FSMMachine> m_machine = std::make_unique<FSMMachine>();
};

} // namespace landlux
