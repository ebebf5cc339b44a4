/*
 * Reads the building catalogue and indexes it by type. Each entry resolves its buffs and periods
 * and checks its model and effect while it is read; the catalogue then checks the set as a whole.
 * The index points into Container, so it must be cleared and rebuilt if that vector changes.
 */
#include "data/BuildingInventory.h"

#include "data/BuffInventory.h"
#include "data/CatalogueChecks.h"
#include "foundation/ResourcePath.h"

#include <algorithm>

namespace landlux
{

void BuildingInventorySlot::Read(Fields& fields)
{
    fields.Read("Name", Name);
    fields.Read("PrefabName", PrefabName);
    fields.Require("BuildingImgName", BuildingImgName);
    fields.Read("Tybe", Tybe);
    fields.Require("BuildingName", BuildingName);
    fields.Read("EffectName", EffectName);
    ChargeTimerContainer = TimerInventory::ReadReferences(fields, "ChargeTimerContainer");
    fields.Read("MaxLevel", MaxLevel);
    fields.Read("RightTimeIncreaseRate", RightTimeIncreaseRate);
    fields.Read("StoreNormalTimeRate", StoreNormalTimeRate);
    fields.Read("buildingRate", buildingRate);
    fields.Read("buildingProfitRate", buildingProfitRate);
    fields.Read("Describe", Describe);
    PassBuffContainer = BuffInventory::ReadReferences(fields, "PassBuffContainer");
    OwnerBuffContainer = BuffInventory::ReadReferences(fields, "OwnerBuffContainer");

    // The empty plot has no model.
    if (Tybe == BuildingType::Default)
        return;
    const std::string model = ResourcePath::Building_Path.With(PrefabName);
    RequireTemplate(fields, model);
    if (EffectName.empty())
        return;
    // The model is checked again, now for the child at which the effect plays; an entry without an
    // effect needs no such child.
    RequireTemplate(fields, model, {EFFECT_POINT});
    RequireTemplate(fields, ResourcePath::WORLD_EFFECT_PATH.With(EffectName));
}

bool BuildingInventorySlot::IsChargeTimer(const TimerInventorySlot& period) const
{
    // Compares IDs rather than addresses, since the period and the listed entries have different
    // declared types.
    return std::ranges::count(ChargeTimerContainer, period.ID, &SingleTimerInventorySlot::ID) > 0;
}

void BuildingInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    fields.Require("EmptySlot", EmptySlot);
    // In the index a second entry of the same type would silently replace the first.
    RejectRepeats(fields, Container, &BuildingInventorySlot::Tybe);
    // The checks below look types up through the index, so it has to be filled before them.
    InitDicContainer();

    // The day's log names every type, and automatic players draw among them by number.
    for (std::size_t number = 1; number < EnumNames(BuildingType()).size(); ++number)
    {
        // Counting starts at 1 to skip Default: with eight names, the numbers 1 to 7 are checked.
        const auto type = static_cast<BuildingType>(number);
        if (!GetBuildingInventorySlot(type))
            fields.Fail("the type " + Quoted(type) + " has no entry");
    }
    // An entry that leaves out its type keeps Default and is indexed under it. EmptySlot is not in
    // the index, so it doesn't trip this.
    if (const BuildingInventorySlot* typeless = GetBuildingInventorySlot(BuildingType::Default))
        fields.Fail(Quoted(typeless->BuildingName) + " has no \"Tybe\"");
}

void BuildingInventory::InitDicContainer()
{
    for (const BuildingInventorySlot& entry : Container)
        DicContainer[entry.Tybe] = &entry;
}

const BuildingInventorySlot* BuildingInventory::GetBuildingInventorySlot(BuildingType type) const
{
    const auto found = DicContainer.find(type);
    return found == DicContainer.end() ? nullptr : found->second;
}

} // namespace landlux
