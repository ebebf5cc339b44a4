/*
 * Checks the board catalogue as it loads, prepares its areas for a game, and answers questions
 * that concern the whole board. InitConsumeMoney has to run before the areas' numbers, names and
 * first tolls can be used, and it needs the building catalogue to be in place. During play,
 * mortgages are charged plot by plot, and each is settled in a callback once the payer has found
 * the money. The opening fly-through keeps a count of buildings still to come, which its callbacks
 * bring down to zero.
 */
#include "data/SceneInventory.h"

#include "data/CatalogueChecks.h"
#include "engine/model/Material.h"
#include "foundation/ResourcePath.h"
#include "presentation/CameraManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainTipsUI.h"

#include <algorithm>

namespace landlux
{

namespace
{

// Replaces whatever amount was authored for the start area.
constexpr int START_BONUS = 20'000;

/// Every player starts with this part of what the whole board costs.
constexpr int STARTING_MONEY_DIVISOR = 3;

// The start and the bank count toward this, which leaves room for two further areas that are no
// plots.
constexpr int MOST_SPECIAL_AREAS = 4;

/// The winner's fireworks rise over the areas 13 to 17.
constexpr std::size_t FEWEST_AREAS = 18;

// The size is tested first because front() needs at least one area.
void CheckLayout(const Fields& fields, const std::vector<SceneInventorySlot>& areas)
{
    if (areas.size() < FEWEST_AREAS)
        fields.Fail("a board needs at least " + std::to_string(FEWEST_AREAS) + " areas");
    if (areas.front().MAreaType != AreaType::Start)
        fields.Fail("the first area, " + Quoted(areas.front().Name) + ", must be the start");
    if (std::ranges::count(areas, AreaType::Bank, &SceneInventorySlot::MAreaType) == 0)
        fields.Fail("the board has no bank");

    int specialAreas = 0;
    for (const SceneInventorySlot& area : areas)
    {
        // The counter rises only for areas that are no plots, since && skips its right side for a
        // plot. The fourth such area passes and the fifth is reported.
        if (!area.IsPlot() && ++specialAreas > MOST_SPECIAL_AREAS)
            fields.Fail("with " + Quoted(area.Name) + " more than four areas are no plots");
    }
}

void CheckSpecialModels(const Fields& fields, const std::vector<SceneInventorySlot>& areas)
{
    // The index counts plots as well, so it equals the ID that InitConsumeMoney later gives the
    // area.
    for (int index = 0; const SceneInventorySlot& area : areas)
    {
        if (!area.IsPlot())
            RequireTemplate(fields, ResourcePath::Move_Prefab_Path.With(index), {"1P", "2P", "3P", "4P", "5P"});
        ++index;
    }
}

/// Once the instalment has been taken: the debt that it leaves, and the end of a mortgage paid off by a payer who
/// is still in the game.
void SettleInstalment(GameUnit& payer, SceneInventorySlot& area, int instalment)
{
    // The debt goes down even if the payer turns out to be broke; only the end of the mortgage
    // depends on the tests below.
    payer.ResourceInfo.ChangeHold(-instalment);
    BuildingHoldInBankSlot& mortgage = area.MHoldInBankSlot;
    // PassLoop already includes this instalment. With a BackLoop of 3, the first two payments
    // return here and the third clears the mortgage. The mortgage is tested again because it may
    // have ended before a delayed settlement runs.
    if (payer.CheckIsBroken(false) || !area.IsMortgaged() || mortgage.PassLoop < mortgage.BackLoop)
        return;
    mortgage.Clear();
    LogAction(&payer, TipsActionType::Clear_Building_Hold, {area.Name, area.GetBuildingTypeName()});
}

// The payment is booked on the mortgage at once, while the debt and a possible end of the mortgage
// wait for SettleInstalment. The callback holds the amount by value, but the area by reference, so
// the board's list must not be reallocated meanwhile.
void PayInstalment(GameUnit& payer, SceneInventorySlot& area)
{
    BuildingHoldInBankSlot& mortgage = area.MHoldInBankSlot;
    const int instalment = mortgage.MoneyPerLoop;
    payer.UpgradeMoney(-instalment);
    mortgage.BackMoney += instalment;
    ++mortgage.PassLoop;
    LogAction(&payer, TipsActionType::Back_Building_Hold, {mortgage.PassLoop, instalment});

    // A person short of it pays when the list of its plots closes, and only then is the mortgage settled.
    GameUnitManager::Instance->MShortfalls.AfterCharges(
        payer, Bind(&payer, [&payer, &area, instalment] { SettleInstalment(payer, area, instalment); }));
}

} // namespace

void SceneInventory::Read(Fields& fields)
{
    fields.Require("DefaultMat", DefaultMat);
    fields.Require("AuctionMat", AuctionMat);
    fields.Require("Container", Container);
    CheckLayout(fields, Container);
    CheckSpecialModels(fields, Container);
}

// The ID is set first because both names are made from it: the plot at index 3 gets "3" and "1-3".
// Tolls start at level 1 even though nothing is built yet.
void SceneInventory::InitConsumeMoney()
{
    int index = 0;
    for (SceneInventorySlot& area : Container)
    {
        area.ID = index++;
        area.PrefabName = std::to_string(area.ID);
        if (area.IsPlot())
        {
            area.ResetBuildingConsume(1);
            area.BuildingPlatformName = "1-" + area.PrefabName;
        }
        else if (area.MAreaType == AreaType::Start)
        {
            area.CurrNeedCMoney = START_BONUS;
        }
    }
}

// The prices are added up before the division, so only one remainder is lost: plots of 5000, 5000
// and 6000 add 16000 / 3 = 5333.
int SceneInventory::CalBuyAllMoneyArea(int addMoney) const
{
    int allPrices = 0;
    for (const SceneInventorySlot& area : Container)
        allPrices += area.IsPlot() ? area.BuyAreaMoney : 0;
    return addMoney + allPrices / STARTING_MONEY_DIVISOR;
}

int SceneInventory::CalHoldAreaCount(const GameUnit& unit) const
{
    return static_cast<int>(std::ranges::count_if(Container, [&](const SceneInventorySlot& area) {
        return area.IsPlot() && area.IsOwnedBy(unit) && area.IsMortgaged();
    }));
}

// A plot that is up for auction does not count as sold.
bool SceneInventory::IsAllAreaSold() const
{
    return std::ranges::all_of(Container, [](const SceneInventorySlot& area) {
        return !area.IsPlot() || area.MAreaStatus == AreaStatus::Sold;
    });
}

// Buildings are counted whoever owns them, so one player's buildings alone can reach the number.
bool SceneInventory::CheckTheFirstTwoStarBuilding() const
{
    const auto tallBuildings = std::ranges::count_if(Container, [](const SceneInventorySlot& area) {
        return area.IsPlot() && area.MBuildingSlot.LevelType >= BuildingLevelType::Three_Level;
    });
    return tallBuildings >= GameUnitManager::Instance->PlayerCount();
}

// A unit that has no area yet owns none, hence the null test before the area is used.
bool SceneInventory::IsOwnArea(const GameUnit& unit)
{
    return unit.LastArea != nullptr && unit.LastArea->IsOwnedBy(unit);
}

// A plot under auction is passed over, because its status is no longer Sold. A unit with several
// mortgages is charged separately for each, in board order.
void SceneInventory::CheckHoldReduceMoney(GameUnit& unit)
{
    for (SceneInventorySlot& area : Container)
    {
        if (area.MAreaStatus == AreaStatus::Sold && area.IsOwnedBy(unit) && area.IsMortgaged())
            PayInstalment(unit, area);
    }
}

void SceneInventory::CGShow()
{
    SceneManager::Instance->EnableGateEmission(true);
    for (SceneInventorySlot& area : Container)
    {
        // Raising a building reads the building point on the platform, so an area without a
        // platform must be skipped.
        if (!area.BuildingPlatformIns)
            continue;
        ++_introBuildingsDue;
        area.CGBuildBuilding(Bind(this, &SceneInventory::OnIntroBuildingShown, &area));
    }
}

// Runs once for each building, after it has been placed and decorated. The platform becomes active
// only now, and the building that brings the count to zero ends the fly-through.
void SceneInventory::OnIntroBuildingShown(SceneInventorySlot* area)
{
    area->BuildingPlatformIns->SetActive(true);
    if (--_introBuildingsDue == 0)
        CameraManager::Instance->IsCGEnd = true;
}

void SceneInventory::AfterCGDestroyBuildings()
{
    for (SceneInventorySlot& area : Container)
        area.HideBuilding();
}

// The areas themselves stay in the list, so their order and authored data survive for the next
// game.
void SceneInventory::Clear()
{
    for (SceneInventorySlot& area : Container)
        area.Clear();
}

} // namespace landlux
