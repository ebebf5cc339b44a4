#include "engine/ui/ToggleGroup.h"

#include "engine/assets/Fields.h"

namespace landlux
{

void ToggleGroup::Read(Fields& fields)
{
    fields.Read("allowNone", _allowNone);
}

} // namespace landlux
