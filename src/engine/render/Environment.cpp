/*
 * Reads a scene's lighting and picks the one that applies now.
 */
#include "engine/render/Environment.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace landlux
{

Lighting Environment::Current()
{
    Lighting lighting;
    for (const Environment& environment : Scene::Get().All<Environment>())
    {
        // Later ones overwrite earlier ones, so the last active environment wins as a whole;
        // settings are not blended.
        if (environment.IsActiveAndEnabled())
            lighting = environment._lighting;
    }
    // Fields may give the direction any length, and the default is not exactly 1 long either.
    lighting.sunDirection = glm::normalize(lighting.sunDirection);
    return lighting;
}

void Environment::Read(Fields& fields)
{
    fields.Read("skyTop", _lighting.skyTop);
    fields.Read("skyHorizon", _lighting.skyHorizon);
    fields.Read("sunDirection", _lighting.sunDirection);
    fields.Read("sunColor", _lighting.sunColor);
    fields.Read("ambientSky", _lighting.ambientSky);
    fields.Read("ambientGround", _lighting.ambientGround);
    fields.Read("shadowColor", _lighting.shadowColor);
    fields.Read("hazeStart", _lighting.hazeStart);
    fields.Read("hazeEnd", _lighting.hazeEnd);
    // This also rules out a zero vector, which could not be normalized.
    if (_lighting.sunDirection.y >= 0)
        fields.Fail("\"sunDirection\" must lead downwards");
    if (_lighting.hazeEnd <= _lighting.hazeStart)
        fields.Fail("\"hazeEnd\" must lie beyond \"hazeStart\"");
}

} // namespace landlux
