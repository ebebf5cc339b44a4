#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace landlux
{

class Fields;

enum class EmitterShape
{
    /// Evenly spaced round the y axis.
    Ring,

    /// Evenly spaced round the z axis, which on the canvas is in the plane of the screen.
    Wheel,
    Sphere
};

constexpr auto EnumNames(EmitterShape)
{
    return std::array{"Ring", "Wheel", "Sphere"};
}

/// One particle at one moment, in the space of its emitter.
struct Particle
{
    Vec3 position;
    Vec3 velocity;
    float size = 0;
    float degrees = 0;
    Color color;
};

/// How particles are born and how they move. It holds no state: any moment can be worked out directly.
/// A `Vec2` is a range from which each particle draws its own value. Times are in seconds, angles in degrees.
struct Emitter
{
    void Read(Fields& fields);

    /// Particle `index` at `time` after the start; nothing while it is unborn or dead.
    std::optional<Particle> At(int index, float time, std::uint32_t seed) const;

    /// The moment after which nothing is left; infinite for a loop.
    float EndTime() const;

    int count = 1;
    Vec2 lifetime{1};

    /// The first birth; the others are spread evenly over `duration`.
    float delay = 0;
    float duration = 0;

    /// Each particle is born again every `duration`, or every longest lifetime if that is longer.
    bool loop = false;

    EmitterShape shape = EmitterShape::Ring;
    Vec2 radius{0};

    /// Half the size of a box within which the birthplace is moved at random.
    Vec3 scatter{0};

    /// Away from the shape's centre.
    Vec2 speed{0};

    /// Along y.
    Vec2 rise{0};
    Vec3 acceleration{0};

    /// The speed at birth falls to 1/e in 1/`drag` seconds.
    float drag = 0;

    /// Degrees a second round the y axis.
    Vec2 orbit{0};

    /// How far a particle flutters to either side of its path.
    float sway = 0;

    Vec2 size{1};
    Vec2 angle{0};

    /// Degrees a second.
    Vec2 spin{0};

    /// The particles take these in turn.
    std::vector<Color> colors{Color{}};

    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1};
};

} // namespace landlux
