#include "engine/ui/Canvas.h"

#include "engine/core/Display.h"

#include <algorithm>

namespace landlux
{

namespace
{

/// A minimised window may report no size at all.
Vec2 WindowSize()
{
    return glm::max(Vec2(Display::Get().width, Display::Get().height), 1.0F);
}

} // namespace

Vec2 Canvas::Size()
{
    return WindowSize() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit()
{
    return std::min(WindowSize().x / LEAST_WIDTH, WindowSize().y / LEAST_HEIGHT);
}

Mat4 Canvas::ToWindow()
{
    return ComposeMatrix(Vec3(WindowSize() / 2.0F, 0), NO_ROTATION, Vec3(PixelsPerUnit()));
}

} // namespace landlux
