/*
 * Reads texts by key; `DicContainer` stays empty until `InitDicContainer` runs after the read.
 */
#include "data/TextInventory.h"

#include "data/CatalogueChecks.h"

namespace landlux
{

void TextInventorySlot::Read(Fields& fields)
{
    fields.Require("Key", Key);
    fields.Require("Value", Value);
    fields.Read("Describe", Describe);
}

void TextInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    RejectRepeats(fields, Container, &TextInventorySlot::Key);
}

void TextInventory::InitDicContainer()
{
    // The index points into `Container`, which must not change while the index is in use.
    for (const TextInventorySlot& text : Container)
        DicContainer[text.Key] = &text;
}

} // namespace landlux
