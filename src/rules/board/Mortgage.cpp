/*
 * Works out what a mortgage pays and costs, and sends plots to auction when their owners give them
 * up. `GiveUpMortgagedArea` counts plots given up early in `HoldToAuctionTimes`, and
 * `ChargeHoldToAuctionFine` fines by that count. `SellOffMortgagedAreas` sets it back to zero
 * after each plot, so such sales lead to no fine.
 */
#include "rules/board/Mortgage.h"

#include "data/Money.h"
#include "foundation/GlobalEventManager.h"
#include "rules/board/Auction.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainTipsUI.h"

#include <algorithm>
#include <cmath>

namespace landlux
{
namespace
{

constexpr int FINE_PERCENT = 40;

/// What a flower or cotton base gives its owner.
constexpr const char* BASE_OWNER_BUFF_ID = "Buff_AF5CP";

/// A full loan that has seen an instalment is the best one to walk away from.
bool IsGivenUpFirst(const SceneInventorySlot* area)
{
    const BuildingHoldInBankSlot& mortgage = area->MHoldInBankSlot;
    return mortgage.HoldMoney >= GlobalEventManager::Instance->AUTO_HOLD_BUILDING_MONEY && mortgage.PassLoop >= 1;
}

void HoldToAuction(GameUnit& owner, SceneInventorySlot& area)
{
    // The auction takes away the owner but leaves the building, so its type can still be read
    // below; `owner` is passed in for that reason.
    GiveUpMortgagedArea(area);
    if (area.IsBuilt() && IsFlowerOrCottonBase(area.MBuildingSlot.MBuildingType))
        owner.RemovePlayerBuffer(BASE_OWNER_BUFF_ID, false);
}

} // namespace

int LoanFor(const SceneInventorySlot& area, int holdMoney)
{
    return area.IsBuilt() ? holdMoney : holdMoney / 2;
}

MortgageFigures CalMortgage(const SceneInventorySlot& area, int holdMoney, int laps, float rate)
{
    const int loan = LoanFor(area, holdMoney);
    // Interest compounds per lap: a loan of 80,000 over 2 laps at 0.5 comes to 180,000, or 90,000
    // a lap. `laps` must be above zero, and fractions are cut off.
    const float total = std::pow(1 + rate, static_cast<float>(laps)) * static_cast<float>(loan);
    return {.loan = loan,
            .total = static_cast<int>(total),
            .instalment = static_cast<int>(total / static_cast<float>(laps))};
}

void GiveUpMortgagedArea(SceneInventorySlot& area)
{
    GameUnit& owner = *area.UnderPlayer;
    const BuildingHoldInBankSlot& mortgage = area.MHoldInBankSlot;
    // Booked before `SendToAuction`, which clears both the mortgage and the owner.
    owner.ResourceInfo.ChangeHold(mortgage.BackMoney - mortgage.ShouldBackMoney);
    if (mortgage.PassLoop == 0)
        ++owner.HoldToAuctionTimes;
    SendToAuction(area);
}

void ChargeHoldToAuctionFine(GameUnit& player)
{
    if (player.IsBroken || player.HoldToAuctionTimes < GlobalEventManager::Instance->HOLD_TO_AUCTION_MAX_FLAG)
        return;
    const int fine = PercentOf(player.CurrMoney, FINE_PERCENT);
    player.UpgradeMoney(-fine);
    player.ResourceInfo.ChangeSystem(-fine);
    LogAction(&player, TipsActionType::Hold_To_Auction_Fraud, {fine});
}

void SellOffMortgagedAreas(GameUnit& player)
{
    std::vector<SceneInventorySlot*> plots;
    int instalments = 0;
    for (SceneInventorySlot& area : SceneManager::Instance->Areas())
    {
        if (!area.IsOwnedBy(player) || !area.IsMortgaged())
            continue;
        plots.push_back(&area);
        instalments += area.MHoldInBankSlot.MoneyPerLoop;
    }
    std::ranges::reverse(plots);
    // Keeps the order within both groups: of plots 1 to 5, with 2 and 4 preferred, the order is 4,
    // 2, 5, 3, 1.
    std::stable_partition(plots.begin(), plots.end(), IsGivenUpFirst);

    for (SceneInventorySlot* plot : plots)
    {
        // Tested before each plot, so nothing goes if the cash covers all instalments. With 50,000
        // in cash and two instalments of 30,000, one plot goes.
        if (player.CheckEnoughMoney(instalments))
            return;
        // Must be read before the plot goes, because the auction clears its mortgage.
        instalments -= plot->MHoldInBankSlot.MoneyPerLoop;
        HoldToAuction(player, *plot);
        player.HoldToAuctionTimes = 0;
    }
}

} // namespace landlux
