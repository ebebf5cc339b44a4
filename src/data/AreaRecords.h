#pragma once

#include "data/BuffSlot.h"
#include "data/BuildingType.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace landlux
{

class GameUnit;
class SceneObject;
struct ShopItemInventorySlot;

/// What stands on an area.
struct BuildingSlot
{
    void Read(Fields& fields);

    bool IsBuilt() const { return LevelType != BuildingLevelType::Default; }
    int Level() const { return static_cast<int>(LevelType); }

    Ref<SceneObject> BuildingIns;

    /// A plot carries a type even before anything is built on it.
    BuildingType MBuildingType = BuildingType::Default;
    BuildingLevelType LevelType = BuildingLevelType::Default;
};

struct BuildingAuctionSlot
{
    void InitAuction(int auctionMoney, int addMoneyPerTime);

    /// A bid that raises the price by `rate` steps.
    void SetAuction(GameUnit& unit, int rate);
    int GetCurrAuctionMoney() const { return AuctionMoney + CurrOffer; }
    void Clear() { *this = {}; }

    /// The starting price, and all raises so far.
    int AuctionMoney = 0;
    int CurrOffer = 0;

    /// Rolls since the last bid.
    int loopTime = 0;

    /// The bid step.
    int AddMoneyPerTime = 0;
    Ref<GameUnit> OfferPlayer;
};

enum class HoldStatusEnum
{
    Default,
    Hold
};

/// An area's mortgage.
struct BuildingHoldInBankSlot
{
    void Clear() { *this = {}; }

    /// The loan, and the total to repay.
    int HoldMoney = 0;
    int ShouldBackMoney = 0;

    /// The number of instalments, and the interest for each.
    int BackLoop = 0;
    float Rate = 0;

    /// Money and instalments paid so far.
    int BackMoney = 0;
    int PassLoop = 0;
    int MoneyPerLoop = 0;
    HoldStatusEnum HoldStatus = HoldStatusEnum::Default;

    /// The plot was bare when it was mortgaged.
    bool IsEmpty = false;
};

/// A toll modifier: how a type of building does in a city.
struct GainOrLossBuilding
{
    void Read(Fields& fields);

    BuildingType MBuildingType = BuildingType::Default;

    /// Anything but `Add` lowers the rent.
    AddOrReduceType MAddOrReduce = AddOrReduceType::Default;

    /// A fraction of the rent.
    float Value = 0;
    std::string Describe;
};

enum class RandEventType
{
    Default,
    Odd_Dice_Number,
    Event_Dice_Number,
    Consume,
    Pass_Or_Stop,
    Dice_Number_Is_One,
    Dice_Number_Is_Six,
    Pass_Self_Area
};

constexpr auto EnumNames(RandEventType)
{
    return std::array{"Default",      "Odd_Dice_Number",    "Event_Dice_Number",  "Consume",
                      "Pass_Or_Stop", "Dice_Number_Is_One", "Dice_Number_Is_Six", "Pass_Self_Area"};
}

/// An area event.
struct RandEventInfo
{
    void Read(Fields& fields);

    RandEventType MEventType = RandEventType::Default;
    BuildingType MBuildingType = BuildingType::Default;

    /// Never null in a catalogue.
    const BuffSlot* MBuffSlot = nullptr;
};

enum class CardEventStatus
{
    Default,
    Trigger
};

/// The gift card that lies on an area.
struct CardEventInfo
{
    /// Takes it off the board: its marker goes back to the pool.
    void Reset();

    Ref<SceneObject> prefab;
    const ShopItemInventorySlot* ItemSlot = nullptr;
    CardEventStatus MCardEventStatus = CardEventStatus::Default;
};

} // namespace landlux
