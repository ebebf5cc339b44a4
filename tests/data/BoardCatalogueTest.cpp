/*
 * Checks the money arithmetic and the rules that plots, buildings and mortgages follow on the
 * board. The plain tests work on values built by hand, while those on the fixture first bring the
 * game to setup or to its first turns and then arrange owners, money and buildings through the
 * helpers of GameTest. Board() and Entry() reach into the running SceneManager, so they may be
 * called only once the game has come that far. What a test changes through their references is the
 * live data that the rules then read.
 */
#include "data/Money.h"
#include "engine/core/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "presentation/CameraManager.h"
#include "rules/board/SceneManager.h"
#include "rules/player/GameUnit.h"

#include <algorithm>
#include <set>

namespace landlux
{

namespace
{

using enum BuildingType;
using testing::AllOf;
using testing::HasSubstr;

// Looks the inventory up through SceneManager::Instance at every call, so no reference from an
// earlier scene is kept.
SceneInventory& Board()
{
    return *SceneManager::Instance->MSceneInventory;
}

// Gives the live catalogue entry, so a test can change rates and levels in place. The type must
// have an entry, because the search result is dereferenced without a check.
BuildingInventorySlot& Entry(BuildingType type)
{
    return *std::ranges::find(SceneManager::Instance->MBuildingInventory->Container, type,
                              &BuildingInventorySlot::Tybe);
}

class BoardCatalogueTest : public GameTest
{
protected:
    // Gives the area to the seat and then replaces its whole mortgage slot, so fields not named
    // here, such as PassLoop and BackMoney, return to their defaults. The result refers to the
    // slot inside the area, which lets a test read later changes through it.
    static BuildingHoldInBankSlot& Mortgage(int seat, int area, int instalment, int laps)
    {
        Give(seat, area);
        return Area(area).MHoldInBankSlot = {
                   .BackLoop = laps, .MoneyPerLoop = instalment, .HoldStatus = HoldStatusEnum::Hold};
    }
};

TEST(Money, RatesAndPercentagesAreCutOffTowardZero)
{
    // The product with 100 is cut off, not rounded. 0.53F lies slightly below 0.53, so it gives
    // 52.99999 and then 52, whereas 0.35F times 100 rounds to exactly 35 as a float.
    for (const auto& [rate, term] : {std::pair{0.53F, 52}, {1.05F, 104}, {1.0F, 100}, {0.35F, 35}})
        EXPECT_EQ(RateTerm(rate), term) << rate;
    EXPECT_EQ(PercentOf(2268, 20), 453);
    // 20 percent of 2268 is 453.6. Cutting toward zero gives 453 and -453; rounding down would
    // give -454 for the negative rate.
    EXPECT_EQ(PercentOf(2268, -20), -453);
    // The product before the division is 80,000,000,000, too large for 32 bits, so the calculation
    // needs a wider type in between.
    EXPECT_EQ(PercentOf(2'000'000'000, 40), 800'000'000);
}

TEST_F(BoardCatalogueTest, CostsAndTollsFollowFromThePrice)
{
    // The plot below stands outside the board, but its costs depend on the catalogue entries,
    // which exist only after setup is reached.
    ReachSetup();
    Entry(Hotel).buildingRate = 1;
    Entry(Hotel).buildingProfitRate = 0.5F;
    Entry(Store).buildingRate = 0.53F;
    SceneInventorySlot plot;
    plot.MBuildingSlot.MBuildingType = Hotel;
    plot.BuyAreaMoney = 50'001;

    // 50,001 / 3 is exactly 16,667.
    EXPECT_EQ(plot.CalBuildBuildingMoney(), 16'667);
    EXPECT_EQ(plot.CalUpgradeMoney(Hotel, 2), 20'000);
    // The Store rate of 0.53F counts as 52 percent, so 10,000 becomes 5,200 and not 5,300.
    EXPECT_EQ(plot.CalUpgradeMoney(Store, 1), 5'200);
    EXPECT_EQ(plot.ResetBuildingConsume(0), 5'000);
    EXPECT_EQ(plot.ResetBuildingConsume(1), 10'000);
    // The last call to ResetBuildingConsume also leaves its result in the plot.
    EXPECT_EQ(plot.CurrNeedCMoney, 10'000);

    EXPECT_EQ(Area(0).CurrNeedCMoney, 20'000);
    EXPECT_EQ(Area(7).BuildingPlatformName, "1-7");
}

TEST(StartingMoney, IsAThirdOfTheSumOfThePlotsNotOfEach)
{
    SceneInventory board;
    board.Container.resize(3);
    board.Container[0].MAreaType = AreaType::Start;
    board.Container[1].BuyAreaMoney = 500'000;
    board.Container[2].BuyAreaMoney = 500'000;
    // The two prices add up to 1,000,000, a third of which is 333,333, and 200,000 comes on top.
    // Dividing each price first would lose one more: 166,666 twice is 333,332.
    EXPECT_EQ(board.CalBuyAllMoneyArea(200'000), 533'333);
}

TEST_F(BoardCatalogueTest, ModifiersAndTheAutomaticPurchaseLookAtWhereThePlayerStands)
{
    StartGame(1, 2);
    Place(1, 5);
    // Modifiers of one type add up, so Hotel gets 10 - 20 = -10 percent. Stop counts as a
    // reduction here, and a type without a modifier gets 0.
    Area(5).GainOrLossContainer = {{Hotel, AddOrReduceType::Add, 0.1F},
                                   {Hotel, AddOrReduceType::Reduce, 0.2F},
                                   {Store, AddOrReduceType::Stop, 0.3F}};
    for (const auto& [type, percent] : {std::pair{Hotel, -10}, {Store, -30}, {Restaurant, 0}})
        EXPECT_EQ(SceneInventorySlot::GetGainOrLossRate(Player(1), type), percent);

    // Two conditions are tested at their edges: the player needs at least 60,000 whatever the
    // price, and the price may equal the money but not exceed it.
    for (const auto& [money, price, buys] :
         {std::tuple{59'999, 1'000, false}, {60'000, 60'000, true}, {90'000, 90'001, false}})
    {
        SetMoney(1, money);
        Area(5).BuyAreaMoney = price;
        EXPECT_EQ(SceneInventorySlot::NpcIsBuyArea(Player(1)), buys) << money << " for " << price;
    }
}

TEST_F(BoardCatalogueTest, OnlyItsOwnerCanUpgradeABuildingBelowItsTopLevel)
{
    StartGame(1, 2);
    Entry(Hotel).MaxLevel = BuildingLevelType::Three_Level;
    Give(1, 1);
    Give(1, 2, Hotel, 2);
    Give(1, 3, Hotel, 3);
    Give(2, 4, Hotel, 2);
    // Area 1 has no building, area 3 is already at the top level and area 4 belongs to seat 2,
    // which leaves area 2.
    for (const int area : {1, 2, 3, 4})
        EXPECT_EQ(Area(area).IsOwnAreaAndBuildingCanUpgrade(Player(1)), area == 2) << area;
}

TEST_F(BoardCatalogueTest, TheStageTestsCountAuctionsAsUnsoldAndBankruptSeatsAsSeats)
{
    StartGame(1, 2);
    for (const SceneInventorySlot& area : Board().Container)
    {
        if (area.IsPlot())
            Give(1, area.ID);
    }
    EXPECT_TRUE(Board().IsAllAreaSold());
    // The area keeps its owner's seat from the loop above; changing its status to Auction is
    // enough to make it count as unsold.
    Area(37).MAreaStatus = AreaStatus::Auction;
    EXPECT_FALSE(Board().IsAllAreaSold());

    // Seat 3 is out of the game but still counts. Two buildings of level 3 or more do not pass,
    // and the one of level 2 adds nothing; the third at level 3 does pass, although seat 1 owns
    // two of them.
    Player(3).IsBroken = true;
    Give(1, 1, Hotel, 3);
    Give(1, 2, Hotel, 5);
    Give(1, 3, Hotel, 2);
    EXPECT_FALSE(Board().CheckTheFirstTwoStarBuilding());
    Give(2, 4, Store, 3);
    EXPECT_TRUE(Board().CheckTheFirstTwoStarBuilding());
}

TEST_F(BoardCatalogueTest, EachOwnMortgageCostsAnInstalmentAndTheLastOneClearsIt)
{
    StartGame(1, 2);
    SetMoney(1, 100'000);
    Mortgage(1, 1, 7'000, 1);
    // These references point into the board, so the checks further down see what
    // CheckHoldReduceMoney has written.
    const BuildingHoldInBankSlot& running = Mortgage(1, 2, 5'000, 3);
    const BuildingHoldInBankSlot& rivals = Mortgage(2, 3, 9'000, 1);
    EXPECT_EQ(Board().CalHoldAreaCount(Player(1)), 2);
    // Setting up the game may already have written lines, so only those after this mark are
    // compared.
    const std::size_t linesBefore = LogLines().size();

    Board().CheckHoldReduceMoney(Player(1));

    // Both instalments of seat 1 are taken, 7,000 + 5,000 = 12,000, which leaves 88,000. The
    // mortgage of seat 2 stays untouched.
    EXPECT_EQ(Player(1).CurrMoney, 88'000);
    EXPECT_EQ(Player(1).ResourceInfo.Hold, -12'000);
    EXPECT_FALSE(Area(1).IsMortgaged());
    EXPECT_EQ(std::pair(running.PassLoop, running.BackMoney), std::pair(1, 5'000));
    EXPECT_EQ(rivals.PassLoop, 0);
    const std::vector<std::string> lines = LogLines();
    // The order matters: the payment for area 1, the notice that clears it, then the payment for
    // area 2.
    EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end()),
                testing::ElementsAre(HasSubstr("$7,000"), AllOf(HasSubstr(Area(1).Name), HasSubstr("Empty Plot")),
                                     HasSubstr("$5,000")));
}

TEST_F(BoardCatalogueTest, ALastInstalmentThatRuinsThePayerLeavesTheMortgage)
{
    StartGame(1, 2);
    // The instalment takes the balance to exactly 0, which already counts as ruin. The mortgage
    // had one lap left and would otherwise have been cleared by this payment.
    SetMoney(2, 7'000);
    Mortgage(2, 1, 7'000, 1);
    Board().CheckHoldReduceMoney(Player(2));
    EXPECT_TRUE(Player(2).IsBroken);
    EXPECT_TRUE(Area(1).IsMortgaged());
}

TEST_F(BoardCatalogueTest, TheIntroShowsTheFavouredTypeAndNeverOneThatDoesBadly)
{
    ReachSetup();
    SceneInventorySlot plot;
    // With 200 draws, missing one of five about equally likely types is practically impossible, so
    // the set can be compared as a whole.
    const auto typesDrawn = [&] {
        std::set<BuildingType> types;
        for (int draw = 0; draw < 200; ++draw)
            types.insert(plot.RandABuilding().Tybe);
        return types;
    };
    plot.GainOrLossContainer = {{Restaurant, AddOrReduceType::Reduce}, {Cotton_Base, AddOrReduceType::Reduce}};
    RunSeconds(0.25F);
    EXPECT_EQ(typesDrawn(), (std::set{Hotel, Store, BleachHotel, Street_Food, Flower_Base}));

    plot.GainOrLossContainer.push_back({Store, AddOrReduceType::Add});
    plot.GainOrLossContainer.push_back({Hotel, AddOrReduceType::Add});
    // Store was added before Hotel, and the first favoured type in the list wins every draw.
    EXPECT_EQ(typesDrawn(), std::set{Store});

    // Without modifiers the clock decides: 1 + 13 mod 7.
    plot.GainOrLossContainer.clear();
    WallClock::Get().SetSource([] { return WallClock::TimePoint(std::chrono::milliseconds(13)); });
    EXPECT_EQ(typesDrawn(), std::set{Cotton_Base});
}

TEST_F(BoardCatalogueTest, TheIntroEndsWithItsLastBuildingAndLeavesThePlotsBare)
{
    const auto plotsWith = [](auto test) { return std::ranges::count_if(Board().Container, test); };
    // The object has to be active and stand exactly on the building point, so a building still on
    // its way does not count.
    const auto showsABuilding = [](const SceneInventorySlot& area) {
        const SceneObject* building = area.MBuildingSlot.BuildingIns;
        return building != nullptr && building->IsActiveInHierarchy() &&
               building->Position() == area.BuildingPoint().Position();
    };
    PressStart(1, 2);
    RunUntil([] { return CameraManager::Instance->IsCGEnd; }, "the end of the intro");
    EXPECT_EQ(plotsWith(showsABuilding), 34);

    // A Ref turns false once its object is gone. Taking it before the stage changes lets the test
    // tell a destroyed building from a slot that was merely emptied.
    const Ref<SceneObject> building = Area(1).MBuildingSlot.BuildingIns;
    RunUntil([] { return GlobalEventManager::Instance->MCurrStageType == StageType::Stage_1; }, "the first stage");
    RunFrames(1);
    EXPECT_FALSE(building);
    EXPECT_EQ(plotsWith([](const SceneInventorySlot& area) {
                  return area.IsPlot() && !area.IsBuilt() && !area.BuildingPlatformIns->IsActive();
              }),
              34);
}

} // namespace

} // namespace landlux
