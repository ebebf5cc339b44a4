#pragma once

#include "data/BuffSlot.h"
#include "data/BuildingType.h"
#include "data/TimerInventory.h"
#include "engine/assets/DataAsset.h"

#include <map>
#include <string>
#include <vector>

namespace landlux
{

/// One type of building. Rates are fractions: 1 is 100 %.
struct BuildingInventorySlot
{
    /// The child of its model at which its effect plays.
    static constexpr const char* EFFECT_POINT = "EffectPoint";

    void Read(Fields& fields);

    /// Whether its rent is raised in that period.
    bool IsChargeTimer(const TimerInventorySlot& period) const;

    std::string Name;
    std::string PrefabName;
    std::string BuildingImgName;
    BuildingType Tybe = BuildingType::Default;

    /// The name that players see.
    std::string BuildingName;

    /// The world effect on its model; empty for none.
    std::string EffectName;

    /// The periods of raised rent.
    std::vector<const SingleTimerInventorySlot*> ChargeTimerContainer;
    BuildingLevelType MaxLevel = BuildingLevelType::Default;
    float RightTimeIncreaseRate = 0;

    /// The share of its rent that a store or street food stall takes outside its periods.
    float StoreNormalTimeRate = 1;

    /// Factors of the upgrade cost, and of the rent that each level adds.
    float buildingRate = 1;
    float buildingProfitRate = 1;
    std::string Describe;

    /// For a visitor who stops there, and for the owner; only on the areas that suit a flower or cotton base.
    std::vector<const BuffSlot*> PassBuffContainer;
    std::vector<const BuffSlot*> OwnerBuffContainer;
};

class BuildingInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;
    void InitDicContainer();
    void Clear() { DicContainer.clear(); }

    /// Null when the index has none.
    const BuildingInventorySlot* GetBuildingInventorySlot(BuildingType type) const;

    /// One entry for every `BuildingType` but `Default`.
    std::vector<BuildingInventorySlot> Container;

    /// The name and picture of a plot without a building.
    BuildingInventorySlot EmptySlot;
    std::map<BuildingType, const BuildingInventorySlot*> DicContainer;
};

} // namespace landlux
