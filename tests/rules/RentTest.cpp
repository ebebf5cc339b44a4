/*
 * Checks how much rent is charged, who gets it and at which moment of a turn. RentAt calls
 * PayAreaConsume directly and so isolates the sum, while the tests of timing use real throws and
 * read the order of the log. The sum starts from the plot's CurrNeedCMoney and is changed by the
 * stage, the hour, the row of like buildings and the city. The last test covers the income that
 * owners get when a day ends.
 */
#include "rules/RulesTest.h"

#include "rules/TimeManager.h"
#include "rules/board/Rent.h"

namespace landlux
{
namespace
{

using enum BuildingType;

class RentTest : public RulesTest
{
protected:
    void SetUp() override { Begin(); }

    /// What seat 1 pays on that area.
    static int RentAt(int area)
    {
        Place(1, area);
        const int before = Money(1);
        PayAreaConsume(Player(1));
        return before - Money(1);
    }
};

TEST_F(RentTest, StageHourRowAndCityEachCutOffTheirFraction)
{
    for (const int area : {8, 9, 10})
        Give(area == 8 ? 2 : 3, area, Store, 1);
    Area(8).CurrNeedCMoney = 3000;
    Area(8).GainOrLossContainer = {{.MBuildingType = Store, .MAddOrReduce = AddOrReduceType::Add, .Value = 0.2F}};
    Building(Store).StoreNormalTimeRate = 0.8F;
    Rules().MCurrStageType = StageType::Stage_2;

    // The stage raises 3,000 by 5% to 3,150, the hour's 0.8 makes that 2,520, the row of three
    // stores takes 10% and leaves 2,268, and the city adds 20% for 2,721.6, cut to 2,721.
    EXPECT_EQ(RentAt(8), 2721);
    EXPECT_EQ(Money(2), CASH + 2721);
    EXPECT_EQ(Player(1).ResourceInfo.Consume, 2721);
    EXPECT_EQ(Player(2).ResourceInfo.Profit, 2721);
    EXPECT_TRUE(LogRuns({"down 10%", "Rusty pays $2,721", "Marlin collects $2,721"}));

    Player(2).IsBroken = true;
    EXPECT_EQ(RentAt(8), 0);
}

TEST_F(RentTest, RushHourRaisesOnlyTheTypesThatHaveOne)
{
    for (const auto& [type, rent] : {std::pair{Restaurant, 1500},
                                     {Hotel, 1500},
                                     {Store, 1500},
                                     {Street_Food, 1500},
                                     {BleachHotel, 1000},
                                     {Cotton_Base, 1000}})
    {
        Building(type).RightTimeIncreaseRate = 0.5F;
        // The charging hour is set to the current one, so the rush is on whatever the clock says.
        Building(type).ChargeTimerContainer = {TimeManager::Instance->GetTimerInventorySlot()};
        Give(2, 8, type, 1);
        Area(8).CurrNeedCMoney = 1000;
        EXPECT_EQ(RentAt(8), rent) << Building(type).BuildingName;
    }
}

TEST_F(RentTest, ALargeRentDoesNotOverflowOnTheWay)
{
    GiveToll(2, 8, 100'000'000);
    SetMoney(1, 200'000'000);
    Rules().MCurrStageType = StageType::Stage_3;
    // Multiplying by 125 before dividing by 100 would pass through 12,500,000,000, which a 32-bit
    // int can't hold.
    EXPECT_EQ(RentAt(8), 125'000'000);
}

TEST_F(RentTest, ARowOfLikeBuildingsCutsUpToHalfAndEndsWithTheBoard)
{
    int built = 0;
    for (const int cutLevel : {0, 0, 1, 2, 3, 4, 5, 5, 5})
    {
        ++built;
        // Owners alternate, so the row counts neighbours of one type whoever owns them. The cut
        // begins with the third building and stays at level 5 from the seventh on.
        Give(1 + built % 2, built, Hotel, 1);
        EXPECT_EQ(Board().CheckAreaProfitDecrease(Area(1)), cutLevel) << built << " in a row";
        EXPECT_EQ(Board().CheckAreaProfitDecrease(Area(built)), cutLevel) << built << " in a row";
    }
    Give(1, 10, Restaurant, 1);
    Give(1, 37, Hotel, 1);
    EXPECT_EQ(Board().CheckAreaProfitDecrease(Area(10)), 0);
    EXPECT_EQ(Board().CheckAreaProfitDecrease(Area(37)), 0);
}

TEST_F(RentTest, StoresChargeOnEnteringAndOtherPlotsAfterTheHandOver)
{
    Give(2, 5, Store, 1);
    GiveToll(2, 6, 70'000);
    Give(1, 7, Store, 1);
    Give(3, 8, Street_Food, 1);
    Area(5).CurrNeedCMoney = 3000;
    Area(8).CurrNeedCMoney = 400;

    Move(1, 4, 4);
    EXPECT_EQ(Money(1), CASH - 3000 - 400) << "the last stall charges once, its own store and the hotel never";

    // A bare plot takes nothing on entering, so the log shows the hand-over to Pip before the
    // payment.
    Give(3, 9);
    LandOn(2, 9);
    EXPECT_TRUE(LogRuns({"It's Pip's turn", "Marlin pays $500", "Pip collects $500"}));
}

TEST_F(RentTest, TheOwnerIsPaidInFullByAPayerWhomTheRentRuins)
{
    GiveToll(2, 8, 900'000);
    Player(1).IsAuto = true;
    LandOn(1, 8);
    EXPECT_TRUE(Player(1).IsBroken);
    EXPECT_EQ(Money(1), 0);
    EXPECT_EQ(Money(2), CASH + 900'000);

    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_THAT(handedTo, testing::ElementsAre(2)) << "a seat ruined after its turn costs no other seat its own";
}

TEST_F(RentTest, ADayPaysEveryOwnerOnceAndStartsAfresh)
{
    Give(1, 5, Store, 3);
    Give(1, 6, Restaurant, 5);
    Give(2, 7, Hotel, 2);
    Give(2, 8, Flower_Base, 3);
    Give(2, 9);
    // A hundredth short of a full day, one frame is enough to turn the clock over.
    TimeManager::Instance->CurrTime = static_cast<float>(Rules().TOTAL_HOUR_PER_DAY) - 0.01F;

    RunFrames(1);
    EXPECT_EQ(TimeManager::Instance->CurrTime, 0);
    RunSeconds(1);
    EXPECT_EQ(Money(1), CASH + 90 + 900);
    EXPECT_EQ(Money(2), CASH + 600 + 10 + 10);
    EXPECT_EQ(Money(3), CASH);
    // Income is logged once per owner and not per plot, and seat 3, which owns nothing, gets no
    // line.
    EXPECT_EQ(CountInLog("for the day"), 2);
}

} // namespace
} // namespace landlux
