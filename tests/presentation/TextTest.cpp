/*
 * Covers the text pipeline from the pattern formatter up to the catalogue lookups and the colour
 * table. The plain tests feed patterns straight to the formatter. The fixture tests wait until the
 * running game has created its managers, then read real entries. Warnings are counted throughout,
 * because malformed patterns must be reported while lookups of unknown keys stay quiet.
 */
#include "data/TextInventory.h"
#include "engine/core/Log.h"
#include "game_support/GameTest.h"
#include "presentation/ColorManager.h"
#include "presentation/TextFormat.h"
#include "presentation/TextManager.h"
#include "ui/Texts.h"

#include <limits>

namespace landlux
{
namespace
{

TEST(FormatText, FillsPlaces)
{
    struct Case
    {
        const char* pattern;
        TextArgs args;
        const char* expected;
    };
    // Inserted arguments are not scanned again, so "{1}" passed as a value stays as it is.
    // Grouping applies to a number at the start of a string argument: "15000 each 2000" becomes
    // "15,000 each 2000". Rounding takes 3.25 to 3.3, and -0.04 loses its sign as 0.0. Widths
    // count characters, not bytes, so "né" gets two spaces to reach four, and a width that is too
    // small cuts nothing.
    const std::vector<Case> cases{
        {"{1} pays {0}, {1}!", {120000, "Pip", "spare"}, "Pip pays 120000, Pip!"},
        {"{{{0}}} {{0}}", {"{1}"}, "{{1}} {0}"},
        {"{0:N0} {1:N0} {2:N0} {3:N0}", {0, 999, -123456, 1000000}, "0 999 -123,456 1,000,000"},
        {"{0:N0}", {std::numeric_limits<int>::min()}, "-2,147,483,648"},
        {"{0:N0} {1:N0} {2:N0}", {"15000 each 2000", "none", ""}, "15,000 each 2000 none "},
        {"{0:L}; {1:L}", {"Hotel,Street Food,Store", "Hotel"}, "Hotel, Street Food, Store; Hotel"},
        {"{0:L}; {1:L}", {"Paris,Rome,Cusco", 1000}, "Paris, Rome, Cusco; 1000"},
        {"{0} {1} {2}", {3.2F, 5.0F, 100000.0F}, "3.2 5 100000"},
        {"{0:F1} {1:F2} {2:F0} {3:F1} {4:N1}", {3.25F, 7, 0.4F, -0.04F, 999.96F}, "3.3 7.00 0 0.0 1,000.0"},
        {"{0:0.##} {1:0.##} {2:0.##} {3:0.##}", {3.2F, 100, 0.126F, 0}, "3.2 100 0.13 0"},
        {"{0:00} {0:D3} {1:P1} {2:#,0}", {7, 0.032F, 12345}, "07 007 3.2% 12,345"},
        {"[{0,6:N0}] [{1,-4}] [{0,2}]", {1200, "né"}, "[ 1,200] [né  ] [1200]"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FormatText(each.pattern, each.args), each.expected) << each.pattern;
    EXPECT_EQ(WarningCount(), 0);
}

TEST(FormatText, ShowsAMalformedTextAsItIsAndReportsItOnce)
{
    int reports = 0;
    // One bad place leaves the whole pattern unformatted: in the first case even {0} is not
    // filled, because {1} has no argument.
    for (const char* pattern : {"{0} and {1}", "{0", "0}", "{}", "{x}", "{-1}", "{0,}", "{0:Q}", "{0:N99}"})
    {
        EXPECT_EQ(FormatText(pattern, {1}), pattern);
        EXPECT_EQ(FormatText(pattern, {2}), pattern);
        // The count rises by one per pattern although each was formatted twice, so a repeated
        // failure must not log again.
        EXPECT_EQ(WarningCount(), ++reports) << pattern;
    }
}

using WordingTest = GameTest;

TEST_F(WordingTest, FindsTextsAndColoursAndFallsBackQuietly)
{
    RunUntil([] { return TextManager::Instance != nullptr; }, "the managers");
    const TextManager& texts = *TextManager::Instance;
    const ColorManager& colors = *ColorManager::Instance;

    EXPECT_THAT(texts.GetValue("UI_Money"), testing::HasSubstr("{0"));
    EXPECT_THAT(texts.GetValue("UI_Money", {120000}), testing::HasSubstr("120,000"));
    EXPECT_EQ(texts.GetValue("No_Such_Text", {1}), "");
    EXPECT_NE(colors.GetColor("Money"), Color{});
    EXPECT_EQ(colors.GetColorHexWithSharp("Money"), "#" + colors.GetColor("Money").ToHex());
    // The two lookups fall back differently: the hex form to opaque white, the colour itself to a
    // default value.
    EXPECT_EQ(colors.GetColorHexWithSharp("NoSuchColour"), "#FFFFFFFF");
    EXPECT_EQ(colors.GetColor("NoSuchColour"), Color{});
    EXPECT_EQ(WarningCount(), 0);
}

TEST_F(WordingTest, AScreenTextIsFormattedEvenWithoutArguments)
{
    RunUntil([] { return TextManager::Instance != nullptr; }, "the managers");
    const TextInventorySlot braces{.Key = "Test_Braces", .Value = "{{Pip}} pays", .Describe = ""};
    auto& dictionary = TextManager::Instance->MTextInventory->DicContainer;
    dictionary.emplace(braces.Key, &braces);

    EXPECT_EQ(TextManager::Instance->GetValue(braces.Key), "{{Pip}} pays");
    EXPECT_EQ(landlux::Text(braces.Key), "{Pip} pays");
    // The dictionary holds a pointer to the local slot, so the entry has to go before the slot
    // leaves scope.
    dictionary.erase(braces.Key);
    EXPECT_EQ(WarningCount(), 0);
}

TEST_F(WordingTest, EveryTextOfTheCatalogueIsWellFormed)
{
    RunUntil([] { return TextManager::Instance != nullptr; }, "the managers");
    for (const TextInventorySlot& slot : TextManager::Instance->MTextInventory->Container)
    {
        const int before = WarningCount();
        // Ten arguments fill the places {0} to {9}, so a warning points to the pattern and not to
        // a missing value.
        FormatText(slot.Value, TextArgs(10, 1));
        EXPECT_EQ(WarningCount(), before) << slot.Key;
    }
}

} // namespace
} // namespace landlux
