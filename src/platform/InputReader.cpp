/*
 * Drains SDL's event queue and boils mouse, wheel and touch down to events for one pointer, in
 * pixels counted up from the bottom left. The first finger down owns the pointer until it lifts or
 * the window loses focus. Meanwhile mouse moves and clicks are dropped, though `_mouse` still
 * follows them so that the wheel has a position.
 */
#include "platform/InputReader.h"

#include "engine/ui/PointerInput.h"
#include "platform/Window.h"

namespace landlux
{

namespace
{

using Kind = PointerEvent::Kind;

void Push(Kind kind, Vec2 position, float wheel = 0)
{
    PointerInput::Get().Push({kind, position, wheel});
}

} // namespace

bool InputReader::Pump()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Read(event);
    return !_quit;
}

void InputReader::Read(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        _quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        {
            // Once forgotten, the finger's later moves and its lift are ignored, so touch does
            // nothing more until a new press.
            _finger.reset();
            Push(Kind::Cancel, _mouse);
        }
        break;
    case SDL_MOUSEMOTION:
        _mouse = MouseToPixels(event.motion.x, event.motion.y);
        if (!_finger)
            Push(Kind::Move, _mouse);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        _mouse = MouseToPixels(event.button.x, event.button.y);
        if (!_finger && event.button.button == SDL_BUTTON_LEFT)
            Push(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, _mouse);
        break;
    case SDL_MOUSEWHEEL:
        Push(Kind::Wheel, _mouse, event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        ReadFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void InputReader::ReadFinger(const SDL_TouchFingerEvent& event)
{
    if (event.type == SDL_FINGERDOWN && !_finger)
        _finger = event.fingerId;
    // An empty `_finger` differs from any id, so this also drops a finger held since before a
    // cancel.
    if (_finger != event.fingerId)
        return;

    const Vec2 position = ToPixels({event.x, event.y});
    if (event.type == SDL_FINGERUP)
    {
        _finger.reset();
        Push(Kind::Up, position);
        return;
    }
    Push(event.type == SDL_FINGERDOWN ? Kind::Down : Kind::Move, position);
}

Vec2 InputReader::ToPixels(Vec2 share) const
{
    // SDL counts y downwards: a share of 0.25 on a surface 1080 high becomes 810.
    const auto [width, height] = _window.Size();
    return Vec2(share.x, 1 - share.y) * Vec2(width, height);
}

Vec2 InputReader::MouseToPixels(int x, int y) const
{
    const auto [width, height] = _window.SizeInPoints();
    // The half aims at the middle of the point: at 2 pixels to a point, x = 0 becomes 1.
    return ToPixels((Vec2(x, y) + 0.5F) / Vec2(width, height));
}

} // namespace landlux
