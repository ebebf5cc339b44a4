#include "platform/Desktop.h"

#include "engine/core/Log.h"
#include "engine/text/RichText.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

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

/// Chinese, Japanese and Korean letters and signs are drawn about twice as wide as a Latin letter.
int Columns(char32_t point)
{
    constexpr std::array<std::pair<char32_t, char32_t>, 8> WIDE{{{0x1100, 0x115F},
                                                                 {0x2E80, 0xA4CF},
                                                                 {0xAC00, 0xD7A3},
                                                                 {0xF900, 0xFAFF},
                                                                 {0xFE30, 0xFE4F},
                                                                 {0xFF00, 0xFF60},
                                                                 {0xFFE0, 0xFFE6},
                                                                 {0x20000, 0x3FFFD}}};
    const bool wide = std::any_of(WIDE.begin(), WIDE.end(),
                                  [&](const auto& range) { return point >= range.first && point <= range.second; });
    return wide ? 2 : 1;
}

/// Of the first screen, where the box is shown; its dots per inch set the size of the box's letters.
int ErrorBoxColumnsOnThisScreen()
{
    constexpr int NARROW_SCREEN = 640;
    constexpr float USUAL_DOTS_PER_INCH = 96;
    SDL_Rect bounds{.w = NARROW_SCREEN};
    SDL_GetDisplayBounds(0, &bounds);
    float dotsPerInch = USUAL_DOTS_PER_INCH;
    if (SDL_GetDisplayDPI(0, nullptr, &dotsPerInch, nullptr) != 0 || dotsPerInch <= 0)
        dotsPerInch = USUAL_DOTS_PER_INCH;
    return ErrorBoxColumns(bounds.w, dotsPerInch);
}

} // namespace

std::filesystem::path UserDataFolder()
{
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "landlux"), &SDL_free);
    if (folder)
        return folder.get();
    WarnOnce(std::string("nothing is kept from one run to the next, as there can be no data folder: ") +
             SDL_GetError());
    return "";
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
    const std::string lines = BreakIntoLines(Printable(message), ErrorBoxColumnsOnThisScreen());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, GAME_TITLE, lines.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int ErrorBoxColumns(int screenWidth, float dotsPerInch)
{
    // On X11 the box writes in a 12-point font, whose widest Latin letters take about an em, and has a margin of 23
    // pixels on either side; the rest is left for a frame.
    constexpr float POINTS = 12;
    constexpr float POINTS_PER_INCH = 72;
    constexpr int MARGINS_AND_FRAME = 80;
    constexpr int READABLE = 80;
    constexpr int FEWEST = 10;
    const float em = POINTS * dotsPerInch / POINTS_PER_INCH;
    const int fitting = static_cast<int>(static_cast<float>(screenWidth - MARGINS_AND_FRAME) / em);
    return std::clamp(fitting, FEWEST, READABLE);
}

std::string BreakIntoLines(std::string_view text, int columns)
{
    std::string lines;
    int used = 0;
    // Where the line may be broken, and the columns used before it.
    std::optional<std::size_t> space;
    int usedBeforeSpace = 0;
    while (!text.empty())
    {
        const std::string_view rest = text;
        const char32_t point = TakeCharacter(text);
        const std::string_view character = rest.substr(0, rest.size() - text.size());
        const int width = Columns(point);
        // A space that would overflow the line ends it instead.
        if (point == '\n' || (used + width > columns && point == ' '))
        {
            lines += '\n';
            used = 0;
            space.reset();
            continue;
        }
        if (used + width > columns && space)
        {
            lines[*space] = '\n';
            used -= usedBeforeSpace + 1;
            space.reset();
        }
        if (used + width > columns && used > 0)
        {
            lines += '\n';
            used = 0;
        }
        if (point == ' ')
        {
            space = lines.size();
            usedBeforeSpace = used;
        }
        lines += character;
        used += width;
    }
    return lines;
}

} // namespace landlux
