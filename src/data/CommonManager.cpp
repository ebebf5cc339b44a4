/*
 * Loads the shop catalogue reference, without which the component's data is incomplete.
 */
#include "data/CommonManager.h"

#include "engine/assets/Fields.h"

namespace landlux
{

void CommonManager::Read(Fields& fields)
{
    fields.Require("MShopItemInventory", MShopItemInventory);
}

} // namespace landlux
