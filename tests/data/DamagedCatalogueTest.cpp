/*
 * Proves that damaged game data stops the engine at its start with a message that names the place
 * and the reason. Every test takes a copy of the whole game's assets, spoils one thing in it and
 * passes it to ComplaintAbout, which starts an engine on that copy and turns the fatal error into
 * text. An empty text means that the start succeeded. The damage must therefore be complete before
 * ComplaintAbout is called.
 */
#include "data/CatalogueTest.h"
#include "engine/core/FatalError.h"
#include "support/TestAssets.h"

namespace landlux
{

namespace
{

using testing::AllOf;
using testing::HasSubstr;

/// The message that stops the start; empty when the assets pass.
std::string ComplaintAbout(const TestAssets& assets)
{
    // The checks run inside the constructor of Engine, so building one is the whole trial. Only
    // FatalError is caught; another exception leaves the function and fails the test.
    try
    {
        const Engine engine({.assetRoot = assets.Root(), .seed = 1, .registerTypes = RegisterGameTypes});
        return "";
    }
    catch (const FatalError& error)
    {
        return error.what();
    }
}

// Builds a JSON member without surrounding braces, to be pasted into an existing area entry. All
// seven types get a reduction, so no type is left that the area could show.
std::string LoweringEveryType()
{
    std::string modifiers;
    for (const std::string type :
         {"Restaurant", "Hotel", "Store", "BleachHotel", "Street_Food", "Flower_Base", "Cotton_Base"})
        modifiers += R"(, { "MAddOrReduce": "Reduce", "Value": 0.1, "MBuildingType": ")" + type + "\" }";
    // Every piece starts with a comma, and substr(1) drops the first one to keep the list valid.
    return "\"GainOrLossContainer\": [" + modifiers.substr(1) + "]";
}

TEST(DamagedCatalogue, StopsTheStartAndSaysWhereAndWhy)
{
    // One row of the table: in the file Data/<catalogue>Inventory.json the text "from" becomes
    // "to", and the message must contain "complaint". The replaced text has to match the file's
    // spelling and spacing exactly.
    struct Damage
    {
        std::string catalogue, from, to, complaint;
    };
    // Most rows break a rule between entries rather than the syntax. Moving MinHour from 14 to 15
    // leaves hour 14 without a period, and renaming Timer_Hour brings the same complaint as
    // setting it to 0. The row with "//" turns the rest of the line into a comment, so that the
    // cue loses its record. Additions such as the one to "Venice" keep the original name and
    // append a member after it.
    const Damage damages[] = {
        {"Text", R"("Key": "Move_Double")", R"("Key": "Move")", R"("Move" is listed twice)"},
        {"Color", R"("UICityName")", R"("Money")", R"("Money" is listed twice)"},
        {"Color", R"("HexStr": "#)", R"("HexStr": "#Z)", "Container[0] > HexStr"},
        {"Music", R"("C_Dice_Click")", R"("S_Env_1")", R"("S_Env_1" is listed twice)"},
        {"Music", R"({ "MAudioTarget": "C_Roll_Dice")", "//", R"(the cue "C_Roll_Dice" has no record)"},
        {"Global", R"("Max_Six_Dice_Num")", R"("Timer_Hour")", R"("Timer_Hour" is listed twice)"},
        {"Global", R"("576")", R"("57.6")", R"("Timer_Hour" is "57.6", which is no whole number)"},
        {"Global", R"("STRING")", R"("FLOAT")", "which is no number"},
        {"Global", R"("576")", R"("0")", R"("Timer_Hour" must be an INT entry above 0)"},
        {"Global", R"("Timer_Hour")", R"("Day")", R"("Timer_Hour" must be an INT entry above 0)"},
        {"Timer", R"("MinHour": 14)", R"("MinHour": 15)", "no period covers hour 14"},
        {"Timer", R"("ID": 2)", R"("ID": 1)", R"("1" is listed twice)"},
        {"Buff", R"("Buff_TaxBill")", R"("Buff_RichAunt")", R"("Buff_RichAunt" is listed twice)"},
        {"Buff", R"("Curr_Balance")", R"("Profit")", R"("Buff_RichAunt" acts at once)"},
        {"FateCard", R"("Buff_TaxBill")", R"("Buff_Tax")", R"(Container[2]: there is no buff "Buff_Tax")"},
        {"ShopItem", R"("ID": "2")", R"("ID": "02")", R"(gift cards need the item "2")"},
        {"Character", R"("Frog")", R"("Toad")", "Container[3]: there is no asset Assets/Res/Models/Charators/Toad"},
        {"Character", R"("Loser")", R"("Sad")", "there is no asset Assets/Res/Materials/Charactors/Sad.mat"},
        {"Building", R"("Tybe": "Store")", R"("Tybe": "Hotel")", R"("Hotel" is listed twice)"},
        {"Building", R"("Tybe": "Store",)", "", R"(the type "Store" has no entry)"},
        {"Building", R"("PrefabName": "Hotel")", R"("PrefabName": "Inn")", "Container[1]: there is no asset"},
        {"Building", R"("Grill_Steam")", R"("Steam")", "there is no asset Assets/Res/Prefabs/Effects/Steam.prefab"},
        {"Building", R"("ChargeTimerContainer": [)", R"("ChargeTimerContainer": [9, )", "there is no day period 9"},
        {"Scene", R"("MAreaType": "Bank")", R"("MAreaType": "Hospital")", "the board has no bank"},
        {"Scene", R"("MAreaType": "Start")", R"("MAreaType": "Bank")", R"(the first area, "Start", must be the start)"},
        {"Scene", R"("Name": "Venice")", R"("Name": "Venice", "MAreaType": "Hospital")",
         R"(with "Venice" more than four areas are no plots)"},
        {"Scene", R"("Name": "Toronto")", R"("Name": "Toronto", )" + LoweringEveryType(),
         R"("Toronto" lowers the rent of every type)"},
        {"Scene", R"("Name": "Toronto")", R"("Name": "Toronto", "MBuildingSlot": { "MBuildingType": "Default" })",
         R"("Toronto" names "Default")"},
    };
    for (const auto& [catalogue, from, to, complaint] : damages)
    {
        const std::string file = "Data/" + catalogue + "Inventory.json";
        // A fresh copy for every row keeps one row's damage from causing the complaint of the
        // next.
        const TestAssets assets(TestAssets::Start::WithWholeGame);
        assets.Replace(file, from, to);
        // The message has to name the file as well as the reason, since a maintainer of the data
        // sees nothing else.
        EXPECT_THAT(ComplaintAbout(assets), AllOf(HasSubstr(file), HasSubstr(complaint))) << from << " -> " << to;
    }
}

TEST(DamagedCatalogue, ADeckNeedsFourCards)
{
    for (const std::string deck : {"FateCardInventory", "ChanceCardInventory"})
    {
        const TestAssets assets(TestAssets::Start::WithWholeGame);
        // Writes the complete deck file anew, so the same assets serve both sizes. The cards
        // differ only in their ID, which leaves the size as the one thing that can decide the
        // result.
        const auto complaintAboutDeckOf = [&](int size) {
            std::string cards;
            for (int id = 0; id < size; ++id)
                cards += R"(, { "Name": "Luck", "MBuffSlot": "Buff_RichAunt", "ID": ")" + std::to_string(id) + "\" }";
            assets.Write("Data/" + deck + ".json",
                         R"({ "type": ")" + deck + R"(", "Container": [)" + cards.substr(1) + "] }");
            return ComplaintAbout(assets);
        };
        // Three cards are refused and four pass, which fixes the limit from both sides.
        EXPECT_THAT(complaintAboutDeckOf(3), HasSubstr(deck + ".json: a deck needs at least four cards"));
        EXPECT_EQ(complaintAboutDeckOf(4), "");
    }
}

TEST(DamagedCatalogue, AModelNeedsTheChildrenThatTheRulesLookFor)
{
    for (const auto& [model, child] : {std::pair<std::string, std::string>{"Scenes/Landlux/StepItems/32.prefab", "1P"},
                                       {"Charators/Frog.prefab", "LookAt"},
                                       {"Buildings/Restaurant.prefab", "EffectPoint"}})
    {
        const TestAssets assets(TestAssets::Start::WithWholeGame);
        // The model remains a valid prefab, only without children. The complaint therefore comes
        // from the check of the catalogue that uses it, which is why an inventory file is expected
        // in the message.
        assets.Write("Models/" + model, R"({ "name": "Bare" })");
        // The expected text stops before the closing quote, so a child's name that merely begins
        // like this would match too.
        EXPECT_THAT(ComplaintAbout(assets),
                    AllOf(HasSubstr("Inventory.json"), HasSubstr(model + " lacks the child \"" + child)));
    }
}

TEST(DamagedCatalogue, TheBoardNeedsTheTemplatesOfItsPlots)
{
    for (const std::string name : {"CityNamePreafb", "Buildings/building_platform", "StepItems/move_platform"})
    {
        const std::string address = "Assets/Res/Models/Scenes/Landlux/" + name + ".prefab";
        const TestAssets assets(TestAssets::Start::WithWholeGame);
        // The model's file stays where it is and only its line in the manifest goes, together with
        // the line break. The complaint shows that the manifest decides whether an asset exists.
        assets.Replace("../manifest.txt", address + "\n", "");
        EXPECT_THAT(ComplaintAbout(assets), HasSubstr("there is no asset " + address));
    }
}

TEST(DamagedCatalogue, TheHourOfTheFrameThatEndsTheDayNeedsAPeriodToo)
{
    const TestAssets assets(TestAssets::Start::WithWholeGame);
    // A period that runs over midnight, from 23 to 1, also covers hour 24, because 24 is not below
    // 23. The period from 0 to 24 covers hours 0 to 23, as its upper end is excluded, so hour 24
    // is left without one.
    assets.Replace("Data/TimerInventory.json", R"("MinHour": 23, "MaxHour": 1)", R"("MinHour": 0, "MaxHour": 24)");
    EXPECT_THAT(ComplaintAbout(assets), HasSubstr("no period covers hour 24"));
}

} // namespace

} // namespace landlux
