#pragma once

#include "engine/core/Service.h"

namespace landlux
{

/// What the game and the window tell each other. It is there without a window too.
struct Display : Service<Display>
{
    /// In pixels; kept up to date by the window.
    int width = 1920;
    int height = 1080;

    /// Frames a second; 0 leaves the pace to the screen.
    int frameRateCap = 0;
    bool keepAwake = false;
};

} // namespace landlux
