/*
 * Moves a player's cash and decides what happens when it runs short. `UpgradeMoney` sends a change
 * one of three ways: an automatic player may mortgage a plot first, a human's shortfall is
 * deferred to `Shortfalls`, and the rest is applied directly. They all end in `ApplyMoney`, where
 * ruin is detected. Mortgages, the start bonus and automatic bids build on the same functions.
 */
#include "rules/player/GameUnit.h"

#include "foundation/GlobalEventManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/Mortgage.h"
#include "rules/board/SceneManager.h"
#include "ui/hud/MainUI.h"

namespace landlux
{
namespace
{

/// With a mortgage running, an automatic player bids only when it has this much.
constexpr int MONEY_TO_BID_IN_DEBT = 1'000'000;

/// It bids only below this part of its cash.
constexpr int BID_BUDGET_DIVISOR = 3;

bool HasMortgage(const GameUnit& player)
{
    return SceneManager::Instance->MSceneInventory->CalHoldAreaCount(player) > 0;
}

SceneInventorySlot* RandomUnmortgagedArea(const GameUnit& owner)
{
    std::vector<SceneInventorySlot*> areas;
    for (SceneInventorySlot& area : SceneManager::Instance->Areas())
    {
        if (area.IsOwnedBy(owner) && !area.IsMortgaged())
            areas.push_back(&area);
    }
    if (areas.empty())
        return nullptr;
    // The upper bound is exclusive, so the size itself is never drawn.
    return areas[GlobalEventManager::Instance->GetRandIntNum(0, static_cast<int>(areas.size()), false)];
}

} // namespace

// A charge that leaves exactly 0 is a shortfall too: with 500 in hand, -499 is applied and -500
// waits. A player who is already broken has nothing to raise, so its charges are not deferred.
void GameUnit::UpgradeMoney(int change)
{
    // A payer who is raising money already settles everything at the end, even if it has gone automatic since.
    const bool decidesForItself = MPlayerFlag.IsHolding || !IsAutoOrNPC();
    if (!decidesForItself)
        RaiseMoneyAndPay(change);
    else if (IsShortfall(change) && !IsBroken)
        GameUnitManager::Instance->MShortfalls.Defer(*this, change);
    else
        ApplyMoney(change);
}

int GameUnit::FreeMoney() const
{
    // The waiting charges are 0 or less, hence the plus. 500 in hand with -800 waiting gives -300.
    return CurrMoney + GameUnitManager::Instance->MShortfalls.Owed(*this);
}

void GameUnit::RaiseMoneyAndPay(int change)
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    // One mortgage at most. The loan comes back through `UpgradeMoney` as a gain, which is no
    // shortfall, so this does not recurse further. If the loan is too small, `ApplyMoney` ends in
    // bankruptcy.
    if (IsShortfall(change))
        HoldArea(nullptr, rules.AUTO_HOLD_BUILDING_MONEY, rules.AUTO_HOLD_LOOP_TIME, rules.AUTO_HOLD_RATE);
    ApplyMoney(change);
}

void GameUnit::ApplyMoney(int change)
{
    CurrMoney += change;
    // Must precede the HUD update, since it lifts a negative balance to 0: 300 less 500 shows as
    // 0, not -200.
    CheckIsBroken(true);
    MainUI::Instance->UpdatePlayerMoney(*this, change);
}

bool GameUnit::CheckIsBroken(bool showTips)
{
    // Ruin is final: money that arrives later does not clear `IsBroken`.
    if (CurrMoney > 0)
        return IsBroken;
    IsBroken = true;
    CurrMoney = 0;
    if (showTips)
        LogAction(this, TipsActionType::Bankruptcy);
    return true;
}

void GameUnit::CollectStartBonus()
{
    // The amount is read from `LastArea`, so the piece must already be on the start area.
    const int bonus = LastArea->CurrNeedCMoney;
    UpgradeMoney(bonus);
    ResourceInfo.ChangeSystem(bonus);
    PlayAddCoinsSound();
    LogAction(this, TipsActionType::Restart_Harvest);
}

void GameUnit::HoldArea(SceneInventorySlot* area, int holdMoney, int loopTime, float rate)
{
    if (!area)
        area = RandomUnmortgagedArea(*this);
    // With no plot left to mortgage, nothing changes and the caller's charge goes ahead unaided.
    if (!area)
        return;

    const MortgageFigures figures = CalMortgage(*area, holdMoney, loopTime, rate);
    area->MHoldInBankSlot = {.HoldMoney = figures.loan,
                             .ShouldBackMoney = figures.total,
                             .BackLoop = loopTime,
                             .Rate = rate,
                             .MoneyPerLoop = figures.instalment,
                             .HoldStatus = HoldStatusEnum::Hold,
                             .IsEmpty = !area->IsBuilt()};
    UpgradeMoney(figures.loan);
    // The debt is booked with everything to be paid back, the gain only with the loan.
    ResourceInfo.ChangeHold(figures.total);
    ResourceInfo.ChangeHoldProfit(figures.loan);
    MainUI::Instance->UpdatePlayerMoney(*this, figures.loan);
    LogAction(this, TipsActionType::Hold_Area_Building, {area->Name, area->GetBuildingTypeName(), figures.loan});
}

void GameUnit::AutoAuctionArea()
{
    const int cash = FreeMoney();
    if (cash < MONEY_TO_BID_IN_DEBT && HasMortgage(*this))
        return;

    BuildingAuctionSlot* choice = nullptr;
    for (SceneInventorySlot& area : SceneManager::Instance->Areas())
    {
        BuildingAuctionSlot& auction = area.MBuildingAuctionSlot;
        if (area.MAreaStatus != AreaStatus::Auction)
            continue;
        // The bid is placed after the loop, so leading any one auction keeps the player out of all
        // the others.
        if (IsSamePlayer(auction.OfferPlayer))
            return;
        // It would rather outbid a rival than open an auction.
        const bool isBetter = !choice || (auction.OfferPlayer && !choice->OfferPlayer);
        // The current price must be strictly below a third of the free cash: with 1,200,000, an
        // auction at 400,000 is passed over.
        if (isBetter && auction.GetCurrAuctionMoney() < cash / BID_BUDGET_DIVISOR)
            choice = &auction;
    }
    if (choice)
        choice->SetAuction(*this, 1);
}

bool GameUnit::CheckHasHoldAndDisBankLessSix() const
{
    // A bank underfoot or behind gives 0 or less and does not count.
    const int distance = GlobalEventManager::Instance->BANK_ID - LastArea->ID;
    return distance >= 1 && distance <= HIGHEST_FACE && HasMortgage(*this);
}

} // namespace landlux
