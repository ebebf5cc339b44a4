#include "rules/board/Auction.h"

#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainTipsUI.h"

namespace landlux
{
namespace
{

constexpr int BID_STEP = 10'000;

/// A bidder who can't pay loses this part of its cash.
constexpr int FINE_DIVISOR = 10;

int StartingPrice(const SceneInventorySlot& area)
{
    int price = area.BuyAreaMoney;
    for (int level = 1; level <= area.GetBuildingLevel(); ++level)
        price += area.CalUpgradeMoney(area.MBuildingSlot.MBuildingType, level);
    return price;
}

/// The auction stays open at its price, for the next bid to raise.
void DropTheLead(SceneInventorySlot& area)
{
    area.MBuildingAuctionSlot.loopTime = 0;
    area.MBuildingAuctionSlot.OfferPlayer = nullptr;
}

void FineBidder(GameUnit& bidder, SceneInventorySlot& area)
{
    const int fine = bidder.CurrMoney / FINE_DIVISOR;
    bidder.UpgradeMoney(-fine);
    DropTheLead(area);
    LogAction(&bidder, TipsActionType::Auction_Failed, {area.Name, area.GetBuildingTypeName(), fine});
}

void SellToBidder(GameUnit& bidder, SceneInventorySlot& area, int price)
{
    bidder.UpgradeMoney(-price);
    LogAction(&bidder, TipsActionType::Auction_Succeed, {price, area.Name, area.GetBuildingTypeName()});
    area.MBuildingAuctionSlot.Clear();
    area.UnderPlayer = bidder;
    area.MAreaStatus = AreaStatus::Sold;
    area.ResetAreaAndBuildingAreaMat(bidder.GetPlayerMaterial());
    bidder.ResourceInfo.ChangeInvestment(price);
    if (area.IsBuilt())
        SceneManager::Instance->AddForeverBuff(bidder, area);
}

} // namespace

void SendToAuction(SceneInventorySlot& area)
{
    const int price = StartingPrice(area);
    area.MAreaStatus = AreaStatus::Auction;
    area.MBuildingAuctionSlot.InitAuction(price, BID_STEP);
    area.ResetAreaAndBuildingAreaMat(SceneManager::Instance->MSceneInventory->AuctionMat);
    LogAction(area.UnderPlayer, TipsActionType::Auction_Tips, {area.Name, area.GetBuildingTypeName(), price});
    area.UnderPlayer = nullptr;
    area.MHoldInBankSlot.Clear();
}

void SettleAuction(SceneInventorySlot& area)
{
    GameUnit& bidder = *area.MBuildingAuctionSlot.OfferPlayer;
    const int price = area.MBuildingAuctionSlot.GetCurrAuctionMoney();

    // A player that is out takes no part: a plot that it won would be out of play for good, and it has nothing to be
    // fined. Cash that a waiting charge has claimed pays for nothing else.
    if (bidder.IsBroken)
        DropTheLead(area);
    else if (!bidder.CheckEnoughMoney(price))
        FineBidder(bidder, area);
    else
        SellToBidder(bidder, area, price);
}

} // namespace landlux
