#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// Sky and light. A surface shows its colour times (ambient + sun * how squarely it faces the sun).
struct Lighting
{
    /// The sky runs from `skyHorizon`, which it keeps below the horizon, up to `skyTop`.
    Color skyTop{0.33F, 0.66F, 0.98F};
    Color skyHorizon{0.80F, 0.93F, 1.0F};

    /// The way the light travels; it must lead downwards.
    Vec3 sunDirection{0.4F, -0.8F, 0.45F};
    Color sunColor{0.47F, 0.43F, 0.34F};

    /// On faces that look up, and on faces that look down.
    Color ambientSky{0.66F, 0.70F, 0.78F};
    Color ambientGround{0.50F, 0.48F, 0.50F};

    /// Laid over whatever lies in shadow.
    Color shadowColor{0.08F, 0.13F, 0.33F, 0.28F};

    /// Between these distances from the camera things fade into `skyHorizon`. Haze is worked out at the vertices, so a
    /// wide surface needs some along the way.
    float hazeStart = 90;
    float hazeEnd = 260;
};

/// Gives the scene its `Lighting`, whose members are its fields.
class Environment : public Component
{
public:
    /// That of the newest active environment, or the defaults when there is none.
    static Lighting Current();

    void Read(Fields& fields) override;

private:
    Lighting _lighting;
};

} // namespace landlux
