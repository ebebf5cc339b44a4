/*
 * Builds the board from prefabs that load in the background, then answers questions about its
 * areas and runs their auctions, incomes and base buffs. Loading is a chain of callbacks: the name
 * label comes first, then the special areas one by one and, beside them, the plots' platform
 * followed by their step. A counter of outstanding pieces decides when the board is finished. The
 * queries read the area container directly and treat an area's ID as its position there, so the
 * two must agree.
 */
#include "rules/board/SceneManager.h"

#include "data/CatalogueChecks.h"
#include "data/GlobalInventory.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Prefab.h"
#include "engine/model/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/LoadResByFrame.h"
#include "foundation/ResourcePath.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraManager.h"
#include "presentation/EffectManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/Auction.h"
#include "ui/hud/MainTipsUI.h"

#include <algorithm>

namespace landlux
{
namespace
{

constexpr const char* CITY_NAME_ADDRESS = "Assets/Res/Models/Scenes/Landlux/CityNamePreafb.prefab";
constexpr const char* PLOT_PLATFORM_MODEL = "building_platform";
constexpr const char* PLOT_STEP_MODEL = "move_platform";
// Each step template needs this many standing points, and a seat above it has nowhere to stand.
constexpr int STANDING_POINTS = 5;

/// Where an area's name hangs under its fourth standing point.
struct LabelPlacement
{
    float scale;
    float depth;
};

constexpr LabelPlacement PLOT_LABEL{0.1F, 2.4F};
constexpr LabelPlacement SPECIAL_AREA_LABEL{0.001F, 0.02F};

constexpr std::size_t GATE_GLOW_SLOT = 1;
constexpr float GATE_SPARKS_SCALE = 2;

/// This many like buildings may stand in a row before their rent is cut.
constexpr int LONGEST_UNCUT_RUN = 2;
// Reached by a row of seven. At ten percent a level, rent is therefore at most halved by
// neighbours.
constexpr int HIGHEST_CUT_LEVEL = 5;

// A day's income: for each level of a building, or flat for a bare plot or a base.
constexpr int RESTAURANT_INCOME = 180;
constexpr int HOTEL_INCOME = 300;
constexpr int STALL_INCOME = 30;
constexpr int FLAT_INCOME = 10;

SceneObject& Place(const Prefab& prefab, SceneObject* parent, const std::string& name)
{
    SceneObject& object = Scene::Get().Instantiate(prefab, parent);
    object.SetName(name);
    return object;
}

/// Makes `step` the area's tile, with its standing points, its painted name and its hidden name label.
void FitOutStep(SceneInventorySlot& area, SceneObject& step, const Prefab& labelPrefab, LabelPlacement placement)
{
    area.PrefabIns = step;
    step.Require<Label>("PaintedName").SetText(area.Name);
    // Seat 1 lands at index 0, which is why GetPlayerPos subtracts one. The points are copied as
    // world positions, so the step must already be in its final place. They are appended: fitting
    // out an area twice would leave the old points in front.
    for (int seat = 1; seat <= STANDING_POINTS; ++seat)
        area.PlayersPos.push_back(step.Require(std::to_string(seat) + "P").Position());

    SceneObject& label = Place(labelPrefab, &step.Require("4P"), std::to_string(area.ID));
    label.SetLocalScale(placement.scale);
    label.SetLocalPosition({0, 0, placement.depth});
    label.Require<Label>().SetText(area.Name);
    label.SetActive(false);
    area.CityNamePrefabIns = label;
}

void GiveBuffs(GameUnit& player, const std::vector<const BuffSlot*>& buffs)
{
    for (const BuffSlot* buff : buffs)
    {
        player.AddPlayerBuff(*buff);
        LogAction(&player, TipsActionType::Common_Tips, {buff->Describe});
    }
}

} // namespace

void SceneManager::Read(Fields& fields)
{
    fields.Require("MSceneInventory", MSceneInventory);
    fields.Require("MBuildingInventory", MBuildingInventory);

    // Without one of these the loading screen would wait for the board for good.
    RequireTemplate(fields, CITY_NAME_ADDRESS);
    RequireTemplate(fields, ResourcePath::Building_Prefab_Path.With(PLOT_PLATFORM_MODEL), {"BuildingPoint"});
    // These names must keep pace with STANDING_POINTS, because FitOutStep looks up every one of
    // them.
    RequireTemplate(fields, ResourcePath::Move_Prefab_Path.With(PLOT_STEP_MODEL), {"1P", "2P", "3P", "4P", "5P"});
}

void SceneManager::OnCreate()
{
    SceneRoot = Object();
    BuildingRoot = Object().Require("Buildings");
    DicePlatform = Object().Require("DicePlatform");
    FateGateTran = DicePlatform->Require("Gate");
    MBuildingInventory->InitDicContainer();
    // Set last, so that whoever reaches the board through it finds the roots resolved and the
    // building inventory initialised.
    Instance = this;
}

void SceneManager::OnDestroy()
{
    MSceneInventory->Clear();
    MBuildingInventory->Clear();
}

// Returns long before the board stands; LoadSceneFinished tells when it does. The board's
// instance, the camera, audio and effect managers and the global inventory must exist by now.
void SceneManager::InitByFrame()
{
    SceneObject& table = GetDicePlatformLookAt();
    CameraManager::Instance->SetDiceCameraFollowAndLootAt(&table, &table);
    MSceneInventory->InitConsumeMoney();
    InitCityNameObject(Bind(this, &SceneManager::LoadCityNameCallback));
    AudioManager::Instance->PlayEnvMusic(GlobalEventManager::Instance->MGlobalInventory->SettingSlot.EnvMusicTarget);
    EnableGateEmission(false);
}

void SceneManager::InitCityNameObject(const LoadResourceCallback& callback)
{
    LoadResByFrame::GetLoadResByFrame(CITY_NAME_ADDRESS, "CityNamePrefab",
                                      Bind(this, &SceneManager::OnCityNamePrefabLoaded, callback));
}

void SceneManager::OnCityNamePrefabLoaded(const LoadResourceCallback& callback, const AssetPtr& label,
                                          const std::string& name)
{
    callback(label, name);
}

// The label is loaded ahead of everything else because both branches hang a copy of it on their
// steps.
void SceneManager::LoadCityNameCallback(const AssetPtr& label, const std::string& /*name*/)
{
    InitSystemBuilding(AssetAs<Prefab>(label));
    InitStepAndBuildingPlatform(PLOT_PLATFORM_MODEL, PLOT_STEP_MODEL, AssetAs<Prefab>(label));
}

void SceneManager::InitSystemBuilding(const PrefabPtr& label)
{
    for (SceneInventorySlot& area : Areas())
    {
        if (area.IsPlot())
            continue;
        // Counted before the request, so that the callback finds its piece already on the books.
        // With three special areas the count reaches four: one for each of them and one for all
        // the plots together.
        ++_piecesDue;
        // Every special area has its own template and so its own request. The callback keeps a
        // pointer to the area, so the container must not be resized while loads are pending.
        LoadResByFrame::GetLoadResByFrame(ResourcePath::Move_Prefab_Path.With(area.PrefabName), area.PrefabName,
                                          Bind(this, &SceneManager::OnSystemStepLoaded, &area, label));
    }
}

void SceneManager::InitStepAndBuildingPlatform(const std::string& platformName, const std::string& stepName,
                                               const PrefabPtr& label)
{
    // One piece stands for the platform, the step and all plots, since a single callback sets them
    // up together.
    ++_piecesDue;
    LoadResByFrame::GetLoadResByFrame(ResourcePath::Building_Prefab_Path.With(platformName), platformName,
                                      Bind(this, &SceneManager::OnBuildingPlatformLoaded, stepName, label));
}

void SceneManager::OnBuildingPlatformLoaded(const std::string& stepName, const PrefabPtr& label,
                                            const AssetPtr& platform, const std::string& /*name*/)
{
    // The step is requested only now, so that its callback can be handed the finished platform.
    // The count stays as it is, because no plot stands yet.
    LoadResByFrame::GetLoadResByFrame(ResourcePath::Move_Prefab_Path.With(stepName), stepName,
                                      Bind(this, &SceneManager::OnStepPrefabLoaded, label, AssetAs<Prefab>(platform)));
}

void SceneManager::OnSystemStepLoaded(SceneInventorySlot* area, const PrefabPtr& label, const AssetPtr& step,
                                      const std::string& name)
{
    // A special area's own template says where it stands.
    FitOutStep(*area, Place(*AssetAs<Prefab>(step), SceneRoot, name), *label, SPECIAL_AREA_LABEL);
    OnPieceBuilt();
}

void SceneManager::OnStepPrefabLoaded(const PrefabPtr& label, const PrefabPtr& platform, const AssetPtr& step,
                                      const std::string& /*name*/)
{
    for (SceneInventorySlot& area : Areas())
    {
        // Noted ahead of the plot test, which would skip the bank. The ID is thus known before the
        // board can count as finished.
        if (area.MAreaType == AreaType::Bank)
            GlobalEventManager::Instance->BANK_ID = area.ID;
        if (!area.IsPlot())
            continue;
        SceneObject& tile = Place(*AssetAs<Prefab>(step), SceneRoot, area.PrefabName);
        // Must come before FitOutStep, which copies the positions of the standing points. The
        // other way round, the pieces of every plot would stand where the template was
        // instantiated.
        tile.SetPosition(area.StepPos);
        FitOutStep(area, tile, *label, PLOT_LABEL);

        area.BuildingPlatformIns = Place(*platform, BuildingRoot, area.BuildingPlatformName);
        area.BuildingPlatformIns->SetPosition(area.BuildingPlatformPos);
        area.BuildingPlatformIns->SetActive(false);
    }
    OnPieceBuilt();
}

// Each branch calls this once for each piece it counted, after the piece is fitted out. A missed
// call would keep the board unfinished, and an extra one would take the count past zero.
void SceneManager::OnPieceBuilt()
{
    --_piecesDue;
    LoadSceneFinished = _piecesDue == 0;
}

void SceneManager::EnableGateEmission(bool enable)
{
    // Stored before anything else, because sparks that are still loading check it when they
    // arrive.
    _gateGlows = enable;
    // Empties the field while handing over the old sparks, so that switching on twice does not
    // leave two sets and the next sparks to arrive find the field free.
    EffectManager::Instance->DespawnEffect(std::exchange(FateGateEffect, nullptr));

    Material& glow = *FateGateTran->Require<MeshRenderer>().GetMaterial(GATE_GLOW_SLOT);
    if (!enable)
    {
        glow.DisableKeyword(Material::EMISSION_KEYWORD);
        return;
    }
    glow.EnableKeyword(Material::EMISSION_KEYWORD);
    EffectManager::Instance->PlayWorldEffect("ParticleSystem_Sparks_RateOverTime",
                                             {.position = FateGateTran->Position(), .scale = Vec3(GATE_SPARKS_SCALE)},
                                             Bind(this, &SceneManager::OnGateSparksSpawned));
}

// Switched on and off again before the sparks arrive, they are despawned at once. Switched on, off
// and on, two sets arrive: the first is kept and the second despawned.
void SceneManager::OnGateSparksSpawned(SceneObject& sparks)
{
    // The gate may have switched while the first sparks were loading.
    if (_gateGlows && !FateGateEffect)
        FateGateEffect = sparks;
    else
        EffectManager::Instance->DespawnEffect(&sparks);
}

void SceneManager::ShowStars(const SceneInventorySlot& area)
{
    const BuildingSlot& building = area.MBuildingSlot;
    const int level = building.Level();
    // Without a building object there is nothing to attach the stars to. The last argument tells
    // the effect whether the number of stars is even: true for level 2, false for level 3.
    if (building.BuildingIns)
        EffectManager::Instance->PlayBuildingLevelEffect(level, *building.BuildingIns, level % 2 == 0);
}

int SceneManager::GetSceneStepCount() const
{
    return static_cast<int>(Areas().size());
}

SceneInventorySlot* SceneManager::GetSceneInventorySlot(int index) const
{
    // Indices just outside the board are allowed and give null. CheckAreaProfitDecrease relies on
    // this to stop at either end.
    return index >= 0 && index < GetSceneStepCount() ? &Areas()[index] : nullptr;
}

SceneInventorySlot* SceneManager::GetSceneInventorySlot(AreaType type) const
{
    const auto found = std::ranges::find(Areas(), type, &SceneInventorySlot::MAreaType);
    return found == Areas().end() ? nullptr : &*found;
}

Vec3 SceneManager::GetPlayerPos(int index, int playerIndex) const
{
    const SceneInventorySlot* area = GetSceneInventorySlot(index);
    // An unknown area gives the origin. A known one throws from at() if the seat is out of range
    // or the step has not been fitted out yet.
    return area ? area->PlayersPos.at(playerIndex - 1) : Vec3(0);
}

std::deque<Vec3> SceneManager::GetPlayerPath(const GameUnit& unit) const
{
    if (unit.m_diceNumber < 1)
        return {};
    std::deque<Vec3> path{unit.GetPos()};
    // The multiplier stretches the move, and the remainder carries it past the last area. On a
    // board of 40, a roll of 4 doubled from area 37 makes eight hops, to 38, 39, 0 and on to 5, so
    // the path holds nine points with the piece's own position in front.
    for (int hop = 1; hop <= unit.m_diceNumber * unit.NextDoubleDiceNumber; ++hop)
        path.push_back(GetPlayerPos((unit.m_kCurrAreaIndex + hop) % GetSceneStepCount(), unit.ActionIndex));
    return path;
}

std::vector<SceneInventorySlot*> SceneManager::GetCanReleaseCardArea() const
{
    // The pointers lead into the area container, so they hold only as long as it is not resized.
    std::vector<SceneInventorySlot*> free;
    for (SceneInventorySlot& area : Areas())
    {
        const bool hasCard = area.MCardEventInfo.MCardEventStatus != CardEventStatus::Default;
        if (!hasCard && !GameUnitManager::Instance->CheckAreaHasPlayer(area))
            free.push_back(&area);
    }
    return free;
}

const std::string& SceneManager::GetBuildingTypeName(BuildingType type) const
{
    const BuildingInventorySlot* entry = MBuildingInventory->GetBuildingInventorySlot(type);
    // A type without an entry falls back to the empty slot, so callers need no null check. The
    // returned reference lives no longer than the inventory.
    return (entry ? *entry : MBuildingInventory->EmptySlot).BuildingName;
}

SceneObject& SceneManager::GetDicePlatformLookAt() const
{
    return DicePlatform->Require("LookAt");
}

// Grows a row from this area in both directions until something unlike it turns up: another type,
// a bare plot or the end of the board, as the row does not wrap around. Each member of a row gets
// the same level.
int SceneManager::CheckAreaProfitDecrease(const SceneInventorySlot& area) const
{
    if (!area.IsBuilt())
        return 0;

    const auto isAlike = [&](int index) {
        const SceneInventorySlot* other = GetSceneInventorySlot(index);
        return other && other->IsBuilt() && other->MBuildingSlot.MBuildingType == area.MBuildingSlot.MBuildingType;
    };
    int first = area.ID;
    int last = area.ID;
    while (isAlike(first - 1))
        --first;
    while (isAlike(last + 1))
        ++last;
    // Alike buildings on areas 4 to 8 make a row of 5, and 5 - 2 gives level 3. Rows of one or two
    // stay at 0, and from seven upward the level stays at 5.
    return std::clamp(last - first + 1 - LONGEST_UNCUT_RUN, 0, HIGHEST_CUT_LEVEL);
}

std::map<int, int> SceneManager::CalBuildingDayProfit() const
{
    std::map<int, int> incomes;
    for (const SceneInventorySlot& area : Areas())
    {
        // Areas in any other status earn nothing. A sold area must have an owner, as the pointer
        // is used unchecked below.
        if (area.MAreaStatus != AreaStatus::Sold)
            continue;
        const BuildingSlot& building = area.MBuildingSlot;
        // A seat starts at 0 when first met, and one without sold areas is missing from the map. A
        // level 2 hotel and a bare plot bring their owner 2 * 300 + 10 = 610.
        incomes[area.UnderPlayer->ActionIndex] +=
            building.IsBuilt() ? GetDayProfitByBuildingType(building.MBuildingType, building.Level()) : FLAT_INCOME;
    }
    return incomes;
}

int SceneManager::GetDayProfitByBuildingType(BuildingType type, int level)
{
    switch (type)
    {
    case BuildingType::Restaurant:
        return RESTAURANT_INCOME * level;
    case BuildingType::Hotel:
    case BuildingType::BleachHotel:
        return HOTEL_INCOME * level;
    case BuildingType::Store:
    case BuildingType::Street_Food:
        return STALL_INCOME * level;
    // The level plays no part here, so such a building earns as much as a bare plot.
    default:
        return FLAT_INCOME;
    }
}

void SceneManager::CheckAuctionArea() const
{
    const GameUnitManager& players = *GameUnitManager::Instance;
    // Collected by seat, so that a player with several running bids gets one message naming all
    // the areas.
    std::map<int, std::vector<std::string>> ledBySeat;
    for (SceneInventorySlot& area : Areas())
    {
        BuildingAuctionSlot& auction = area.MBuildingAuctionSlot;
        if (!auction.OfferPlayer)
            continue;
        ++auction.loopTime;
        // With four players, a bid counted from 0 is still in progress after the fourth call and
        // settles on the fifth. A bid settled here is left out of the progress message.
        if (auction.loopTime > players.PlayerCount())
            SettleAuction(area);
        else
            ledBySeat[auction.OfferPlayer->ActionIndex].push_back(area.Name);
    }
    for (const auto& [seat, names] : ledBySeat)
        LogAction(players.GetPlayerByActionIndex(seat), TipsActionType::Auction_In_Progress, {JoinWithCommas(names)});
}

const BuildingInventorySlot* SceneManager::SuitedBaseOn(const SceneInventorySlot& area) const
{
    const BuildingType type = area.MBuildingSlot.MBuildingType;
    // The building type and the area's suitability must both fit. The lookup below can also come
    // back empty, so callers test the result for null either way.
    if (!IsFlowerOrCottonBase(type) || !GlobalEventManager::Instance->CheckForeverBuffArea(area.ID))
        return nullptr;
    return MBuildingInventory->GetBuildingInventorySlot(type);
}

void SceneManager::AddForeverBuff(GameUnit& player, const SceneInventorySlot& area) const
{
    const BuildingInventorySlot* base = SuitedBaseOn(area);
    if (base && area.IsOwnedBy(player))
        GiveBuffs(player, base->OwnerBuffContainer);
}

// Looks at the area the player stands on, so LastArea must be set. The owner gets nothing here, as
// its own buffs come through AddForeverBuff.
void SceneManager::AddStopAndConsumeBuff(GameUnit& player) const
{
    const BuildingInventorySlot* base = SuitedBaseOn(*player.LastArea);
    if (base && !player.LastArea->IsOwnedBy(player))
        GiveBuffs(player, base->PassBuffContainer);
}

} // namespace landlux
