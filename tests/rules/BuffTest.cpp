/*
 * Plays scripted turns and compares money, buffs, position and the order of turns with worked
 * amounts. Buffs reach a player directly, through cards, buildings, city events or items, and then
 * alter rents, prices or movement. Seats can be driven by the test or switched to automatic play,
 * in which case they make their own choices. Many cases hinge on timing: an effect may act at
 * once, wait for a screen to close, or end the turn, after which the same player must do nothing
 * more.
 */
#include "rules/RulesTest.h"

#include "engine/assets/AssetLoader.h"
#include "engine/scene/Scene.h"
#include "presentation/EffectManager.h"
#include "rules/CardManager.h"
#include "rules/board/Auction.h"
#include "rules/board/Rent.h"
#include "rules/player/Items.h"

namespace landlux
{
namespace
{

using enum AddOrReduceType;
using testing::ElementsAre;
using testing::IsEmpty;

class BuffTest : public RulesTest
{
protected:
    static constexpr int KUNMING = 20;

    void SetUp() override { Begin(); }

    const BuffSlot& Buff(AddOrReduceType kind, ResourceType resource, float value, StepOrThrowType lifetime, int times)
    {
        // Players, cards and buildings refer to buffs by address or reference, so the slot is
        // stored with Keep instead of living on the stack.
        return Keep({.ID = "Test",
                     .Times = times,
                     .Value = value,
                     .MAddOrReduce = kind,
                     .MStepOrThrow = lifetime,
                     .MResourceType = resource,
                     .Describe = "is lucky"});
    }

    static void FillDecksWith(const BuffSlot& buff)
    {
        // Every card in both decks gets the same buff, so the outcome does not depend on which one
        // is drawn.
        for (ItemObject& card : CardManager::Instance->MFateCardInventory->Container)
            card.MBuffSlot = &buff;
        for (ItemObject& card : CardManager::Instance->MChanceCardInventory->Container)
            card.MBuffSlot = &buff;
        Rules().FATE_CHANCE_GATE_IS_OPEN = true;
        Rules().CURR_TOTAL_DICE_POINT = 0;
    }

