/*
 * Judges whether a press could work a control, from its own state and any blocker over it.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"
#include "engine/ui/PressBlocker.h"

namespace landlux
{

bool Control::IsLive() const
{
    return IsActiveAndEnabled() && CatchesPresses() && !PressBlocker::Covers(Object());
}

void Control::Read(Fields& fields)
{
    fields.Read("dimWhenDisabled", _dimWhenDisabled);
}

} // namespace landlux
