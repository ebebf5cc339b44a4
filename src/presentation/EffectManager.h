#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/Callbacks.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace landlux
{

class Prefab;

/// Where an effect is spawned. Only the position and the scale are applied.
struct EffectInfoStruct
{
    Vec3 position{0};
    Vec3 scale{1};
    Quat quaternion = NO_ROTATION;
    float delayPlay = 0;
};

using PlayEffectCallback = Callback<SceneObject&>;

/// Gets the template, registered with the pool, and the effect's name.
using InitEffectCallback = Callback<const std::shared_ptr<Prefab>&, const std::string&>;

/// Spawns effects from the object pool. The first play of a name waits for its template; later ones spawn, and call
/// back, within the call.
class EffectManager : public Component
{
public:
    static inline Ref<EffectManager> Instance;

    /// At a world position.
    void PlayEffect(const std::string& path, const std::string& effectName, const EffectInfoStruct& effectInfo,
                    const PlayEffectCallback& callback = {});

    /// At a local position under `parent`. Nothing is shown if that is gone when the template arrives.
    void PlayEffect(const std::string& path, const std::string& effectName, SceneObject& parent,
                    const EffectInfoStruct& effectInfo, const PlayEffectCallback& callback = {});

    /// The two forms above, for an effect at `ResourcePath::WORLD_EFFECT_PATH`.
    void PlayWorldEffect(const std::string& effectName, const EffectInfoStruct& effectInfo,
                         const PlayEffectCallback& callback = {});
    void PlayWorldEffect(const std::string& effectName, SceneObject& parent, const EffectInfoStruct& effectInfo,
                         const PlayEffectCallback& callback = {});

    /// These two show nothing until their templates are in.
    void PlayUIHitEffect(SceneObject& parent, float scale);
    void PlayPlayerFocusEffect(SceneObject& parent);

    /// An arc of `star` stars above the building.
    void PlayBuildingLevelEffect(int star, const SceneObject& building, bool isEven);

    /// Does nothing for null or for an object that is no effect.
    void DespawnEffect(SceneObject* effect);

    void InitEffectPool(const std::string& path, const std::string& effectName, const InitEffectCallback& callback);
    void InitUIHitEffect();
    void InitPlayerFocusEffect();

    void OnCreate() override;
    void OnDestroy() override;

private:
    using PrefabPtr = std::shared_ptr<Prefab>;

    /// Calls `use` now if the template is held, or else once it has loaded.
    void WithTemplate(const std::string& path, const std::string& effectName, const Callback<const Prefab&>& use);
    void OnEffectPrefabLoaded(const InitEffectCallback& callback, const AssetPtr& asset, const std::string& effectName);
    void OnUIHitPrefabLoaded(const PrefabPtr& prefab, const std::string& effectName);
    void OnPlayerFocusPrefabLoaded(const PrefabPtr& prefab, const std::string& effectName);
    void PlaceStars(int star, Vec3 buildingPosition, bool isEven);

    PrefabPtr _uiHitEffectPrefab;
    PrefabPtr _playerFocusPrefab;
    std::unordered_map<std::string, PrefabPtr> _effectsMother;
};

} // namespace landlux
