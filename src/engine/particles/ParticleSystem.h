#pragma once

#include "engine/particles/Emitter.h"
#include "engine/scene/Component.h"

#include <memory>

namespace landlux
{

class Sprite;
struct QuadList;

enum class ParticleFacing
{
    Camera,

    /// Lies flat, as a mark on the ground.
    Ground,

    /// Stands on its lower edge and turns about y to face the camera, as a beam.
    Upright,

    /// Faces the camera with its top pointing the way it flies, as a spark.
    Motion
};

constexpr auto EnumNames(ParticleFacing)
{
    return std::array{"Camera", "Ground", "Upright", "Motion"};
}

/// Shows the particles of an `Emitter`, whose fields are written among its own. They depend only on the scaled time
/// since `Play` and on a seed, and are worked out when drawn, so a system costs nothing in a game without a window.
///
/// Fields: "sprite"; "glow" (adds light); "facing"; "stretch" (height over width); "trail" (fading copies behind each
/// particle) and "trailSeconds"; "follow" (false: stays where it was played while its object moves on); "playOnCreate".
class ParticleSystem : public Component
{
public:
    /// Starts afresh, after the start delay.
    void Play();

    /// For the next `Play`; a system that is playing is not affected.
    void SetStartDelay(float seconds) { _startDelay = seconds; }

    /// The particles vanish at once.
    void Stop() { _startTime.reset(); }

    /// From `Play` until the last particle has died.
    bool IsPlaying() const;

    void DrawInWorld(QuadList& quads, const Mat4& cameraToWorld) const;

    /// `toWindow` leads from this object's own space, its scale included, to window pixels.
    void DrawOnCanvas(QuadList& quads, const Mat4& toWindow) const;

    void Read(Fields& fields) override;
    void OnCreate() override;

private:
    struct Viewpoint
    {
        Vec3 right;
        Vec3 up;
    };

    float Elapsed() const;
    void Draw(QuadList& quads, const Mat4& placement, const Viewpoint& viewpoint) const;
    void DrawParticle(QuadList& quads, const Particle& particle, const Mat4& placement,
                      const Viewpoint& viewpoint) const;

    Emitter _emitter;
    std::shared_ptr<Sprite> _sprite;
    ParticleFacing _facing = ParticleFacing::Camera;
    bool _glow = false;
    bool _follow = true;
    bool _playOnCreate = false;
    float _stretch = 1;
    int _trail = 0;
    float _trailSeconds = 0;

    float _startDelay = 0;
    std::optional<double> _startTime;
    std::uint32_t _seed = 0;
    Mat4 _playedAt{1};
};

} // namespace landlux