    /// Seat 1 will build a flower base when it lands on its plot in Kunming.
    void PrepareFlowerBase()
    {
        // The owner's buff adds half to profits for good, while the buff for passers-by stops them
        // for one step.
        Area(KUNMING).GainOrLossContainer = {{.MBuildingType = BuildingType::Flower_Base, .MAddOrReduce = Add}};
        Building(BuildingType::Flower_Base).OwnerBuffContainer = {
            &Buff(Add, ResourceType::Profit, 0.5F, StepOrThrowType::Forever, 0)};
        Building(BuildingType::Flower_Base).PassBuffContainer = {
            &Buff(Stop, ResourceType::Default, 0, StepOrThrowType::Step, 1)};
        Give(1, KUNMING);
        Player(1).IsAuto = true;
    }
};

TEST_F(BuffTest, AStepBuffCoversItsHopsAndAThrowBuffItsWholeTurn)
{
    for (const int area : {5, 6, 7})
    {
        Give(2, area, area == 6 ? BuildingType::Street_Food : BuildingType::Store, 1);
        Area(area).CurrNeedCMoney = 1000;
    }
    GiveToll(2, 8, 1000);
    Player(1).AddPlayerBuff(Buff(Add, ResourceType::Consume, 0.5F, StepOrThrowType::Step, 2));
    Player(1).AddPlayerBuff(Buff(Reduce, ResourceType::Consume, 0.25F, StepOrThrowType::Throw, 1));

    Move(1, 4, 4);
    // Factors are summed, not multiplied: the first two hops cost 1000 x (1 + 0.5 - 0.25) = 1250.
    // By then the step buff is used up, so the third hop and the landing cost 750 each, as the
    // throw buff lasts to the end of the move.
    EXPECT_EQ(CASH - Money(1), 1250 + 1250 + 750 + 750);
    EXPECT_THAT(Player(1).BuffContainer, IsEmpty());
}

TEST_F(BuffTest, ThePayerAlsoPaysTheOwnersBonus)
{
    GiveToll(2, 8, 1000);
    Player(2).AddPlayerBuff(Buff(Add, ResourceType::Profit, 0.5F, StepOrThrowType::Forever, 0));
    Player(2).AddPlayerBuff(Buff(Reduce, ResourceType::Profit, 0.25F, StepOrThrowType::Forever, 0));
    LandOn(1, 8);
    // The owner's two buffs net to +25%, so 1250 leaves the payer and the same 1250 reaches the
    // owner.
    EXPECT_EQ(Money(1), CASH - 1250);
    EXPECT_EQ(Money(2), CASH + 1250);
    EXPECT_EQ(Player(2).GetBuffProfit(), 25);
}

TEST_F(BuffTest, InvestmentBuffsPriceThePurchaseTheBuildingAndTheUpgrade)
{
    Rules().BUY_THEN_BUILD = true;
    Player(1).IsAuto = true;
    Player(1).AddPlayerBuff(Buff(Add, ResourceType::Investment_Buy, 0.25F, StepOrThrowType::Investment, 1));
    Player(1).AddPlayerBuff(Buff(Reduce, ResourceType::Investment_Build, 0.5F, StepOrThrowType::Investment, 1));
    Player(1).AddPlayerBuff(Buff(Reduce, ResourceType::Investment_Upgrade, 0.5F, StepOrThrowType::Investment, 2));
    Area(8).GainOrLossContainer = {{.MBuildingType = BuildingType::Hotel, .MAddOrReduce = Add}};

    LandOn(1, 8);
    AwaitState(1, UNIT_SID_IDLE);
    // The purchase is raised by a quarter, 50,000 to 62,500, and the building is halved from
    // 16,666 to 8333. Each buff touches only its own kind of investment.
    EXPECT_EQ(CASH - Money(1), 62'500 + 16'666 - 8333);
    EXPECT_EQ(Area(8).MBuildingSlot.MBuildingType, BuildingType::Hotel);
    // Buffs with one use are gone after this visit. The upgrade buff was given two, so it is still
    // there for the next landing.
    EXPECT_EQ(Player(1).BuffContainer.size(), 1U);

    Pass(2);
    Pass(3);
    LandOn(1, 8);
    AwaitState(1, UNIT_SID_IDLE);
    EXPECT_EQ(Area(8).GetBuildingLevel(), 2);
    // The rent grows by the full upgrade value of 20,000, although the discount made the player
    // pay only 10,000.
    EXPECT_EQ(Area(8).CurrNeedCMoney, 5000 + 20'000);
    EXPECT_EQ(Player(1).ResourceInfo.Investment, 62'500 + 8333 + 10'000);
    EXPECT_THAT(Player(1).BuffContainer, IsEmpty());
}

TEST_F(BuffTest, StackedReductionsMakeARentOrAPriceFreeButNeverPayThePayer)
{
    using enum ResourceType;
    const auto reduceTwice = [this](int seat, ResourceType resource) {
        for (const float part : {0.5F, 0.75F})
            Player(seat).AddPlayerBuff(Buff(Reduce, resource, part, StepOrThrowType::Forever, 0));
    };
    for (const ResourceType resource : {Consume, Investment_Buy, Investment_Build, Investment_Upgrade})
        reduceTwice(1, resource);
    reduceTwice(3, Profit);
    GiveToll(2, 5, 1000);
    GiveToll(3, 6, 1000);

    // The payer's reductions, the owner's, and both, which must not cancel out.
    for (const auto& [payer, area] : {std::pair{1, 5}, {2, 6}, {1, 6}})
    {
        Place(payer, area);
        PayAreaConsume(Player(payer));
        EXPECT_THAT((std::array{Money(1), Money(2), Money(3)}), testing::Each(CASH)) << payer << " on " << area;
    }

    Rules().BUY_THEN_BUILD = true;
    Player(1).IsAuto = true;
    // The first landing buys and builds, the second upgrades, and all of it must leave the money
    // untouched.
    for (const int level : {1, 2})
    {
        LandOn(1, 8);
        Pass(2);
        Pass(3);
        EXPECT_EQ(Area(8).GetBuildingLevel(), level);
        EXPECT_EQ(Money(1), CASH);
    }
}

TEST_F(BuffTest, ARandomFactorIsDrawnAnewWithinItsRange)
{
    BuffSlot buff = Buff(Add, ResourceType::Profit, 0.2F, StepOrThrowType::Forever, 0);
    buff.MChangeType = ChangeType::Random_Change;
    Player(1).AddPlayerBuff(Keep(buff));
    std::vector<int> amounts(500);
    std::ranges::generate(amounts, [] { return Player(1).CalBuffEffectMoney(ResourceType::Profit, 100'000); });
    // On 100,000 the results run from 1000 to just under 21,000. Each band checked here is about a
    // twentieth of that range, so with evenly spread draws the chance that 500 of them all miss
    // one is below 1 in 10 billion.
    EXPECT_THAT(std::ranges::min(amounts), testing::AllOf(testing::Ge(1000), testing::Lt(2000)));
    EXPECT_THAT(std::ranges::max(amounts), testing::AllOf(testing::Gt(20'000), testing::Lt(21'000)));
}

TEST_F(BuffTest, ASixAtTheOpenGateDrawsACardThatActsAtOnce)
{
    FillDecksWith(Buff(Add, ResourceType::Curr_Balance, 0.1F, StepOrThrowType::Right_Now, 0));
    SetMoney(1, 200'000);
    Player(1).IsAuto = true;
    Throw(1, 7, 6);
    // A tenth of the 200,000 balance is added at once. The buff is spent in doing so and never
    // stays with the player.
    EXPECT_EQ(Money(1), 220'000);
    EXPECT_EQ(Player(1).ResourceInfo.System, 20'000);
    EXPECT_THAT(Player(1).BuffContainer, IsEmpty());
    EXPECT_TRUE(LogRuns({"throws a 6", "is lucky", "gains $20,000"}));
}

TEST_F(BuffTest, TheTurnWaitsForThePickerEvenWhenItsCardSendsThePieceHome)
{
    FillDecksWith(Buff(Back_To_Start, ResourceType::Default, 0, StepOrThrowType::Right_Now, 0));
    Throw(1, 7, 6);
    AwaitScreen("FateAndChanceUI");
    Press("FateAndChanceUI/CardGrid/0");
    RunSeconds(5);
    // The piece is already home while the picker is still open. The turn must not pass on until
    // the player closes the screen.
    EXPECT_EQ(Player(1).LastArea->ID, 0);
    EXPECT_THAT(handedTo, IsEmpty());

    Press("FateAndChanceUI/CloseBtn");
    AwaitState(2, UNIT_SID_THROW_DICE);
    EXPECT_EQ(Money(1), CASH + 20'000);
}

TEST_F(BuffTest, AFlowerBaseRewardsItsOwnerAndHoldsAVisitorOnceOnly)
{
    PrepareFlowerBase();
    Move(1, KUNMING - 2, 2);
    AwaitState(1, UNIT_SID_IDLE);
    Player(1).IsAuto = false;
    EXPECT_EQ(Player(1).GetBuffProfit(), 50);

    Move(2, KUNMING - 2, 2);
    // A base rent of 15,000 raised by the owner's 50% makes 22,500.
    EXPECT_EQ(Money(2), CASH - 22'500);
    Pass(3);
    Pass(1);
    // The stop buff holds the visitor, so the throw of 5 leads nowhere and the rent falls due
    // again. Staying must not renew the buff, or the visitor would never get away.
    Move(2, KUNMING, 5);
    EXPECT_EQ(Player(2).LastArea->ID, KUNMING);
    EXPECT_EQ(Money(2), CASH - 2 * 22'500);
    EXPECT_FALSE(Player(2).CheckHasStopBuff());
    EXPECT_EQ(CountInLog("stays put"), 1);
}

TEST_F(BuffTest, ABaseThatRisesOnlyAfterTheVisitStillRewardsItsOwnerOnce)
{
    PrepareFlowerBase();
    Move(1, KUNMING - 2, 2);
    RunUntil([] { return Player(1).BuildBuildingInfo != nullptr; }, "the choice");

    // A new manager has still to load the effect that the intro showed.
    Scene::Get().Create("Effects").Add<EffectManager>();
    // The long latency keeps the building from rising before the turn ends. The assertion below
    // confirms that this happened, as otherwise the test would prove nothing.
    AssetLoader::Get().SetLatency([] { return 100; });
    AwaitState(1, UNIT_SID_IDLE);
    ASSERT_FALSE(Area(KUNMING).IsBuilt());
    AssetLoader::Get().SetLatency(nullptr);

    Pass(2);
    Pass(3);
    Move(1, KUNMING - 2, 2);
    AwaitState(1, UNIT_SID_IDLE);
    // The owner's reward may come from the late building or from the second visit, but not from
    // both, which would give 100.
    EXPECT_EQ(Player(1).GetBuffProfit(), 50);
}

TEST_F(BuffTest, LeavingACityWithASixPaysAndWithAOneSendsAVisitorHome)
{
    Give(3, 8, BuildingType::Hotel, 1);
    // An event needs both the number and the matching building. The plot holds a hotel, so a six
    // pays 7000 and the 900 tied to a store is left out.
    Area(8).MRandEventContainer = {
        {RandEventType::Dice_Number_Is_Six, BuildingType::Hotel, &Keep({.Value = 7000, .MAddOrReduce = Add})},
        {RandEventType::Dice_Number_Is_Six, BuildingType::Store, &Keep({.Value = 900, .MAddOrReduce = Add})},
        {RandEventType::Dice_Number_Is_One, BuildingType::Hotel, &Keep({.MAddOrReduce = Back_To_Start})}};

    Move(1, 7, 6);
    EXPECT_EQ(Money(1), CASH + 7000);
    Move(2, 8, 1);
    EXPECT_EQ(Player(2).LastArea->ID, 0);
    EXPECT_EQ(Money(2), CASH + 20'000);
    Move(3, 8, 1);
    // The owner of the plot is exempt: its throw of one simply moves it from 8 to 9.
    EXPECT_EQ(Player(3).LastArea->ID, 9);
}

TEST_F(BuffTest, BackToStartActsOnlyOnAWaitingPlayerAndEndsOnlyItsUsersOwnTurn)
{
    const ShopItemInventorySlot& ticket = Item(Back_To_Start);
    // The check for a held item comes first in this test because the refusal depends on the empty
    // bag.
    EXPECT_EQ(UseItemOn(Player(1), ticket, Player(1)), ItemUse::NoneHeld);
    Player(1).ResourceInfo.AddItem(ticket, 2);
    Player(2).ResourceInfo.AddItem(ticket, 2);

    EXPECT_EQ(UseItemOn(Player(1), ticket, Player(3)), ItemUse::Used);
    EXPECT_EQ(Money(3), CASH + 20'000);
    EXPECT_EQ(UseItemOn(Player(2), ticket, Player(2)), ItemUse::OutOfTurn);
    // Sending another player home does not end the user's turn, and an attempt out of turn changes
    // nothing.
    EXPECT_THAT(handedTo, IsEmpty());
    EXPECT_EQ(UseItemOn(Player(1), ticket, Player(1)), ItemUse::Used);
    EXPECT_TRUE(LogRuns({"Rusty collects $20,000", "It's Marlin's turn", "Rusty uses"}));

    Throw(2, 7, 1);
    EXPECT_EQ(UseItemOn(Player(2), ticket, Player(2)), ItemUse::TargetBusy);
    AwaitState(2, UNIT_SID_BUY_AREA);
    EXPECT_EQ(UseItemOn(Player(2), ticket, Player(2)), ItemUse::TargetBusy);
    // Refused uses cost nothing: both tickets are still in the bag after two attempts on a busy
    // piece and one out of turn.
    EXPECT_EQ(Player(2).ResourceInfo.GetItemNum(ticket.ID), 2);
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(BuffTest, AnAutomaticPlayerUsesEachItemWhenItPays)
{
    GameUnit& user = Player(1);
    const auto usesUp = [&](AddOrReduceType kind) {
        ItemInfo& entry = user.ResourceInfo.AddItem(Item(kind), 1);
        Seats().AutoUserItem(user);
        // Clearing the count removes an item that was not used, so it cannot influence the next
        // check.
        return std::exchange(entry.itemNum, 0) == 0;
    };

    Place(1, 4);
    for (int area = 5; area <= 9; ++area)
        Give(2, area);
    // Five rival plots ahead are not enough for the double throw; the sixth, added below, tips the
    // decision.
    EXPECT_FALSE(usesUp(Double_Dice_Point));
    Give(3, 10);
    EXPECT_TRUE(usesUp(Double_Dice_Point)) << "six rival plots ahead";

    Give(1, 2, BuildingType::Store, 1);
    Give(1, 4, BuildingType::Hotel, 5);
    EXPECT_FALSE(usesUp(Stop)) << "a rival at its store, itself at a finished hotel";
    // Only the building on area 2 changes between the two checks, from a store to a hotel, so it
    // alone decides that the stop sign pays.
    Give(1, 2, BuildingType::Hotel, 1);
    EXPECT_TRUE(usesUp(Stop));
    EXPECT_TRUE(Player(2).CheckHasStopBuff());

    // The limit is exact: with 50,000 the ticket is kept, and with one less it is used.
    SetMoney(1, 50'000);
    EXPECT_FALSE(usesUp(Back_To_Start));
    SetMoney(1, 49'999);
    EXPECT_TRUE(usesUp(Back_To_Start));
    EXPECT_THAT(handedTo, ElementsAre(2));
}

TEST_F(BuffTest, AnAutomaticPlayerUsesNothingOnceItsHomeTicketHasEndedItsTurn)
{
    GameUnit& user = Player(1);
    user.ResourceInfo.AddItem(Item(Back_To_Start), 1);
    const ItemInfo& stopSigns = user.ResourceInfo.AddItem(Item(Stop), 1);
    Give(1, 2, BuildingType::Hotel, 1);
    Place(2, 2);
    // Both items would pay here, with a rival at the hotel and money below the limit. The ticket
    // ends the turn first, so the stop sign must remain unused.
    SetMoney(1, 49'999);

    Seats().AutoUserItem(user);
    EXPECT_THAT(handedTo, ElementsAre(2));
    EXPECT_EQ(stopSigns.itemNum, 1) << "a stop sign for the next player, in its own turn";
    EXPECT_FALSE(Player(2).CheckHasStopBuff());
}

TEST_F(BuffTest, AnAutomaticThrowThatItsOwnHomeTicketEndedDoesNothingMore)
{
    // Seat 2 would bid on a cheap plot at its throw, but its Home Ticket ends the turn first.
    Give(3, 8);
    Area(8).BuyAreaMoney = 10'000;
    SendToAuction(Area(8));
    Player(2).IsAuto = true;
    Player(2).ResourceInfo.AddItem(Item(Back_To_Start), 1);
    SetMoney(2, 40'000);
    Pass(1);
    RunUntil([] { return Player(3).HoldsTurn(); }, "the Home Ticket");
    // One more frame gives any leftover step of seat 2's throw the chance to show itself before
    // the checks.
    RunFrames(1);

    EXPECT_THAT(handedTo, ElementsAre(2, 3));
    EXPECT_EQ(Area(8).MBuildingAuctionSlot.OfferPlayer.Get(), nullptr) << "a bid in the next player's turn";
    EXPECT_EQ(CountInLog("Marlin picks up the die"), 0);
    EXPECT_EQ(Player(2).LastArea, &Area(0));
}

TEST_F(BuffTest, AnAutomaticPlayerRestocksAtTheMallWhileItsMoneyLasts)
{
    const auto& shop = CommonManager::Instance->MShopItemInventory->Container;
    PlayerResourceInfo& bag = Player(2).ResourceInfo;
    Pass(1);
    Place(2, MALL);
    Player(2).IsAuto = true;
    bag.AddItem(shop[0], 1);
    // The player tops up the first item from one to three, which leaves one unit of money less
    // than three of the second item cost. It then buys none of those rather than a smaller number.
    SetMoney(2, 2 * shop[0].SoldMoney + 3 * shop[1].SoldMoney - 1);

    AwaitState(2, UNIT_SID_ROLL_DICE);
    EXPECT_EQ(bag.GetItemNum(shop[0].ID), 3);
    EXPECT_EQ(bag.GetItemNum(shop[1].ID), 0);
    EXPECT_EQ(bag.Consume, 2 * shop[0].SoldMoney);
}

} // namespace
} // namespace landlux
