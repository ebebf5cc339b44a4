/*
 * Reads the named colours; Read leaves the index by name empty until InitDicContainer is called.
 */
#include "data/ColorInventory.h"

#include "data/CatalogueChecks.h"

namespace landlux
{

void ColorInventorySlot::Read(Fields& fields)
{
    fields.Require("Name", Name);
    fields.Require("HexStr", MColor);
    // Made from the parsed colour, so it doesn't depend on how the catalogue wrote it.
    HexStr = "#" + MColor.ToHex();
    fields.Read("Describe", Describe);
}

void ColorInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    RejectRepeats(fields, Container, &ColorInventorySlot::Name);
}

void ColorInventory::InitDicContainer()
{
    for (const ColorInventorySlot& color : Container)
        DicContainer[color.Name] = &color;
}

} // namespace landlux
