/*
 * Tells the hook only of real changes, and makes activity depend on both the own flag and the
 * object's hierarchy.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace landlux
{

void Component::SetEnabled(bool enabled)
{
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    OnEnabledChanged();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _object->IsActiveInHierarchy();
}

} // namespace landlux
