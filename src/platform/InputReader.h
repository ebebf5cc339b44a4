#pragma once

#include "engine/core/Math.h"

#include <SDL_events.h>

#include <optional>

namespace landlux
{

class Window;

/// Turns the left mouse button, the wheel and the first finger down into `PointerInput`'s one pointer.
class InputReader
{
public:
    explicit InputReader(const Window& window) : _window(window) {}

    /// Takes every waiting event. False once the window was closed or a signal asked the program to end.
    bool Pump();

private:
    void Read(const SDL_Event& event);
    void ReadFinger(const SDL_TouchFingerEvent& event);

    /// `share` runs from (0, 0) at the window's top left corner to (1, 1).
    Vec2 ToPixels(Vec2 share) const;
    Vec2 MouseToPixels(int x, int y) const;

    const Window& _window;
    Vec2 _mouse{0};
    std::optional<SDL_FingerID> _finger;
    bool _quit = false;
};

} // namespace landlux
