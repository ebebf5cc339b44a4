/*
 * Checks the authored catalogues against the rules that rely on them and against their own
 * descriptions. ExpectFiguresOf takes the numbers from a buff and looks for them in the text that
 * describes it, so data and wording can't drift apart. Other tests pin the board's layout, the
 * make-up of the decks and the shop, the presence of pictures and sounds, and the number of
 * arguments that each listed text takes. Several checks are exact equalities, so an addition to
 * the data can fail a test just as a loss can.
 */
#include "data/BuffInventory.h"
#include "data/BuildingInventory.h"
#include "data/CatalogueTest.h"
#include "data/ChanceCardInventory.h"
#include "data/CharacterInventory.h"
#include "data/FateCardInventory.h"
#include "data/Money.h"
#include "data/MusicInventory.h"
#include "data/SceneInventory.h"
#include "data/ShopItemInventory.h"
#include "data/TextInventory.h"
#include "engine/core/Log.h"
#include "foundation/ResourcePath.h"
#include "presentation/TextFormat.h"

#include <cmath>
#include <set>
#include <sstream>

namespace landlux
{

namespace
{

using testing::HasSubstr;

class AuthoredContentTest : public CatalogueTest
{
protected:
    // The decks have different slot types, so they are joined as pointers to their common base.
    // The pointers lead into the catalogues' own containers and copy no card.
    std::vector<const ItemObject*> Cards() const
    {
        std::vector<const ItemObject*> cards;
        for (const ItemObject& card : fate)
            cards.push_back(&card);
        for (const ItemObject& card : chance)
            cards.push_back(&card);
        return cards;
    }

