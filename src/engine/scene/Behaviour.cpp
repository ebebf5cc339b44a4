/*
 * Starts routines, and hands the scene only those that outlast their first stretch.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Scene.h"

namespace landlux
{

void Behaviour::StartRoutine(Routine routine)
{
    routine.Advance(0);
    if (!routine.IsDone())
        Scene::Get()._routines.push_back({this, std::move(routine)});
}

} // namespace landlux
