/*
 * Reads the fields that cards and shop items share; the item type comes from the constructor
 * instead.
 */
#include "data/ItemObject.h"

#include "data/BuffInventory.h"
#include "engine/assets/Fields.h"

namespace landlux
{

void ItemObject::Read(Fields& fields)
{
    fields.Require("Name", Name);
    fields.Require("ID", ID);
    fields.Read("Describe", Describe);
    MBuffSlot = BuffInventory::ReadReference(fields, "MBuffSlot");
}

} // namespace landlux
