/*
 * Enters the data classes in the type registry that the caller passes in, each under a string
 * name. The list covers the catalogues, the stock of items and the one component among them,
 * CommonManager. A class is tied to its name here alone, so a new data class needs its own line as
 * well as its header.
 */
#include "data/DataTypes.h"

#include "data/AwardInventory.h"
#include "data/BuffInventory.h"
#include "data/BuildingInventory.h"
#include "data/ChanceCardInventory.h"
#include "data/CharacterInventory.h"
#include "data/ColorInventory.h"
#include "data/CommonManager.h"
#include "data/FateCardInventory.h"
#include "data/GlobalInventory.h"
#include "data/InventoryObject.h"
#include "data/MusicInventory.h"
#include "data/SceneInventory.h"
#include "data/ShopItemInventory.h"
#include "data/TextInventory.h"
#include "data/TimerInventory.h"
#include "engine/assets/TypeRegistry.h"

namespace landlux
{

void RegisterDataTypes(TypeRegistry& types)
{
    // Each string is spelled exactly like its class. The compiler does not compare the two, so
    // renaming a class leaves its string as it was.
    types.Add<AwardInventory>("AwardInventory");
    types.Add<BuffInventory>("BuffInventory");
    types.Add<BuildingInventory>("BuildingInventory");
    types.Add<ChanceCardInventory>("ChanceCardInventory");
    types.Add<CharacterInventory>("CharacterInventory");
    types.Add<ColorInventory>("ColorInventory");
    types.Add<CommonManager>("CommonManager");
    types.Add<FateCardInventory>("FateCardInventory");
    types.Add<GlobalInventory>("GlobalInventory");
    types.Add<InventoryObject>("InventoryObject");
    types.Add<MusicInventory>("MusicInventory");
    types.Add<SceneInventory>("SceneInventory");
    types.Add<ShopItemInventory>("ShopItemInventory");
    types.Add<TextInventory>("TextInventory");
    types.Add<TimerInventory>("TimerInventory");
}

} // namespace landlux
