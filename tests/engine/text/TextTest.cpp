/*
 * Checks the way from tagged text to glyphs: parsing into symbols, breaking into lines, and
 * rendering from the fonts. The parser tests need no engine, while the layout and font tests run
 * on the engine fixture because they ask for real advances and textures. Warnings are compared as
 * differences, since the count runs on from whatever was logged before.
 */
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace landlux
{
namespace
{

// Shows a sprite as '@', so that text and sprites can be compared in one string.
std::u32string CodesOf(std::string_view text)
{
    std::u32string codes;
    for (const Symbol& symbol : ParseRichText(text))
        codes += symbol.sprite ? U'@' : symbol.code;
    return codes;
}

TEST(RichText, TakesOutTagsAndKeepsEverythingElse)
{
    // What does not parse as a tag stays in the text as it is, as in the case with a size of 0. In
    // the last case a stray byte and two sequences cut short each become one replacement
    // character, and the dash after each must survive.
    const std::vector<std::pair<std::string, std::u32string>> cases{
        {"<#FF0000><size=28>(+5%)</size></color>", U"(+5%)"},
        {R"(Pip：3<sprite="TMPIcons" index=3>)", U"Pip：3@"},
        {"</color></size>é😀", U"é😀"},
        {"1 < 2 <#00FF0080>> 0", U"1 < 2 > 0"},
        {R"(<b><#F00><size=0><size=x><sprite="A"><)", UR"(<b><#F00><size=0><size=x><sprite="A"><)"},
        {"\x80-\xE4\xB8-\xC3", U"\uFFFD-\uFFFD-\uFFFD"}};
    for (const auto& [text, codes] : cases)
        EXPECT_EQ(CodesOf(text), codes) << text;
}

TEST(RichText, AClosingTagGoesBackToTheOneBefore)
{
    const std::vector<Symbol> symbols = ParseRichText("<#FF0000><size=28><#00FF00>a</color>b</size></color>c");
    EXPECT_EQ(symbols.at(0).color, (Color{0, 1, 0}));
    EXPECT_EQ(symbols.at(1).color, (Color{1, 0, 0}));
    EXPECT_EQ(symbols.at(1).size, 28);
    // Once the outer tags are closed, colour and size are unset again.
    EXPECT_FALSE(symbols.at(2).color || symbols.at(2).size);
}

using Text = EngineTest;

TEST_F(Text, BreaksAtSpacesAndInsideWordsOnlyWhenItMust)
{
    // Measured from the font instead of written as a number. It holds five letters and a space, so
    // a word of seven letters must break after the fifth.
    const float width = TextLayout(ParseRichText("oooo o"), {}, TextLayout::UNLIMITED).Size().x;
    // A bar ends each line. Spaces at a break vanish, a hyphen inside a word stays on the upper
    // line, and a minus before a number goes down with it.
    for (const auto& [text, expected] : {std::pair{"oooo o ooo", "oooo o|ooo|"},
                                         {"oooo     oo", "oooo|oo|"},
                                         {"ooo-ooo", "ooo-|ooo|"},
                                         {"ooo -500", "ooo|-500|"},
                                         {"ooooooo", "ooooo|oo|"},
                                         {"o\n\no", "o||o|"},
                                         {"", ""}})
    {
        const TextLayout layout(ParseRichText(text), {}, width);
        std::string lines;
        for (const TextLayout::Line& line : layout.Lines())
        {
            for (const TextLayout::Item& item : line.items)
                lines += static_cast<char>(item.symbol.code);
            lines += '|';
        }
        EXPECT_EQ(lines, expected) << text;
    }
    // Nothing fits into a width of zero, yet each line still takes one letter, or the layout would
    // never get to the end.
    EXPECT_EQ(TextLayout(ParseRichText("abc"), {}, 0).Lines().size(), 3U);
}

TEST_F(Text, TheFallbackFontHasTheFullWidthColon)
{
    EXPECT_FLOAT_EQ(Fonts::Get().Advance(U'：', FontWeight::Bold), 1);
}

TEST_F(Text, AMissingFontIsOneWarningOnceItIsNeeded)
{
    assets.Delete("Fonts/wqy-microhei.ttc");
    const int warningsBefore = WarningCount();
    // The main font has this letter, so the lost fallback must not be mentioned yet.
    EXPECT_NE(Fonts::Get().Render({.code = 'A', .size = 30 * 64}).texture, nullptr);
    EXPECT_EQ(WarningCount(), warningsBefore);

    EXPECT_EQ(Fonts::Get().Advance(U'：', FontWeight::Bold), 0);
    EXPECT_EQ(Fonts::Get().Render({.code = U'：', .size = 30 * 64}).texture, nullptr);
    // The advance and the render both needed the missing font, but it is reported once.
    EXPECT_EQ(WarningCount(), warningsBefore + 1);
}

TEST_F(Text, GlyphsOfSizesLongPastAreDroppedButNotWithinTheirFrame)
{
    Fonts& fonts = Fonts::Get();
    const Ref<const Texture> first = fonts.Render({.code = 'W', .size = 30 * 64}).texture;
    // Each size is a glyph of its own, so 300 large ones crowd out the first.
    for (int step = 0; step < 300; ++step)
        ASSERT_NE(fonts.Render({.code = 'W', .size = 250 * 64 + step}).texture, nullptr);

    fonts.Tidy();
    // The first glyph was still used in the frame that this call closes, so its texture has to
    // stay. The next call may drop it, and the reference then turns empty because it does not keep
    // the texture alive.
    EXPECT_TRUE(first);
    fonts.Tidy();
    EXPECT_FALSE(first);
    EXPECT_GT(fonts.Render({.code = 'W', .size = 30 * 64}).texture->Revision(), 0U);
}

} // namespace
} // namespace landlux
