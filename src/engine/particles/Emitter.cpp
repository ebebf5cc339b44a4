/*
 * Works out a particle's whole state straight from its index, the time and a seed, so nothing is
 * stored between frames and any moment can be asked for in any order. At finds the particle's age
 * and life, then draws its random numbers from a Lots seeded for that life. Outward turns the
 * shape into a direction, Fly carries the newborn particle to its age, and Sample reads the curves
 * over life. The order of the draws is part of the result: a draw added or moved changes the ones
 * after it.
 */
#include "engine/particles/Emitter.h"

#include "engine/assets/Fields.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace landlux
{

namespace
{

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// Radians a second.
constexpr float SWAY_RATE = 3;

/// The numbers of one life of one particle, the same whenever they are asked for.
class Lots
{
public:
    // Index and life enter at separate rounds of mixing. If they were merely summed, index 1 in
    // life 0 would share its numbers with index 0 in life 1.
    Lots(std::uint32_t seed, int index, int life)
        : _state(Mix(Mix(Mix(seed) + static_cast<std::uint32_t>(index)) + static_cast<std::uint32_t>(life)))
    {
    }

    float Fraction()
    {
        // Mix turns 0 into 0, so without the added constant a state of 0 would stay there.
        _state = Mix(_state + 0x9E3779B9U);
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return static_cast<float>(_state >> 8) / static_cast<float>(1 << 24);
    }

    float Within(Vec2 range) { return glm::mix(range.x, range.y, Fraction()); }
    float Signed() { return Within({-1, 1}); }

private:
    static std::uint32_t Mix(std::uint32_t bits)
    {
        bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
        bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
        return bits ^ (bits >> 16);
    }

    std::uint32_t _state;
};

// Reads evenly spaced keys with straight lines between them. With keys 0, 1, 0 and a fraction of
// 0.25 the place is 0.5, halfway from the first key to the second, which gives 0.5. A single key
// holds throughout, as the index is clamped to the last one. The keys must not be empty.
float Sample(const std::vector<float>& keys, float fraction)
{
    const float place = fraction * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

/// `share` is the particle's place among all, from 0 to 1.
Vec3 Outward(const Emitter& emitter, int index, float share, Lots& lots)
{
    // Particles that are born one by one go round by the golden angle, so that neighbours in time lie far apart.
    const bool oneByOne = emitter.loop || emitter.duration > 0;
    const float goldenTurns = static_cast<float>(index) / std::numbers::phi_v<float>;
    // A burst of 4 on a ring has shares 0.125, 0.375, 0.625 and 0.875, so it stands at 45, 135,
    // 225 and 315 degrees.
    const float turn = FULL_TURN * (oneByOne || emitter.shape == EmitterShape::Sphere ? goldenTurns : share);
    const Vec2 circle{std::sin(turn), std::cos(turn)};
    if (emitter.shape == EmitterShape::Ring)
        return {circle.x, 0, circle.y};
    if (emitter.shape == EmitterShape::Wheel)
        return {circle, 0};

    // Even steps in height cover a sphere evenly. Particles born one by one draw their height
    // instead, since by share the births would sweep from the top to the bottom.
    const float height = oneByOne ? lots.Signed() : 1 - 2 * share;
    const float girth = std::sqrt(1 - height * height);
    return {circle.x * girth, height, circle.y * girth};
}

/// Moves a new-born particle on to `age`.
void Fly(Particle& particle, const Emitter& emitter, float age, Lots& lots)
{
    const float slowing = std::exp(-emitter.drag * age);
    // The integral of the decaying speed: with a drag of 2 and an age of 1, a particle covers 0.43
    // of its birth speed. Without drag the formula would divide by 0, and its limit is the age
    // itself. Drag does not slow what the acceleration adds.
    const float coasting = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
    particle.position += particle.velocity * coasting + emitter.acceleration * (age * age / 2);
    particle.velocity = particle.velocity * slowing + emitter.acceleration * age;

    const float phase = FULL_TURN * lots.Fraction() + SWAY_RATE * age;
    // The flutter grows over the first second, so that a particle does not jump away from its
    // birthplace. It is left out of the velocity.
    particle.position += Vec3(std::sin(phase), 0, std::cos(phase / 2)) * (emitter.sway * std::min(age, 1.0F));

    const float orbit = lots.Within(emitter.orbit);
    const Quat turn = AngleAxis(orbit * age, WORLD_UP);
    // The orbit turns the finished path as a whole, so it must come after all other movement. The
    // velocity is turned too and gains the speed of the circling itself.
    particle.position = turn * particle.position;
    particle.velocity = turn * particle.velocity + glm::cross(WORLD_UP * glm::radians(orbit), particle.position);
}

} // namespace

void Emitter::Read(Fields& fields)
{
    fields.Read("count", count);
    fields.Read("lifetime", lifetime);
    fields.Read("delay", delay);
    fields.Read("duration", duration);
    fields.Read("loop", loop);
    fields.Read("shape", shape);
    fields.Read("radius", radius);
    fields.Read("scatter", scatter);
    fields.Read("speed", speed);
    fields.Read("rise", rise);
    fields.Read("acceleration", acceleration);
    fields.Read("drag", drag);
    fields.Read("orbit", orbit);
    fields.Read("sway", sway);
    fields.Read("size", size);
    fields.Read("angle", angle);
    fields.Read("spin", spin);
    fields.Read("colors", colors);
    fields.Read("sizeOverLife", sizeOverLife);
    fields.Read("alphaOverLife", alphaOverLife);
    // At divides by the count and by the lifetime, which is also the least period of a loop.
    if (count < 1)
        fields.Fail("\"count\" must be 1 or more");
    if (lifetime.x <= 0 || lifetime.y < lifetime.x)
        fields.Fail("\"lifetime\" must be above 0, the shortest first");
    if (colors.empty() || sizeOverLife.empty() || alphaOverLife.empty())
        fields.Fail(R"("colors", "sizeOverLife" and "alphaOverLife" can't be empty)");
}

std::optional<Particle> Emitter::At(int index, float time, std::uint32_t seed) const
{
    const float share = (static_cast<float>(index) + 0.5F) / static_cast<float>(count);
    // A loop's period is at least the longest lifetime, so a particle is dead before it is born
    // again.
    const float period = loop ? std::max(duration, lifetime.y) : duration;
    // With a count of 4, a duration of 2 and no delay, births fall at 0, 0.5, 1 and 1.5 seconds.
    float age = time - delay - period * static_cast<float>(index) / static_cast<float>(count);
    if (age < 0)
        return std::nullopt;

    const int life = loop ? static_cast<int>(age / period) : 0;
    // Rounding can leave the remainder just below 0.
    age = std::max(age - static_cast<float>(life) * period, 0.0F);
    Lots lots(seed, index, life);
    const float fraction = age / lots.Within(lifetime);
    if (fraction >= 1)
        return std::nullopt;

    // One draw a statement: the order within an expression is the compiler's choice.
    const Vec3 outward = Outward(*this, index, share, lots);
    Particle particle{scatter * Vec3{lots.Signed(), lots.Signed(), lots.Signed()}};
    particle.position += outward * lots.Within(radius);
    particle.velocity = outward * lots.Within(speed);
    particle.velocity.y += lots.Within(rise);
    Fly(particle, *this, age, lots);
    particle.size = lots.Within(size) * Sample(sizeOverLife, fraction);
    particle.degrees = lots.Within(angle);
    particle.degrees += lots.Within(spin) * age;
    particle.color = colors[static_cast<std::size_t>(index) % colors.size()];
    particle.color.a *= Sample(alphaOverLife, fraction);
    return particle;
}

float Emitter::EndTime() const
{
    return loop ? std::numeric_limits<float>::infinity() : delay + duration + lifetime.y;
}

} // namespace landlux
