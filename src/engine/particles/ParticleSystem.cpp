/*
 * Draws the particles of an emitter as quads, in the world or on the canvas. Play records only a
 * start time, a new seed and, for a system that does not follow its object, where the object
 * stood. Each draw asks the emitter for its particles at the time elapsed since then, once more
 * for each trail copy, and DrawParticle lays a quad for each one alive. An empty start time means
 * stopped.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Clock.h"
#include "engine/render/QuadList.h"

#include <cmath>

namespace landlux
{

namespace
{

/// How much smaller the last copy of a trail is than the particle.
constexpr float TRAIL_TAPER = 0.6F;

} // namespace

void ParticleSystem::Play()
{
    // With a start delay this lies in the future, and Elapsed is negative until then.
    _startTime = Clock::Get().Time() + _startDelay;
    // The step is odd and so never 0, which makes each replay differ from the one before. An
    // instance id of 5 gives the seeds 11, 22, 33.
    _seed += static_cast<std::uint32_t>(Object().InstanceId()) * 2 + 1;
    if (!_follow)
        _playedAt = Object().WorldMatrix();
}

bool ParticleSystem::IsPlaying() const
{
    // The last trail copy lags by less than the trail's seconds, so the sum outlasts it. For a
    // loop the end is infinite, and only Stop ends it.
    return _startTime && Elapsed() < _emitter.EndTime() + _trailSeconds;
}

void ParticleSystem::DrawInWorld(QuadList& quads, const Mat4& cameraToWorld) const
{
    // The first two columns are the camera's right and up in the world.
    if (IsPlaying())
        Draw(quads, _follow ? Object().WorldMatrix() : _playedAt, {cameraToWorld[0], cameraToWorld[1]});
}

void ParticleSystem::DrawOnCanvas(QuadList& quads, const Mat4& toWindow) const
{
    if (IsPlaying())
        Draw(quads, toWindow, {WORLD_RIGHT, WORLD_UP});
}

void ParticleSystem::Read(Fields& fields)
{
    _emitter.Read(fields);
    fields.Require("sprite", _sprite);
    fields.Read("facing", _facing);
    fields.Read("glow", _glow);
    fields.Read("follow", _follow);
    fields.Read("playOnCreate", _playOnCreate);
    fields.Read("stretch", _stretch);
    fields.Read("trail", _trail);
    fields.Read("trailSeconds", _trailSeconds);
    if (_trail < 0)
        fields.Fail("\"trail\" can't be negative");
}

void ParticleSystem::OnCreate()
{
    if (_playOnCreate)
        Play();
}

float ParticleSystem::Elapsed() const
{
    // The subtraction is done in double, so that a float loses no precision when the clock has run
    // for long.
    return _startTime ? static_cast<float>(Clock::Get().Time() - *_startTime) : 0;
}

void ParticleSystem::Draw(QuadList& quads, const Mat4& placement, const Viewpoint& viewpoint) const
{
    if (!_sprite)
        return;

    const float elapsed = Elapsed();
    // The oldest copy goes first, so that the particle itself is drawn over its trail. With a
    // trail of 3, behind runs 0.75, 0.5, 0.25, 0: the last copy has 0.55 of the size and 0.25 of
    // the alpha.
    for (int copy = _trail; copy >= 0; --copy)
    {
        const float behind = static_cast<float>(copy) / static_cast<float>(_trail + 1);
        for (int index = 0; index < _emitter.count; ++index)
        {
            std::optional<Particle> particle = _emitter.At(index, elapsed - behind * _trailSeconds, _seed);
            if (!particle)
                continue;
            particle->size *= 1 - behind * TRAIL_TAPER;
            particle->color.a *= 1 - behind;
            DrawParticle(quads, *particle, placement, viewpoint);
        }
    }
}

void ParticleSystem::DrawParticle(QuadList& quads, const Particle& particle, const Mat4& placement,
                                  const Viewpoint& viewpoint) const
{
    // The scale is taken from the x axis alone.
    const float halfWidth = particle.size * glm::length(Vec3(placement[0])) / 2;
    const float halfHeight = halfWidth * _stretch;
    Vec3 centre = placement * Vec4(particle.position, 1);
    Viewpoint plane = viewpoint;
    float turn = glm::radians(particle.degrees);
    switch (_facing)
    {
    case ParticleFacing::Camera:
        break;
    case ParticleFacing::Ground:
        plane = {WORLD_RIGHT, WORLD_FORWARD};
        break;
    case ParticleFacing::Upright:
        plane.up = WORLD_UP;
        // The quad is built round its centre, so this puts its lower edge at the particle's
        // position.
        centre.y += halfHeight;
        break;
    case ParticleFacing::Motion: {
        // A w of 0 leaves out the translation, as this is a direction.
        const Vec3 heading = placement * Vec4(particle.velocity, 0);
        // The angle runs clockwise from up: a heading to the right gives 90 degrees and turns the
        // quad's top to the right. A particle at rest gives 0.
        turn += std::atan2(glm::dot(heading, plane.right), glm::dot(heading, plane.up));
        break;
    }
    }

    // Clockwise, as the camera sees it.
    const Vec3 right = (plane.right * std::cos(turn) - plane.up * std::sin(turn)) * halfWidth;
    const Vec3 up = (plane.right * std::sin(turn) + plane.up * std::cos(turn)) * halfHeight;
    quads.Add({_sprite.get(), _glow ? QuadShading::Glow : QuadShading::Picture},
              {{{centre - right + up, {0, 0}, particle.color},
                {centre + right + up, {1, 0}, particle.color},
                {centre + right - up, {1, 1}, particle.color},
                {centre - right - up, {0, 1}, particle.color}}});
}

} // namespace landlux
