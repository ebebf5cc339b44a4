/*
 * Reads the deck of chance cards and checks it for dealing.
 */
#include "data/ChanceCardInventory.h"

#include "data/CatalogueChecks.h"

namespace landlux
{

void ChanceCardInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    CheckDeck(fields, Container);
}

} // namespace landlux
