/*
 * Checks that text from damaged files can be printed without harm to the output. Printable leaves
 * valid UTF-8 as it is and writes other bytes and control characters as \x and two hex digits, and
 * Warn sends its message out in that form as one line.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace landlux
{
namespace
{

TEST(Log, WritesWhatIsNoCharacterAsItsBytes)
{
    // Validity is judged by whole sequences: a cut, overlong or surrogate sequence is written out
    // byte by byte, but the "x" after a cut one survives. F4 8F BF BF is the last code point,
    // U+10FFFF, and stays, while F4 90 80 80 lies beyond it. The nul is appended as a string of
    // its own, because it would end a literal early.
    const std::pair<std::string, std::string> cases[] = {
        {"Data/TextInventory.json: \"Move\" is listed twice", "Data/TextInventory.json: \"Move\" is listed twice"},
        {"的约束为 é → Ж", "的约束为 é → Ж"},
        {"last read: '\"Buff_\xE9'", "last read: '\"Buff_\\xE9'"},
        {"cut short \xE4\xB8", "cut short \\xE4\\xB8"},
        {"\xE4\xB8x", "\\xE4\\xB8x"},
        {"a stray continuation \x80 and \xFF", "a stray continuation \\x80 and \\xFF"},
        {"overlong \xC0\xAF \xE0\x80\xAF", "overlong \\xC0\\xAF \\xE0\\x80\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond U+10FFFF \xF4\x90\x80\x80", "beyond U+10FFFF \\xF4\\x90\\x80\\x80"},
        {"the last \xF4\x8F\xBF\xBF", "the last \xF4\x8F\xBF\xBF"},
        {"line\nfeed\r, tab\t, nul" + std::string(1, '\0') + ", delete\x7F",
         "line\\x0Afeed\\x0D, tab\\x09, nul\\x00, delete\\x7F"},
        {"next line \xC2\x85, no-break space \xC2\xA0", "next line \\xC2\\x85, no-break space \xC2\xA0"},
    };
    for (const auto& [text, printable] : cases)
    {
        EXPECT_EQ(Printable(text), printable) << printable;
        // A text may pass through twice on its way to the output, so the backslash itself must
        // stay unchanged.
        EXPECT_EQ(Printable(printable), printable) << "written twice: " << printable;
    }
}

TEST(Log, AWarningIsOneLineWhateverItsMessage)
{
    testing::internal::CaptureStderr();
    Warn("Data/BuffInventory.json: last read: '\"Buff_\xE9\n\"'");
    // The line break inside the message becomes \x0A, which leaves the one at the end as the only
    // real one.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "landlux: Data/BuffInventory.json: last read: '\"Buff_\\xE9\\x0A\"'\n");
}

} // namespace
} // namespace landlux