    const std::vector<SceneInventorySlot>& areas = Catalogue<SceneInventory>("SceneInventory").Container;
    const BuildingInventory& buildings = Catalogue<BuildingInventory>("BuildingInventory");
    const std::vector<FateCardInventorySlot>& fate = Catalogue<FateCardInventory>("FateCardInventory").Container;
    const std::vector<ChanceCardInventorySlot>& chance =
        Catalogue<ChanceCardInventory>("ChanceCardInventory").Container;
    const ShopItemInventory& shop = Catalogue<ShopItemInventory>("ShopItemInventory");
};

std::string Percent(int percent)
{
    return std::to_string(percent) + "%";
}

// More of an income is good and less of a cost is good: Add on Profit gives true, while Add on a
// resource other than Profit and Curr_Balance gives false. Kinds such as Stop match neither and
// count as bad.
bool IsGoodLuck(const BuffSlot& buff)
{
    const bool isIncome =
        buff.MResourceType == ResourceType::Curr_Balance || buff.MResourceType == ResourceType::Profit;
    return buff.MAddOrReduce == (isIncome ? AddOrReduceType::Add : AddOrReduceType::Reduce);
}

void ExpectFiguresOf(const BuffSlot& buff, const std::string& text)
{
    // Rounded, not cut, because a binary fraction times 100 can land just under the whole percent.
    const int percent = static_cast<int>(std::lround(buff.Value * 100));
    if (buff.MChangeType == ChangeType::Random_Change)
    {
        // A random change is worded by its range, whose top is one percent above the stored value:
        // 0.49 needs "1% to 50%".
        EXPECT_THAT(text, HasSubstr("1% to " + Percent(percent + 1)));
    }
    else if (buff.Value > 0)
    {
        // Values below 1 are shares and the rest are sums of money, so 0.2 needs "20%" and 5000
        // needs "$5,000". A value of 0 asks for no figure in the text.
        EXPECT_THAT(text, HasSubstr(buff.Value < 1 ? Percent(percent) : FormatText("${0:N0}", {buff.Value})));
    }
    if (buff.Times > 1)
    {
        // The spaces keep a count of 3 from matching inside 30.
        EXPECT_THAT(text, HasSubstr(" " + std::to_string(buff.Times) + " "));
    }
}

TEST_F(AuthoredContentTest, TheBoardIsLaidOutAsTheRulesExpect)
{
    std::map<int, AreaType> special;
    std::set<RandEventType> events;
    for (int index = 0; const SceneInventorySlot& area : areas)
    {
        // Plots are left out, so the map holds just the areas with a role of their own. Their
        // indexes 13, 19 and 32 are the ones that LoadingUI's CITY_IDS skips, so moving one means
        // changing that list too.
        if (!area.IsPlot())
            special[index] = area.MAreaType;
        for (const RandEventInfo& event : area.MRandEventContainer)
            events.insert(event.MEventType);
        ++index;
    }

    // Has to stop the test on failure, since the lines below index as far as 35.
    ASSERT_EQ(areas.size(), 38U);
    using enum AreaType;
    EXPECT_EQ(special, (std::map<int, AreaType>{{0, Start}, {13, Super_Mall}, {19, Lottery_Station}, {32, Bank}}));
    EXPECT_EQ(areas[22].Name, "Macau");
    EXPECT_EQ(areas[20].FavouredBuildingType(), BuildingType::Flower_Base);
    EXPECT_EQ(areas[35].FavouredBuildingType(), BuildingType::Cotton_Base);
    using enum RandEventType;
    EXPECT_EQ(events, (std::set{Consume, Dice_Number_Is_One, Dice_Number_Is_Six, Pass_Self_Area}));
}

TEST_F(AuthoredContentTest, EveryAreaEventCanHappenAndEveryCityOwnsUpToItsRules)
{
    for (const SceneInventorySlot& area : areas)
    {
        SCOPED_TRACE(area.Name);
        for (const GainOrLossBuilding& modifier : area.GainOrLossContainer)
        {
            // The description has to give the building's name and its signed rate in one run, such
            // as the name followed by " +50%".
            const std::string& name = buildings.GetBuildingInventorySlot(modifier.MBuildingType)->BuildingName;
            const char* sign = modifier.MAddOrReduce == AddOrReduceType::Add ? " +" : " -";
            EXPECT_THAT(area.Describe, HasSubstr(name + sign + Percent(RateTerm(modifier.Value))));
        }
        for (const RandEventInfo& event : area.MRandEventContainer)
        {
            const bool onSix = event.MEventType == RandEventType::Dice_Number_Is_Six;
            const bool onOne = event.MEventType == RandEventType::Dice_Number_Is_One;
            const BuffSlot& buff = *event.MBuffSlot;
            if (onSix || onOne)
            {
                EXPECT_EQ(buff.MAddOrReduce, onSix ? AddOrReduceType::Add : AddOrReduceType::Back_To_Start);
                EXPECT_EQ(event.MBuildingType, area.FavouredBuildingType()) << "automatic players never build it";
                ExpectFiguresOf(buff, area.Describe);
                continue;
            }
            // What is left are the other event types, and these may only give lottery tickets. The
            // placeholder has to be in the buff's own text, while the area's text just mentions
            // the ticket.
            EXPECT_EQ(buff.MAddOrReduce, AddOrReduceType::Present_Lottery);
            EXPECT_THAT(buff.Describe, HasSubstr("{0:L}"));
            EXPECT_THAT(area.Describe, HasSubstr("lottery ticket"));
        }
    }
}

TEST_F(AuthoredContentTest, BuildingsAndPeriodsTellTheirRealRates)
{
    for (const BuildingInventorySlot& type : buildings.Container)
    {
        SCOPED_TRACE(type.Name);
        const bool onEntering = ChargesOnEntering(type.Tybe);
        const bool followsTheClock =
            onEntering || type.Tybe == BuildingType::Restaurant || type.Tybe == BuildingType::Hotel;
        // The log announces every listed period, and the rent preview applies the off-peak rate to every type.
        EXPECT_EQ(!type.ChargeTimerContainer.empty(), followsTheClock);
        // Off-peak rates below 1 belong to exactly the types that charge on entering; the other
        // types keep at least the full rate.
        EXPECT_EQ(type.StoreNormalTimeRate < 1, onEntering);

        // Two wordings come from the same rates. If the increase is 0.5, peak is 150, and types
        // that don't charge on entering say "50%"; with a normal rate of 0.6 the others say 150 /
        // 60, "2.5 times". Without the casts the division would give 2.
        const int peak = RateTerm(type.RightTimeIncreaseRate + 1);
        const float peakOverShown = static_cast<float>(peak) / static_cast<float>(RateTerm(type.StoreNormalTimeRate));
        const std::string figure = onEntering ? FormatText("{0:F1} times", {peakOverShown}) : Percent(peak - 100);
        for (const TimerInventorySlot* period : type.ChargeTimerContainer)
        {
            EXPECT_THAT(type.Describe, testing::AllOf(HasSubstr(period->Name), HasSubstr(figure)));
            EXPECT_THAT(period->Describe, HasSubstr(type.BuildingName + ": " + figure));
        }
        if (IsFlowerOrCottonBase(type.Tybe))
        {
            ASSERT_EQ(type.OwnerBuffContainer.size(), 1U);
            ASSERT_EQ(type.PassBuffContainer.size(), 1U);
            EXPECT_EQ(type.OwnerBuffContainer[0]->ID, "Buff_AF5CP");
            ExpectFiguresOf(*type.OwnerBuffContainer[0], type.Describe);
            ExpectFiguresOf(*type.PassBuffContainer[0], type.Describe);
        }
    }
}

TEST_F(AuthoredContentTest, CardsItemsAndBuffsTellTheirRealFigures)
{
    for (const ItemObject* card : Cards())
        ExpectFiguresOf(*card->MBuffSlot, card->Describe);
    for (const ItemObject& item : shop.Container)
        ExpectFiguresOf(*item.MBuffSlot, item.Describe);
    for (const BuffSlot& buff : Catalogue<BuffInventory>("BuffInventory").Container)
        ExpectFiguresOf(buff, buff.Describe);
}

TEST_F(AuthoredContentTest, TheDecksUseEveryKindAndLifetimeAndAreFairToAutomaticPlayers)
{
    std::set<AddOrReduceType> kinds;
    std::set<StepOrThrowType> lifetimes;
    for (const ItemObject* card : Cards())
    {
        kinds.insert(card->MBuffSlot->MAddOrReduce);
        lifetimes.insert(card->MBuffSlot->MStepOrThrow);
        if (card->MBuffSlot->MStepOrThrow == StepOrThrowType::Right_Now)
        {
            EXPECT_EQ(card->MBuffSlot->Times, 0) << card->Name << " could stay and strike again";
        }
    }

    using Kind = AddOrReduceType;
    using Life = StepOrThrowType;
    // Both decks together must use exactly these kinds and lifetimes, so a card of a new kind
    // fails until it is added here.
    EXPECT_EQ(kinds, (std::set{Kind::Add, Kind::Reduce, Kind::Double_Dice_Point, Kind::Stop, Kind::Back_To_Start}));
    EXPECT_EQ(lifetimes, (std::set{Life::Step, Life::Throw, Life::Investment, Life::Right_Now, Life::Forever}));
    // The smaller deck decides, and a failure ends the test before the fixed positions below are
    // read.
    ASSERT_GE(std::min(fate.size(), chance.size()), 8U);
    // In each pair of positions one card must be good luck and the other not, so reordering a deck
    // can break this.
    EXPECT_NE(IsGoodLuck(*fate[0].MBuffSlot), IsGoodLuck(*fate[2].MBuffSlot));
    EXPECT_NE(IsGoodLuck(*chance[1].MBuffSlot), IsGoodLuck(*chance[3].MBuffSlot));
}

TEST_F(AuthoredContentTest, TheShopHasTheItemsThatAutomaticPlayersUseAndOneForItsHolderAlone)
{
    std::map<ItemUseRange, std::set<AddOrReduceType>> kinds;
    for (const ShopItemInventorySlot& item : shop.Container)
        kinds[item.MUseRange].insert(item.MBuffSlot->MAddOrReduce);

    using enum AddOrReduceType;
    // Reading by [] makes an empty set for a range that no item has, so a missing range fails the
    // comparison.
    EXPECT_EQ(kinds[ItemUseRange::All], (std::set{Double_Dice_Point, Stop, Back_To_Start}));
    EXPECT_FALSE(kinds[ItemUseRange::Own].empty());
}

// A missing picture or sound doesn't stop the game, so nothing else would notice.
TEST_F(AuthoredContentTest, EveryPictureAndSoundThatACatalogueNamesIsThere)
{
    std::vector addresses{ResourcePath::Building_Img_Path.With(buildings.EmptySlot.BuildingImgName)};
    for (int index = 0; const SceneInventorySlot& area : areas)
    {
        // City pictures are numbered by board index, which is why index also counts the areas that
        // have none.
        if (area.IsPlot())
            addresses.push_back(ResourcePath::City_Img_Path.With(index));
        ++index;
    }
    for (const BuildingInventorySlot& type : buildings.Container)
        addresses.push_back(ResourcePath::Building_Img_Path.With(type.BuildingImgName));
    for (const ShopItemInventorySlot& item : shop.Container)
        addresses.push_back(ResourcePath::ITEM_IMG_PATH.With(item.itemImg));
    const auto& music = Catalogue<MusicInventory>("MusicInventory");
    for (const MusicInventorySlot& track : music.EnvContainer)
        addresses.push_back(ResourcePath::Env_Audio_Path.With(track.ClipName));
    for (const MusicInventorySlot& sound : music.ClickContainer)
        addresses.push_back(ResourcePath::Sound_Audio_Path.With(sound.ClipName));

    // Checked after gathering and without stopping, so one run names every missing address.
    for (const std::string& address : addresses)
        EXPECT_TRUE(AssetLoader::Get().Contains(address)) << address;
    EXPECT_EQ(Catalogue<CharacterInventory>("CharacterInventory").Container.size(), 5U);
}

// An unknown key shows nothing at all, and some of these lines come up once in a hundred games.
TEST_F(AuthoredContentTest, EveryTextKeyHasAWordingThatFitsTheArgumentsPassed)
{
    // Neighbouring literals are joined as they stand, so each line but the last needs its closing
    // space; without it two keys would melt into one.
    const std::pair<std::size_t, const char*> keysByArgumentCount[] = {
        {0,
         "Empty_Area Own Game_Describe Stage_Title_1 Stage_Title_2 Stage_Title_3 Stage_Tips_1 Stage_Tips_2 "
         "Stage_Tips_3 Broken_Tips Not_Enough_Money Not_Enough_Num Buy_Success No_Money_To_Build_Upgrade UI_Tips_1 "
         "Lottery_Count_Less_Seven Two_Speed_Tips Trigger_Fate_Chance Close_Fate_Chance CARD_EVENT_TRIGGER Lottery_1 "
         "Lottery_2 Lottery_3 Lottery_4 Lottery_5 Lottery_6 Lottery_7 Area_Title Area_Hold_Title UI_No_Owner "
         "AreaUI_Hold_Btn_Text_1 AreaUI_Hold_Btn_Text_2 GiveUp_Hold No_Offer Hold_Btn_Label Confirm_Btn_Label All_Use "
         "Own_Use Thanks_1 Thanks_2 Thanks_3 Thanks_4 Bid_Btn_Label Card_Skip Card_Continue Lottery_Buy_Title "
         "Lottery_Draw_Title Lottery_Draw_Hint"},
        {1, "UI_Money UI_Area Build_Money UI_Upgrade_Building_Need_Money UI_Curr_My_Money Start_Action Throw_Dice "
            "Stay_In_Place Bankruptcy System_Award_Money Profit_Increase Profit_Normal Lottery_Gift Lottery_Draw_Tips "
            "UnSold_Number Auction_Number Deal_Times_Tips Rate_Percent Use_Range TotalOriginal TotalInvestment "
            "TotalProfit TotalConsume TotalSystemAward TotalHold TotalHoldProfit TotalCurrMoney Area_Hold_Hint "
            "Item_Not_Held Item_Target_Busy Item_Target_Out Lottery_Buy_Hint Lottery_Bought_Hint Lottery_Buy_Btn"},
        {2, "PlayerName UI_Area_Name UI_Buy_Area_Failed_Tips UI_Player_Money Builded_Consume Double_DiceNumber_Chance "
            "Move Give_Up_Buy_Area MANY_SAME_BUILDING Building_Day_Profit Hold_To_Auction_Fraud Auction_In_Progress "
            "Fate_Chance_Patronize Card_Trigger_Add Card_Trigger_Reduce Common_Tips CARD_EVENT Time_Tips "
            "Lottery_Buy_Tips"},
        {3, "Move_Double Restart_Harvest Building Harvest Back_Building_Hold Clear_Building_Hold Auction_Info "
            "Use_Item_Other_Player Lottery Total_Back_Money"},
        {4, "Upgrade_Building Consume Hold_Area_Building Auction_Succeed Auction_Failed"},
        {5, "Buy_Area"},
        {6, "UI_Buy_Area_Tips"},
    };
    auto& texts = Catalogue<TextInventory>("TextInventory");
    texts.InitDicContainer();
    for (const auto& [count, keys] : keysByArgumentCount)
    {
        std::istringstream words(keys);
        for (std::string key; words >> key;)
        {
            // Looking up an unknown key with [] below would insert an empty entry, so the test
            // stops here first.
            ASSERT_TRUE(texts.DicContainer.contains(key)) << key;
            const int warningsBefore = WarningCount();
            // Passes as many arguments as the table says, each of them 1. A wording that makes
            // FormatText warn or comes out empty fails, and the key is named.
            EXPECT_NE(FormatText(texts.DicContainer[key]->Value, TextArgs(count, 1)), "") << key;
            EXPECT_EQ(WarningCount(), warningsBefore) << key;
        }
    }
}

} // namespace

} // namespace landlux
