#pragma once

#include <filesystem>
#include <string>

namespace landlux
{

constexpr const char* GAME_TITLE = "Landlux";

/// The game's own folder among the user's data, made if need be. Empty when there can't be one.
std::filesystem::path UserDataFolder();

/// Starts the video system on a display that a person can see; false when there is none.
bool ConnectToDisplay();

/// Waits until the box is dismissed. Does nothing where there is no display.
void ShowErrorBox(const std::string& message);

} // namespace landlux
