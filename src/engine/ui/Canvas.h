#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// The root of the widgets; it has no fields. It covers the window, with its origin in the centre and y up. Parents
/// are drawn before their children and siblings in order; presses go the other way. `PressBlocker` shuts off a subtree.
class Canvas : public Component
{
public:
    static constexpr float LEAST_WIDTH = 1920;
    static constexpr float LEAST_HEIGHT = 1080;

    /// In units: a window wider than 16:9 adds width, a narrower one height.
    static Vec2 Size();
    static float PixelsPerUnit();

    /// From units to window pixels, which count from the bottom left corner.
    static Mat4 ToWindow();
};

} // namespace landlux
