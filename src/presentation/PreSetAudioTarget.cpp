/*
 * Loads the track choice of a settings toggle from its serialized field.
 */
#include "presentation/PreSetAudioTarget.h"

#include "data/MusicInventory.h"
#include "engine/assets/Fields.h"

namespace landlux
{

void PreSetAudioTarget::Read(Fields& fields)
{
    fields.Read("Target", Target);
}

} // namespace landlux
