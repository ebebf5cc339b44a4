/*
 * Checks the text layout of the error box and the folder for user data. The layout tests cover
 * ErrorBoxColumns, which turns a screen's width and density into a line length, and
 * BreakIntoLines, which wraps a message to such a length. The folder tests point XDG_DATA_HOME
 * into a temporary folder that the fixture makes and removes for each test.
 */
#include "platform/Desktop.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace landlux
{
namespace
{

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Wrapping may swap a space for a line break, so texts are compared without either; what is left
// must be the same, in the same order.
std::string WithoutSpaces(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

/// Two for a Chinese character, as in the box.
int ColumnsOf(const std::string& line)
{
    int columns = 0;
    for (std::size_t i = 0; i < line.size();)
    {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The first byte of a UTF-8 character tells its length: 中 starts with 0xE4, so it takes 3
        // bytes and counts as 2 columns.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        columns += length == 3 ? 2 : 1;
        i += length;
    }
    return columns;
}

TEST(ErrorBox, FitsTheScreenAndReadsWell)
{
    struct Screen
    {
        int width;
        float dotsPerInch;
        int columns;
    };
    for (const auto [width, dotsPerInch, columns] : {Screen{3840, 96, 80}, Screen{1920, 100, 80}, Screen{1280, 96, 75},
                                                     Screen{800, 100, 43}, Screen{800, 192, 22}, Screen{320, 200, 10}})
        EXPECT_EQ(ErrorBoxColumns(width, dotsPerInch), columns) << width << " pixels at " << dotsPerInch << " dpi";
}

TEST(ErrorBox, BreaksAtSpacesAndLosesNothing)
{
    const std::string message =
        "Assets/Res/Data/SceneInventory.json: [json.exception.parse_error.101] parse error at line 59, column 11: "
        "syntax error while parsing object key - invalid literal; last read: '<U+001F>'; expected string literal";
    // At 21 columns the path, 36 characters long with its colon, has to be cut inside the word.
    for (const int columns : {80, 43, 21})
    {
        const std::string lines = BreakIntoLines(message, columns);
        EXPECT_EQ(WithoutSpaces(lines), WithoutSpaces(message)) << columns;
        for (const std::string& line : Lines(lines))
        {
            EXPECT_LE(ColumnsOf(line), columns) << line;
            EXPECT_THAT(line, testing::Not(testing::StartsWith(" "))) << line;
        }
    }
    // The second line shows the limit: up to "parse" it has 38 characters, and " error" would make
    // it 44, one too many.
    EXPECT_THAT(Lines(BreakIntoLines(message, 43)),
                testing::ElementsAre("Assets/Res/Data/SceneInventory.json:", "[json.exception.parse_error.101] parse",
                                     "error at line 59, column 11: syntax error",
                                     "while parsing object key - invalid literal;",
                                     "last read: '<U+001F>'; expected string", "literal"));
}

TEST(ErrorBox, BreaksAWordThatIsLongerThanALine)
{
    // At 4 columns, a中 takes 3, so the next character, 2 wide, moves down whole.
    for (const auto& [text, lines] : {
             std::pair<std::string, std::string>{"abcdefghij", "abcd\nefgh\nij"},
             {"ab abcdefghij", "ab\nabcd\nefgh\nij"},
             {"中文中文中文", "中文\n中文\n中文"},
             {"a中文中", "a中\n文中"},
             {"kept\nas it is", "kept\nas\nit\nis"},
         })
        EXPECT_EQ(BreakIntoLines(text, 4), lines) << text;
    EXPECT_EQ(BreakIntoLines("a short one", 80), "a short one");
}

class DataFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so it needs a string that it may change.
        std::string pattern = (std::filesystem::temp_directory_path() / "landlux-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        _root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    std::filesystem::path _root;
};

TEST_F(DataFolder, IsMadeWithoutAWord)
{
    setenv("XDG_DATA_HOME", (_root / "share").c_str(), 1);
    const int warnings = WarningCount();

    const std::filesystem::path folder = UserDataFolder();

    // The slash at the end counts: paths are compared element by element, and it adds an empty
    // last one.
    EXPECT_EQ(folder, _root / "share/landlux/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(WarningCount(), warnings);
}

TEST_F(DataFolder, ThatCantBeMadeIsToldOfOnce)
{
    // Permissions don't stop every user, but nobody can make a folder inside a file.
    std::ofstream(_root / "file") << "in the way";
    setenv("XDG_DATA_HOME", (_root / "file").c_str(), 1);
    const int warnings = WarningCount();

    // Both calls are captured together: each returns an empty path, but only one warning may come
    // of them.
    testing::internal::CaptureStderr();
    EXPECT_EQ(UserDataFolder(), "");
    EXPECT_EQ(UserDataFolder(), "");
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(WarningCount(), warnings + 1);
    EXPECT_THAT(said, testing::StartsWith("landlux: nothing is kept from one run to the next"));
    EXPECT_THAT(said, testing::HasSubstr((_root / "file").string()));
}

} // namespace
} // namespace landlux
