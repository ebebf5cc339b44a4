/*
 * Turns a blocking component on an object on or off, and finds whether an object or one of its
 * ancestors has an enabled one.
 */
#include "engine/ui/PressBlocker.h"

#include "engine/scene/SceneObject.h"

namespace landlux
{

void PressBlocker::Set(SceneObject& root, bool blocked)
{
    // An existing one is switched, so repeated calls add no second.
    if (auto* blocker = root.Get<PressBlocker>())
        blocker->SetEnabled(blocked);
    else if (blocked)
        root.Add<PressBlocker>();
}

bool PressBlocker::Covers(const SceneObject& object)
{
    for (const SceneObject* each = &object; each; each = each->Parent())
    {
        if (const auto* blocker = each->Get<PressBlocker>(); blocker && blocker->IsEnabled())
            return true;
    }
    return false;
}

} // namespace landlux
