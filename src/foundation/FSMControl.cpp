#include "foundation/FSMControl.h"

namespace landlux
{

void FSMControl::Destroy()
{
    if (m_machine)
        m_machine->Destroy();
    m_machine.reset();
}

} // namespace landlux
