/*
 * Reads the board's building, toll and event records from catalogues, and changes the state of
 * auctions and gift cards during play.
 */
#include "data/AreaRecords.h"

#include "data/BuffInventory.h"
#include "engine/assets/Fields.h"
#include "presentation/EffectManager.h"
#include "rules/player/GameUnit.h"

namespace landlux
{

void BuildingSlot::Read(Fields& fields)
{
    fields.Require("MBuildingType", MBuildingType);
}

void BuildingAuctionSlot::InitAuction(int auctionMoney, int addMoneyPerTime)
{
    Clear();
    AuctionMoney = auctionMoney;
    AddMoneyPerTime = addMoneyPerTime;
}

void BuildingAuctionSlot::SetAuction(GameUnit& unit, int rate)
{
    OfferPlayer = unit;
    // With a starting price of 1000 and a step of 100, a bid at rate 2 adds 200, and
    // GetCurrAuctionMoney gives 1200.
    CurrOffer += rate * AddMoneyPerTime;
    loopTime = 0;
}

void GainOrLossBuilding::Read(Fields& fields)
{
    fields.Require("MBuildingType", MBuildingType);
    fields.Require("MAddOrReduce", MAddOrReduce);
    fields.Require("Value", Value);
    fields.Read("Describe", Describe);
}

void RandEventInfo::Read(Fields& fields)
{
    fields.Require("MEventType", MEventType);
    fields.Read("MBuildingType", MBuildingType);
    MBuffSlot = BuffInventory::ReadReference(fields, "MBuffSlot");
}

void CardEventInfo::Reset()
{
    // The marker must go first, because the assignment below clears the reference to it.
    EffectManager::Instance->DespawnEffect(prefab);
    *this = {};
}

} // namespace landlux
