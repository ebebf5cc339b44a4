#include "platform/Desktop.h"

#include <SDL.h>

#include <memory>
#include <string_view>

namespace landlux
{

namespace
{

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// The drivers worth trying. Left to itself, SDL goes on to one that draws where nobody can see it, and the Wayland
/// library complains on stderr when it is tried in vain.
std::string VisibleDrivers()
{
    std::string drivers;
    if (IsSet("DISPLAY"))
        drivers = "x11";
    if (IsSet("WAYLAND_DISPLAY"))
        drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

} // namespace

std::filesystem::path UserDataFolder()
{
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "landlux"), &SDL_free);
    return folder ? folder.get() : "";
}

bool ConnectToDisplay()
{
    // The user's own SDL_VIDEODRIVER outranks the hint.
    const std::string drivers = VisibleDrivers();
    if (drivers.empty() && !IsSet("SDL_VIDEODRIVER"))
        return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy" && driver != "evdev")
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

void ShowErrorBox(const std::string& message)
{
    // The box reads no SDL events, so a signal must be left to end the program by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!ConnectToDisplay())
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GAME_TITLE, message.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace landlux
