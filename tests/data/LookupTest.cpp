/*
 * Checks how day periods, settings and shop items are found in their containers. The containers
 * are filled by hand, without an engine or asset files, so the tests fix the lookup rules alone:
 * the first match wins, and a failed lookup gives a null pointer, an empty optional or zero,
 * depending on the method.
 */
#include "data/GlobalInventory.h"
#include "data/InventoryObject.h"
#include "data/ShopItemInventory.h"
#include "data/TimerInventory.h"

#include <gtest/gtest.h>

namespace landlux
{

namespace
{

TEST(Lookup, AnHourFindsTheFirstPeriodThatCoversIt)
{
    TimerInventory day;
    day.Container = {{.ID = 1, .MinHour = 6, .MaxHour = 12},
                     {.ID = 2, .MinHour = 10, .MaxHour = 22},
                     {.ID = 3, .MinHour = 23, .MaxHour = 1},
                     {.ID = 4, .MinHour = 1, .MaxHour = 6}};
    // The start of a period is included and its end is not, so hour 6 belongs to period 1 and not
    // to period 4. Hour 11 lies in periods 1 and 2, and the first one wins. Period 3 starts later
    // than it ends and therefore covers hours from 23 up and those below 1, which includes 0 and
    // 30.
    for (const auto& [hour, id] : {std::pair{0, 3}, {1, 4}, {6, 1}, {11, 1}, {12, 2}, {23, 3}, {30, 3}})
        EXPECT_EQ(day.GetTimerByHour(hour), day.GetTimer(id)) << "hour " << hour;
    EXPECT_EQ(day.GetTimerByHour(22), nullptr);
    EXPECT_EQ(day.GetTimer(4), &day.Container.back());
    EXPECT_EQ(day.GetTimer(0), nullptr);
    EXPECT_EQ(day.GetTimer(5), nullptr);
}

TEST(Lookup, ASettingIsFoundOnlyUnderItsOwnType)
{
    GlobalInventory settings;
    settings.Container = {{"Laps", " +18 ", ValueType::INT},
                          {"Rate", "0.25", ValueType::FLOAT},
                          {"Title", "Landlux", ValueType::STRING},
                          {"Flag", "True", ValueType::BOOL},
                          {"Wide", "2.5", ValueType::DOUBLE}};
    // Called after the container is filled and before the first lookup by key.
    settings.InitDicContainer();

    // Blanks around the number and a leading plus sign are accepted.
    EXPECT_EQ(settings.GetSlotIntValue("Laps"), 18);
    EXPECT_EQ(settings.GetSlotFloatValue("Rate"), 0.25F);
    EXPECT_EQ(settings.GetSlotStringValue("Title"), "Landlux");
    // A key asked for under another type counts as not found: the text is empty as an optional and
    // numbers are 0. Even a DOUBLE is not handed out as a float.
    EXPECT_EQ(settings.GetSlotStringValue("Laps"), std::nullopt);
    EXPECT_EQ(settings.GetSlotIntValue("Rate"), 0);
    EXPECT_EQ(settings.GetSlotFloatValue("Wide"), 0);
    EXPECT_FALSE(settings.GetSlotBoolValue("Flag"));
}

TEST(Lookup, ItemsAreToldApartByTheirExactID)
{
    ShopItemInventory shop;
    shop.Container.resize(3);
    shop.Container[0].ID = "02";
    shop.Container[1].ID = "2";
    shop.Container[2].ID = "2";
    EXPECT_EQ(shop.GetItemSlot("2"), &shop.Container[1]);
    EXPECT_EQ(shop.GetItemSlot("3"), nullptr);

    InventoryObject stock;
    for (const ShopItemInventorySlot& item : shop.Container)
        stock.AddItem(item, 5);
    // The two items with ID "2" share one stack of 5 + 5 = 10, while "02" keeps its own stack.
    ASSERT_EQ(stock.Container.size(), 2U);
    EXPECT_EQ(stock.Container[1].amount, 10);
}

} // namespace

} // namespace landlux
