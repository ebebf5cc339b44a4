/*
 * Opens a hidden SDL window with an OpenGL ES 3.0 context, tries whether multisampling is worth
 * having and to be had, and only then shows it. `_video` is declared before the window and the
 * context, so SDL starts before them and shuts down after both are destroyed. Sizes come in pixels
 * for drawing and in points for pointer events.
 */
#include "platform/Window.h"

#include "engine/core/FatalError.h"
#include "engine/render/Texture.h"
#include "platform/Desktop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <string>

namespace landlux
{

namespace
{

constexpr WindowSize LARGEST{1920, 1080};
constexpr WindowSize SMALLEST{480, 270};
constexpr WindowSize ASPECT{16, 9};
constexpr int SAMPLES = 4;

WindowSize DefaultSize()
{
    SDL_Rect desktop;
    // With no bounds to go by, the largest size is taken.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return LARGEST;
    return Window::LargestFitting({desktop.w, desktop.h});
}

// SDL keeps these attributes for windows made later, so a call with 0 samples must also switch off
// what an earlier call with 4 asked for.
void AskForContext(int samples)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

} // namespace

Window::Video::Video()
{
    // Touches are read as touches; the click that brings the window to the front counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off unless told otherwise; this leaves that choice to
    // `KeepScreenAwake`.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, GAME_TITLE);
    if (!ConnectToDisplay())
        throw FatalError("There is no display to open a window on.");
}

Window::Video::~Video()
{
    SDL_Quit();
}

// The first window is plain and serves to ask what draws it. On a graphics card it is replaced by
// one with 4 samples; as `Open` destroys the old window first, a refusal means opening a plain one
// again.
Window::Window(std::optional<WindowSize> size)
    : _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext)
{
    const WindowSize wanted = size ? *size : DefaultSize();

    // What draws the window is known only once it is open.
    if (!Open(wanted, 0) || (!IsDrawnInSoftware() && !Open(wanted, SAMPLES) && !Open(wanted, 0)))
        throw FatalError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

    // A window asked for at 320 by 180 gets that as its minimum, rather than being forced up to
    // 480 by 270.
    SDL_SetWindowMinimumSize(_window.get(), std::min(wanted.width, SMALLEST.width),
                             std::min(wanted.height, SMALLEST.height));
    SDL_ShowWindow(_window.get());
    SDL_GL_SetSwapInterval(1);

    // Nothing is ever typed, so no input method needs to wake.
    SDL_StopTextInput();
}

Window::~Window() = default;

WindowSize Window::LargestFitting(WindowSize desktop)
{
    // Whole steps of 16 by 9 keep the ratio exact: 1366 by 728 allows 85 and 80 steps, so 80,
    // giving 1280 by 720. The clamp stops at 120 steps, and at 1 for a desktop of no size.
    const int steps = std::clamp(std::min(desktop.width / ASPECT.width, desktop.height / ASPECT.height), 1,
                                 LARGEST.width / ASPECT.width);
    return {steps * ASPECT.width, steps * ASPECT.height};
}

bool Window::IsDrawnInSoftware()
{
    // No name counts as not drawn in software.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

WindowSize Window::Size() const
{
    WindowSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

WindowSize Window::SizeInPoints() const
{
    WindowSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    // At least 1 each way, since `InputReader` divides by this.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::SetIcon(Bitmap icon)
{
    // The surface borrows the pixels of `icon`, which therefore has to outlive it. At 32 bits a
    // pixel, the bitmap needs four channels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * icon.channels, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::KeepScreenAwake(bool awake)
{
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::Swap()
{
    SDL_GL_SwapWindow(_window.get());
}

bool Window::Open(WindowSize size, int samples)
{
    constexpr Uint32 FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    // The context goes before the window it belongs to. The attributes have to be set before the
    // new window is made, because its pixel format is chosen then.
    _context.reset();
    _window.reset();
    AskForContext(samples);
    _window.reset(
        SDL_CreateWindow(GAME_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, FLAGS));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

} // namespace landlux
