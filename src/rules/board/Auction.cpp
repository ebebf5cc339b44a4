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

void FineBidder(GameUnit& bidder, SceneInventorySlot& area)
{
    const int fine = bidder.CurrMoney / FINE_DIVISOR;
    bidder.UpgradeMoney(-fine);
    area.MBuildingAuctionSlot.loopTime = 0;
    area.MBuildingAuctionSlot.OfferPlayer = nullptr;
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

    // Money can still reach a bankrupt player, but a plot that it won would be out of play for good.
    if (bidder.IsBroken || !bidder.CheckEnoughMoney(price))
        FineBidder(bidder, area);
    else
        SellToBidder(bidder, area, price);
}

} // namespace landlux
