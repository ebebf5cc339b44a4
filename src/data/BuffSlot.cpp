/*
 * Reads one buff, for which only the ID and MAddOrReduce are required, and rejects a contradictory
 * pair of settings.
 */
#include "data/BuffSlot.h"

#include "data/CatalogueChecks.h"

namespace landlux
{

void BuffSlot::Read(Fields& fields)
{
    fields.Require("ID", ID);
    fields.Read("Times", Times);
    fields.Read("Value", Value);
    fields.Require("MAddOrReduce", MAddOrReduce);
    fields.Read("MChangeType", MChangeType);
    fields.Read("MinRandom", MinRandom);
    fields.Read("MaxRandom", MaxRandom);
    fields.Read("MStepOrThrow", MStepOrThrow);
    fields.Read("MResourceType", MResourceType);
    fields.Read("Describe", Describe);

    // This needs both fields read already. A Profit buff counted by Step passes, while one marked
    // Right_Now fails.
    const bool scalesAPayment = MResourceType == ResourceType::Profit || MResourceType == ResourceType::Shopping;
    if (scalesAPayment && MStepOrThrow == StepOrThrowType::Right_Now)
        fields.Fail(Quoted(ID) + " acts at once, when there is no payment for it to change");
}

} // namespace landlux
