/*
 * Works out what one board area costs and earns, and puts up or removes the building on its
 * platform. Prices and tolls are whole numbers made from BuyAreaMoney and the rates in the
 * building catalogue, which is reached through SceneManager and must be set there first. A
 * building goes up through callbacks: the aura plays, and once it has spawned the model is placed
 * and given its effects. The fly-through loads its model before that. The callbacks hold the
 * area's address, so the area must not move in the meantime.
 */
#include "data/SceneInventorySlot.h"

#include "data/BuildingInventory.h"
#include "data/CatalogueChecks.h"
#include "data/Money.h"
#include "engine/assets/Prefab.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/LoadResByFrame.h"
#include "foundation/ResourcePath.h"
#include "presentation/EffectManager.h"
#include "presentation/TextManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"

#include <algorithm>

namespace landlux
{

namespace
{

// The plot's price is divided by these.
constexpr int BUILD_COST_DIVISOR = 3;
// The base toll: a plot of 5000 takes 500 at every level.
constexpr int BASE_TOLL_DIVISOR = 10;
// One level's share of the price before the rate is applied: 1000 for a plot of 5000.
constexpr int LEVEL_DIVISOR = 5;

/// An automatic player with less buys nothing, however cheap.
constexpr int LEAST_MONEY_TO_BUY = 60'000;

/// What a plot carries until something is built on it.
constexpr BuildingType BARE_PLOT_TYPE = BuildingType::Restaurant;

constexpr float AURA_SCALE = 1.5F;

const BuildingInventory& Buildings()
{
    return *SceneManager::Instance->MBuildingInventory;
}

// The type must be in the catalogue, because at() throws for an absent key.
const BuildingInventorySlot& EntryOf(BuildingType type)
{
    return *Buildings().DicContainer.at(type);
}

// The division comes first and drops its remainder before the level multiplies it. A price of 5009
// at level 2 and a rate of 0.5 gives 5009 / 5 = 1001, then 2002, then 50 percent of that, 1001.
int LevelShareOf(int price, int level, float rate)
{
    return PercentOf(price / LEVEL_DIVISOR * level, RateTerm(rate));
}

// Without an object nothing happens, which lets callers paint an area that has no platform.
void Paint(SceneObject* object, const MaterialPtr& material)
{
    if (object)
        object->Require<MeshRenderer>().SetMaterial(0, material);
}

// The reference is emptied as well, so later tests see that nothing stands there and a second call
// does nothing.
void DestroyAndForget(Ref<SceneObject>& object)
{
    if (object)
        object->Destroy();
    object = nullptr;
}

void PlayAura(const SceneObject& buildingPoint, const PlayEffectCallback& spawned)
{
    EffectManager::Instance->PlayWorldEffect(
        "CFX3_MagicAura_B_Runic", {.position = buildingPoint.Position(), .scale = Vec3(AURA_SCALE)}, spawned);
}

/// Gives a new building its own effect and its first star.
void Decorate(SceneObject& building, const BuildingInventorySlot& type)
{
    // The effect point is looked up only for a type that names an effect, so other models need
    // none here.
    if (!type.EffectName.empty())
    {
        const Vec3 place = building.Require(BuildingInventorySlot::EFFECT_POINT).LocalPosition();
        EffectManager::Instance->PlayWorldEffect(type.EffectName, building, {.position = place});
    }
    EffectManager::Instance->PlayBuildingLevelEffect(1, building, false);
}

} // namespace

// MAreaType has to be read before IsPlot is asked. An area that does not give its type keeps the
// default, Can_Sold, and is treated as a plot.
void SceneInventorySlot::Read(Fields& fields)
{
    fields.Require("Name", Name);
    fields.Read("Describe", Describe);
    fields.Read("MAreaType", MAreaType);
    fields.Read("CurrNeedCMoney", CurrNeedCMoney);
    fields.Read("BuyAreaMoney", BuyAreaMoney);
    fields.Read("GainOrLossContainer", GainOrLossContainer);
    fields.Read("StepPos", StepPos);
    fields.Read("BuildingPlatformPos", BuildingPlatformPos);
    fields.Read("MRandEventContainer", MRandEventContainer);
    // A plot without an authored building still needs a type, because its first toll is worked out
    // from that type's rate.
    if (!fields.Read("MBuildingSlot", MBuildingSlot) && IsPlot())
        MBuildingSlot.MBuildingType = BARE_PLOT_TYPE;

    if (IsPlot())
        CheckBuildingTypes(fields);
}

// The second test protects RandABuilding. With no type favoured and every listed type carrying a
// modifier, its loop would reject each draw and never end.
void SceneInventorySlot::CheckBuildingTypes(const Fields& fields) const
{
    if (MBuildingSlot.MBuildingType == BuildingType::Default || HasModifierFor(BuildingType::Default))
        fields.Fail(Quoted(Name) + " names \"Default\", which is no building");

    const auto& types = OtherCatalogue<BuildingInventory>(fields, "BuildingInventory").Container;
    const auto isListed = [this](const BuildingInventorySlot& type) { return HasModifierFor(type.Tybe); };
    if (!FavouredBuildingType() && std::ranges::all_of(types, isListed))
        fields.Fail(Quoted(Name) + " lowers the rent of every type, which leaves automatic players none to build");
}

bool SceneInventorySlot::IsOwnedBy(const GameUnit& unit) const
{
    return unit.IsSamePlayer(UnderPlayer);
}

// A building already at its type's MaxLevel cannot go higher. The lookup used here can give null,
// unlike EntryOf, so a type that is not listed means no upgrade.
bool SceneInventorySlot::IsOwnAreaAndBuildingCanUpgrade(const GameUnit& unit) const
{
    if (!IsBuilt() || !IsOwnedBy(unit))
        return false;
    const BuildingInventorySlot* type = Buildings().GetBuildingInventorySlot(MBuildingSlot.MBuildingType);
    return type != nullptr && MBuildingSlot.LevelType < type->MaxLevel;
}

std::string SceneInventorySlot::GetBuildingTypeName() const
{
    // A bare plot already carries a building type, so without this test it would be named after a
    // building that is not there.
    if (!IsBuilt())
        return TextManager::Instance->GetValue("Empty_Area", {});
    return EntryOf(MBuildingSlot.MBuildingType).BuildingName;
}

// A third of the price, cut off: a plot of 5000 costs 1666 to build on.
int SceneInventorySlot::CalBuildBuildingMoney() const
{
    return BuyAreaMoney / BUILD_COST_DIVISOR;
}

// This is the price of the one step to that level, not the sum of the steps before it. At a price
// of 5000 and a rate of 0.5, level 2 costs 1000 and level 3 costs 1500.
int SceneInventorySlot::CalUpgradeMoney(BuildingType buildingType, int level) const
{
    return LevelShareOf(BuyAreaMoney, level, EntryOf(buildingType).buildingRate);
}

int SceneInventorySlot::BaseConsume() const
{
    return BuyAreaMoney / BASE_TOLL_DIVISOR;
}

int SceneInventorySlot::AfterUpgradeExtraConsume(BuildingType buildingType, int level) const
{
    return LevelShareOf(BuyAreaMoney, level, EntryOf(buildingType).buildingProfitRate);
}

// With a price of 5000 and a profit rate of 0.5, level 1 gives 500 + 500 = 1000 and level 2 gives
// 500 + 1000 = 1500. The building's own level is not changed.
int SceneInventorySlot::ResetBuildingConsume(int level)
{
    CurrNeedCMoney = BaseConsume() + AfterUpgradeExtraConsume(MBuildingSlot.MBuildingType, level);
    return CurrNeedCMoney;
}

// The modifiers for the type are added up, each cut to a whole percent first: a raise of 0.5 and a
// cut of 0.25 give 25, and no match gives 0. The unit must be standing on an area.
int SceneInventorySlot::GetGainOrLossRate(const GameUnit& unit, BuildingType buildingType)
{
    int percent = 0;
    for (const GainOrLossBuilding& modifier : unit.LastArea->GainOrLossContainer)
    {
        if (modifier.MBuildingType != buildingType)
            continue;
        const int term = RateTerm(modifier.Value);
        percent += modifier.MAddOrReduce == AddOrReduceType::Add ? term : -term;
    }
    return percent;
}

bool SceneInventorySlot::NpcIsBuyArea(const GameUnit& unit)
{
    // The larger amount decides: a plot of 5000 asks for 60,000 in hand, a plot of 80,000 asks for
    // 80,000.
    return unit.CheckEnoughMoney(std::max(LEAST_MONEY_TO_BUY, unit.LastArea->BuyAreaMoney));
}

// The authored order matters, as the first raise wins even if a later one is larger.
std::optional<BuildingType> SceneInventorySlot::FavouredBuildingType() const
{
    const auto raise = std::ranges::find(GainOrLossContainer, AddOrReduceType::Add, &GainOrLossBuilding::MAddOrReduce);
    return raise == GainOrLossContainer.end() ? std::nullopt : std::optional(raise->MBuildingType);
}

bool SceneInventorySlot::HasModifierFor(BuildingType buildingType) const
{
    return std::ranges::count(GainOrLossContainer, buildingType, &GainOrLossBuilding::MBuildingType) > 0;
}

void SceneInventorySlot::ResetAreaMat(const MaterialPtr& material) const
{
    Paint(PrefabIns, material);
}

void SceneInventorySlot::ResetBuildingAreaMat(const MaterialPtr& material) const
{
    Paint(BuildingPlatformIns, material);
}

void SceneInventorySlot::ResetAreaAndBuildingAreaMat(const MaterialPtr& material) const
{
    ResetAreaMat(material);
    ResetBuildingAreaMat(material);
}

// The platform must exist, since the point is looked up on it.
SceneObject& SceneInventorySlot::BuildingPoint() const
{
    return BuildingPlatformIns->Require("BuildingPoint");
}

void SceneInventorySlot::RaiseBuilding(const AssetPtr& model, const BuildingInventorySlot& type, Callback<> raised)
{
    // The aura may spawn later, so the model and the callback are kept by value. The type is kept
    // by reference, so its catalogue entry must still exist then.
    const auto onAuraSpawned = [this, model, &type, raised = std::move(raised)](SceneObject& /*aura*/) {
        SceneObject& building = PlaceBuilding(model, type);
        // The caller's step runs between placing and decorating, so it can already use
        // BuildingIns.
        raised();
        Decorate(building, type);
    };
    PlayAura(BuildingPoint(), Bind(this, onAuraSpawned));
}

// The building takes the point's local position because it is put under the platform. BuildingIns
// is simply overwritten, so a model that already stands there has to be destroyed beforehand.
SceneObject& SceneInventorySlot::PlaceBuilding(const AssetPtr& model, const BuildingInventorySlot& type)
{
    SceneObject& building = Scene::Get().Instantiate(*AssetAs<Prefab>(model), BuildingPlatformIns);
    building.SetName(type.PrefabName);
    building.SetLocalPosition(BuildingPoint().LocalPosition());
    building.SetLocalScale(1);
    MBuildingSlot.BuildingIns = building;
    return building;
}

// A favoured type is taken without a draw. Otherwise numbers are drawn until one stands for a type
// without a modifier, so a type that lowers the rent here is never shown.
const BuildingInventorySlot& SceneInventorySlot::RandABuilding() const
{
    if (const std::optional<BuildingType> favoured = FavouredBuildingType())
        return EntryOf(*favoured);

    const int typeCount = static_cast<int>(Buildings().Container.size());
    const bool byClock = GainOrLossContainer.empty();
    for (;;)
    {
        // The number is cast straight to a type, so the catalogue's types must be numbered from 1
        // up to its size. On a plot without modifiers the first draw is accepted.
        const int number = GlobalEventManager::Instance->GetRandIntNum(1, typeCount + 1, byClock);
        if (const auto type = static_cast<BuildingType>(number); !HasModifierFor(type))
            return EntryOf(type);
    }
}

// Starts a chain of three steps: the load calls OnIntroBuildingLoaded, which plays the aura, and
// the aura calls OnIntroAuraSpawned, which places the model. The type travels along as a pointer
// to its catalogue entry.
void SceneInventorySlot::CGBuildBuilding(Callback<> callback)
{
    const BuildingInventorySlot& type = RandABuilding();
    LoadResByFrame::GetLoadResByFrame(
        ResourcePath::Building_Path.With(type.PrefabName), type.PrefabName,
        Bind(this, &SceneInventorySlot::OnIntroBuildingLoaded, &type, std::move(callback)));
}

void SceneInventorySlot::OnIntroBuildingLoaded(const BuildingInventorySlot* type, const Callback<>& callback,
                                               const AssetPtr& model, const std::string& /*name*/)
{
    PlayAura(BuildingPoint(), Bind(this, &SceneInventorySlot::OnIntroAuraSpawned, type, callback, model));
}

void SceneInventorySlot::OnIntroAuraSpawned(const BuildingInventorySlot* type, const Callback<>& callback,
                                            const AssetPtr& model, SceneObject& /*aura*/)
{
    // Unlike in RaiseBuilding, the callback comes after the effects, so the platform is switched
    // on with the building complete.
    Decorate(PlaceBuilding(model, *type), *type);
    callback();
}

// The platform itself is kept for the game, and an area without one is left alone.
void SceneInventorySlot::HideBuilding()
{
    if (BuildingPlatformIns)
        BuildingPlatformIns->SetActive(false);
    DestroyAndForget(MBuildingSlot.BuildingIns);
}

// The area's numbers, names and toll are not touched; InitConsumeMoney sets them again for the
// plots and the start.
void SceneInventorySlot::Clear()
{
    if (MBuildingSlot.BuildingIns)
    {
        // The model must be destroyed before the slot is replaced, because the new slot no longer
        // refers to it.
        DestroyAndForget(MBuildingSlot.BuildingIns);
        MBuildingSlot = {.MBuildingType = BARE_PLOT_TYPE};
    }
    DestroyAndForget(PrefabIns);
    DestroyAndForget(BuildingPlatformIns);
    DestroyAndForget(CityNamePrefabIns);
    PlayersPos.clear();
    Players.clear();
    MAreaStatus = AreaStatus::Default;
    UnderPlayer = nullptr;
    MBuildingAuctionSlot.Clear();
    MHoldInBankSlot.Clear();
}

} // namespace landlux
