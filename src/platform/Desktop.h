#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace landlux
{

constexpr const char* GAME_TITLE = "Landlux";

/// The game's own folder among the user's data, made if need be. Empty when there can't be one, and then a warning
/// says that nothing is kept from one run to the next.
std::filesystem::path UserDataFolder();

/// Starts the video system on a display that a person can see; false when there is none.
bool ConnectToDisplay();

/// Shows the message as `Printable`, broken into lines that fit the screen, and waits until the box is dismissed.
/// Does nothing where there is no display.
void ShowErrorBox(const std::string& message);

/// How many characters a line of the error box may hold on a screen so many pixels wide: never more than reads well,
/// and never so many that a line of the widest letters would run off the screen.
int ErrorBoxColumns(int screenWidth, float dotsPerInch);

/// Puts line breaks in place of spaces so that no line holds more than so many columns; a word that is longer is
/// broken where the line is full. A wide character, as in Chinese, takes two columns.
std::string BreakIntoLines(std::string_view text, int columns);

} // namespace landlux
