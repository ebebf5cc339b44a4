/*
 * Starts an effect's particle systems and counts the time until it is despawned. `Play` arms the
 * count, `OnUpdate` runs it, and `OnDespawn` clears it so that a reused object starts from zero.
 */
#include "presentation/UIRecyclableEffect.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace landlux
{

namespace
{

void PlaySystems(SceneObject& object, float delay, float scale)
{
    if (auto* system = object.Get<ParticleSystem>())
    {
        object.SetLocalScale(scale);
        if (delay > 0)
            system->SetStartDelay(delay);
        else
            system->Play();
    }
    for (SceneObject* child : object.Children())
    {
        // An inactive child cuts off everything below it as well.
        if (child->IsActive())
            PlaySystems(*child, delay, scale);
    }
}

} // namespace

void UIRecyclableEffect::Play(float delay, float scale)
{
    _ifActive = true;
    _delayPlayFlag = delay;
    PlaySystems(Object(), delay, scale);
}

void UIRecyclableEffect::Read(Fields& fields)
{
    fields.Read("autoDestroyDelay", autoDestroyDelay);
}

void UIRecyclableEffect::OnUpdate(float deltaTime)
{
    if (!_ifActive || autoDestroyDelay < 0)
        return;
    _autoDestroyDelayFlag += deltaTime;
    // The start delay extends the life: with 1 second and a delay of 0.5, the object goes back at
    // 1.5.
    if (_autoDestroyDelayFlag < autoDestroyDelay + _delayPlayFlag)
        return;

    _ifActive = false;
    Despawn();
}

void UIRecyclableEffect::OnDespawn()
{
    _autoDestroyDelayFlag = 0;
    _ifActive = false;
    _delayPlayFlag = 0;
}

} // namespace landlux
