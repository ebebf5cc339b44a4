/*
 * Puts the real game on a plain board and drives its seats one throw at a time. Begin has to run
 * first, since the other helpers work on the running game. Move builds on Throw, and Pass on a
 * move to the mall, so all of them wait for the seat's turn. The log helpers only read what has
 * been written so far.
 */
#include "rules/RulesTest.h"

namespace landlux
{

void RulesTest::Begin(int humans, int npcs)
{
    StartGame(humans, npcs);
    Rules().BUY_THEN_BUILD = false;
    Rules().FATE_CHANCE_TRIGGER_POINT = 1000;
    for (BuildingInventorySlot& type : Board().MBuildingInventory->Container)
    {
        type.buildingRate = 1;
        type.buildingProfitRate = 1;
        type.StoreNormalTimeRate = 1;
        type.ChargeTimerContainer.clear();
    }
    for (SceneInventorySlot& area : Board().Areas())
    {
        area.BuyAreaMoney = PRICE;
        area.GainOrLossContainer.clear();
        area.MRandEventContainer.clear();
    }
    for (int seat = 1; seat <= Seats().PlayerCount(); ++seat)
    {
        Place(seat, seat);
        SetMoney(seat, CASH);
    }
    // Added last, so hand-overs during the start of the game aren't recorded.
    Seats().HandedOver.AddListener(Unowned([this](int, int to) { handedTo.push_back(to); }));
}

BuildingInventorySlot& RulesTest::Building(BuildingType type)
{
    // The type must be in the inventory, as the result of the search is used unchecked.
    return *std::ranges::find(Board().MBuildingInventory->Container, type, &BuildingInventorySlot::Tybe);
}

const ShopItemInventorySlot& RulesTest::Item(AddOrReduceType kind)
{
    return *std::ranges::find(CommonManager::Instance->MShopItemInventory->Container, kind,
                              [](const ShopItemInventorySlot& item) { return item.MBuffSlot->MAddOrReduce; });
}

void RulesTest::GiveToll(int seat, int area, int toll)
{
    Give(seat, area, BuildingType::BleachHotel, 1);
    Area(area).CurrNeedCMoney = toll;
}

void RulesTest::Throw(int seat, int from, int face)
{
    AwaitState(seat, UNIT_SID_THROW_DICE);
    // The seat is placed after the wait, so nothing that happens during it can change where the
    // throw starts.
    Place(seat, from);
    Roll(face);
}

void RulesTest::Move(int seat, int from, int face)
{
    Throw(seat, from, face);
    // This returns as soon as the seat leaves the move state, so a purchase or a payment that
    // follows may still be under way.
    RunUntil([seat] { return !IsIn(seat, UNIT_SID_MOVE); }, "the landing");
}

void RulesTest::Pass(int seat)
{
    LandOn(seat, MALL);
    // The seat is back on its own area, but the throw has still counted as one hop.
    Place(seat, seat);
}

testing::AssertionResult RulesTest::LogRuns(const std::vector<std::string>& pieces) const
{
    const std::vector<std::string> lines = LogLines();
    const auto holds = [](const std::string& line, const std::string& piece) {
        return line.find(piece) != std::string::npos;
    };
    // Each piece must be found in a line of its own and those lines must be neighbours. An empty
    // list of pieces matches any log.
    if (std::search(lines.begin(), lines.end(), pieces.begin(), pieces.end(), holds) != lines.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the log reads " << testing::PrintToString(lines);
}

int RulesTest::CountInLog(std::string_view piece) const
{
    return static_cast<int>(std::ranges::count_if(
        LogLines(), [piece](const std::string& line) { return line.find(piece) != std::string::npos; }));
}

} // namespace landlux
