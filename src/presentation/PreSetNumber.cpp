/*
 * Fills a mortgage option's whole number and rate from its fields.
 */
#include "presentation/PreSetNumber.h"

#include "engine/assets/Fields.h"

namespace landlux
{

void PreSetNumber::Read(Fields& fields)
{
    fields.Read("Value", Value);
    fields.Read("Rate", Rate);
}

} // namespace landlux
