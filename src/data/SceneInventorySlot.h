#pragma once

#include "data/AreaRecords.h"
#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace landlux
{

class Material;
struct BuildingInventorySlot;

enum class AreaType
{
    Start,

    /// A plot.
    Can_Sold,
    Hospital,
    Super_Mall,
    Bank,
    Lottery_Station
};

constexpr auto EnumNames(AreaType)
{
    return std::array{"Start", "Can_Sold", "Hospital", "Super_Mall", "Bank", "Lottery_Station"};
}

enum class AreaStatus
{
    /// Never sold.
    Default,
    Sold,
    Auction
};

/// One area of the board: what is authored about it, and all that happens to it in a game.
class SceneInventorySlot : public Trackable
{
public:
    void Read(Fields& fields);

    bool IsPlot() const { return MAreaType == AreaType::Can_Sold; }
    bool IsBuilt() const { return MBuildingSlot.IsBuilt(); }
    bool IsMortgaged() const { return MHoldInBankSlot.HoldStatus == HoldStatusEnum::Hold; }
    bool IsOwnedBy(const GameUnit& unit) const;
    bool IsOwnAreaAndBuildingCanUpgrade(const GameUnit& unit) const;
    int GetBuildingLevel() const { return MBuildingSlot.Level(); }

    /// The text of "Empty_Area" while nothing is built.
    std::string GetBuildingTypeName() const;

    int CalBuildBuildingMoney() const;

    /// The cost of raising a building to `level`.
    int CalUpgradeMoney(BuildingType buildingType, int level) const;
    int NextLevelCost() const { return CalUpgradeMoney(MBuildingSlot.MBuildingType, GetBuildingLevel() + 1); }

    /// The two parts of the toll: what every level has, and what a building of `level` adds.
    int BaseConsume() const;
    int AfterUpgradeExtraConsume(BuildingType buildingType, int level) const;

    /// Sets the toll for that level of the area's own type, and returns it.
    int ResetBuildingConsume(int level);

    /// The percent by which the area that `unit` stands on changes the rent of that type.
    static int GetGainOrLossRate(const GameUnit& unit, BuildingType buildingType);

    /// Whether an automatic player buys the area that it stands on.
    static bool NpcIsBuyArea(const GameUnit& unit);

    /// The first type whose rent this area raises.
    std::optional<BuildingType> FavouredBuildingType() const;
    bool HasModifierFor(BuildingType buildingType) const;

    /// The material of the tile, of the platform (where there is one), or of both.
    void ResetAreaMat(const std::shared_ptr<Material>& material) const;
    void ResetBuildingAreaMat(const std::shared_ptr<Material>& material) const;
    void ResetAreaAndBuildingAreaMat(const std::shared_ptr<Material>& material) const;

    /// Where on its platform a plot's building stands.
    SceneObject& BuildingPoint() const;

    /// Plays the aura at the building point. Once that has spawned (which may be at once), puts `model`, the loaded
    /// template of `type`, on the platform as `BuildingIns`, with its own effect and its first star, and calls
    /// `raised`. The area's type, level and toll are left to the caller.
    void RaiseBuilding(const AssetPtr& model, const BuildingInventorySlot& type, Callback<> raised);

    /// The type shown on this plot during the opening fly-through.
    const BuildingInventorySlot& RandABuilding() const;

    /// Loads and raises that building.
    void CGBuildBuilding(Callback<> callback);

    /// Hides the platform and destroys the model on it. The area's type and level stay.
    void HideBuilding();

    /// Destroys the area's scene objects and forgets its owner, building, auction and mortgage.
    void Clear();

    std::string Name;

    /// The index on the board.
    int ID = 0;
    std::string Describe;

    /// A standing point for each seat.
    std::vector<Vec3> PlayersPos;
    std::map<std::string, Ref<GameUnit>> Players;
    AreaStatus MAreaStatus = AreaStatus::Default;
    AreaType MAreaType = AreaType::Can_Sold;

    /// The toll; on the start area, the bonus.
    int CurrNeedCMoney = 1000;
    int BuyAreaMoney = 5000;
    std::vector<GainOrLossBuilding> GainOrLossContainer;

    /// The owner.
    Ref<GameUnit> UnderPlayer;
    std::string PrefabName;
    std::string BuildingPlatformName;

    /// The tile.
    Ref<SceneObject> PrefabIns;
    Vec3 StepPos{0};
    Ref<SceneObject> BuildingPlatformIns;
    Vec3 BuildingPlatformPos{0};
    Ref<SceneObject> CityNamePrefabIns;
    BuildingSlot MBuildingSlot;
    BuildingAuctionSlot MBuildingAuctionSlot;
    BuildingHoldInBankSlot MHoldInBankSlot;
    std::vector<RandEventInfo> MRandEventContainer;
    CardEventInfo MCardEventInfo;

private:
    void CheckBuildingTypes(const Fields& fields) const;
    void OnIntroBuildingLoaded(const BuildingInventorySlot* type, const Callback<>& callback, const AssetPtr& model,
                               const std::string& name);
    void OnIntroAuraSpawned(const BuildingInventorySlot* type, const Callback<>& callback, const AssetPtr& model,
                            SceneObject& aura);
    SceneObject& PlaceBuilding(const AssetPtr& model, const BuildingInventorySlot& type);
};

} // namespace landlux
