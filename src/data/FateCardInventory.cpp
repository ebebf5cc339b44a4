/*
 * Reads the fate cards, then has the shared deck check examine them.
 */
#include "data/FateCardInventory.h"

#include "data/CatalogueChecks.h"

namespace landlux
{

void FateCardInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    CheckDeck(fields, Container);
}

} // namespace landlux
