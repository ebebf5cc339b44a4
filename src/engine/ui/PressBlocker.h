#pragma once

#include "engine/scene/Component.h"

namespace landlux
{

/// While it is enabled, the controls on and under its object keep their look and swallow presses, but don't react:
/// for a screen or a panel that is on its way out. It has no fields.
class PressBlocker : public Component
{
public:
    /// Adds the component where it is needed.
    static void Set(SceneObject& root, bool blocked);
    static bool Covers(const SceneObject& object);
};

} // namespace landlux
