/*
 * Loads effect prefabs, keeps them, and spawns pooled copies on request. General effects and
 * building stars go through WithTemplate, which uses a held prefab at once or loads it first, so a
 * caller's callback may run before the call returns or some time after. The hit and focus effects
 * have prefabs of their own, whose loading starts in OnCreate. A loaded prefab is registered with
 * the object pool before it is used, and OnDestroy releases the ones held.
 */
#include "presentation/EffectManager.h"

#include "engine/assets/Prefab.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "foundation/AddressableLoad.h"
#include "foundation/ResourcePath.h"
#include "presentation/UIRecyclableEffect.h"

#include <array>

namespace landlux
{

namespace
{

constexpr const char* UI_HIT_EFFECT = "HitEffect_B";
constexpr const char* PLAYER_FOCUS_EFFECT = "CFX3_Vortex_Ground";
constexpr const char* STAR_EFFECT = "CFX2_PickupStar";
constexpr float STAR_SCALE = 0.3F;

/// A null `parent` leaves the effect at the top level, where its local position is a world position.
SceneObject& Spawn(const Prefab& prefab, SceneObject* parent, const EffectInfoStruct& info, float playScale = 1)
{
    SceneObject& effect = ObjectPool::Get().Spawn(prefab).Object();
    // Scale and position are set on each spawn, because a pooled object may have served before
    // with other values.
    effect.SetLocalScale(info.scale);
    effect.SetLocalPosition(info.position);
    if (parent)
        effect.SetParent(parent);
    effect.Require<UIRecyclableEffect>().Play(0, playScale);
    return effect;
}

/// From the building to star number `star`, along the world's axes: odd levels have a star in the middle, even levels
/// stand in pairs.
Vec3 StarOffset(int star, bool isEven)
{
    static const std::array<Vec3, 4> PAIRED{{{0, 1.7F, -0.25F}, {0, 1.7F, 0.25F}, {0, 1.5F, -0.5F}, {0, 1.5F, 0.5F}}};
    static const std::array<Vec3, 5> CENTRED{
        {{0, 1.9F, 0}, {0, 1.7F, 0.4F}, {0, 1.7F, -0.4F}, {0, 1.5F, 0.8F}, {0, 1.5F, -0.8F}}};

    // Stars count from 1. A star of 0 would wrap to a huge index, but PlaceStars stops before
    // passing one.
    const auto index = static_cast<std::size_t>(star - 1);
    // Beyond the two pairs, further stars of an even level share one place in the middle.
    if (isEven)
        return index < PAIRED.size() ? PAIRED[index] : Vec3(0, 1.5F, 0);
    if (index < CENTRED.size())
        return CENTRED[index];

    // Past the fifth star the row grows outwards in turn at the top height: star 6 gives 3 steps
    // and z 1.2, star 7 gives -3 steps and z -1.2.
    const int stepsAside = star % 2 == 0 ? star / 2 : -(star / 2);
    return {0, 1.9F, 0.4F * static_cast<float>(stepsAside)};
}

} // namespace

void EffectManager::PlayEffect(const std::string& path, const std::string& effectName,
                               const EffectInfoStruct& effectInfo, const PlayEffectCallback& callback)
{
    // The info and callback are captured by value, since the load may finish after this call has
    // returned.
    const auto spawn = [effectInfo, callback](const Prefab& prefab) { callback(Spawn(prefab, nullptr, effectInfo)); };
    WithTemplate(path, effectName, Unowned(spawn));
}

void EffectManager::PlayEffect(const std::string& path, const std::string& effectName, SceneObject& parent,
                               const EffectInfoStruct& effectInfo, const PlayEffectCallback& callback)
{
    const auto spawn = [&parent, effectInfo, callback](const Prefab& prefab) {
        callback(Spawn(prefab, &parent, effectInfo));
    };
    // The lambda holds the parent only by reference, so it is bound to the parent and not left
    // unowned as in the overload above.
    WithTemplate(path, effectName, Bind(&parent, spawn));
}

void EffectManager::PlayWorldEffect(const std::string& effectName, const EffectInfoStruct& effectInfo,
                                    const PlayEffectCallback& callback)
{
    // The path is built from the name, so callers of world effects need to know only the name.
    PlayEffect(ResourcePath::WORLD_EFFECT_PATH.With(effectName), effectName, effectInfo, callback);
}

void EffectManager::PlayWorldEffect(const std::string& effectName, SceneObject& parent,
                                    const EffectInfoStruct& effectInfo, const PlayEffectCallback& callback)
{
    PlayEffect(ResourcePath::WORLD_EFFECT_PATH.With(effectName), effectName, parent, effectInfo, callback);
}

void EffectManager::PlayUIHitEffect(SceneObject& parent, float scale)
{
    // The scale goes to Play, while the object itself takes the default EffectInfoStruct. Before
    // the prefab is there the hit is not shown: the call only asks for the load, and later hits
    // profit from it.
    if (_uiHitEffectPrefab)
        Spawn(*_uiHitEffectPrefab, &parent, {}, scale);
    else
        InitUIHitEffect();
}

void EffectManager::PlayPlayerFocusEffect(SceneObject& parent)
{
    // As with the hit effect, a request made before the prefab has loaded shows nothing.
    if (_playerFocusPrefab)
        Spawn(*_playerFocusPrefab, &parent, {});
    else
        InitPlayerFocusEffect();
}

void EffectManager::PlayBuildingLevelEffect(int star, const SceneObject& building, bool isEven)
{
    // Only the position is handed on, so the run of stars does not depend on the building while a
    // load is pending.
    PlaceStars(star, building.Position(), isEven);
}

void EffectManager::PlaceStars(int star, Vec3 buildingPosition, bool isEven)
{
    // Ends the run: a building with three stars places 3, 2 and 1 and stops at 0. A level without
    // stars places none.
    if (star <= 0)
        return;

    // One after another, so that the first stars of the run share one load.
    const auto placeRest = [=, this](SceneObject& /*placed*/) { PlaceStars(star - 1, buildingPosition, isEven); };
    // The star number falls with each step, but isEven is passed on unchanged, because the layout
    // belongs to the level as a whole.
    PlayWorldEffect(STAR_EFFECT, {buildingPosition + StarOffset(star, isEven), Vec3(STAR_SCALE)},
                    Bind(this, placeRest));
}

void EffectManager::DespawnEffect(SceneObject* effect)
{
    // A null effect, or one without the component, is ignored.
    if (auto* recyclable = effect ? effect->Get<UIRecyclableEffect>() : nullptr)
        recyclable->Despawn();
}

void EffectManager::InitEffectPool(const std::string& path, const std::string& effectName,
                                   const InitEffectCallback& callback)
{
    AddressableLoad::LoadResourceAfterDependency(path, effectName,
                                                 Bind(this, &EffectManager::OnEffectPrefabLoaded, callback));
}

void EffectManager::InitUIHitEffect()
{
    if (_uiHitEffectPrefab)
        return;
    InitEffectPool(ResourcePath::UI_EFFECT_PATH.With(UI_HIT_EFFECT), UI_HIT_EFFECT,
                   Bind(this, &EffectManager::OnUIHitPrefabLoaded));
}

void EffectManager::InitPlayerFocusEffect()
{
    if (_playerFocusPrefab)
        return;
    InitEffectPool(ResourcePath::WORLD_EFFECT_PATH.With(PLAYER_FOCUS_EFFECT), PLAYER_FOCUS_EFFECT,
                   Bind(this, &EffectManager::OnPlayerFocusPrefabLoaded));
}

void EffectManager::OnCreate()
{
    Instance = this;
    InitUIHitEffect();
    InitPlayerFocusEffect();
}

void EffectManager::OnDestroy()
{
    AssetLoader& loader = AssetLoader::Get();
    loader.Release(_uiHitEffectPrefab);
    loader.Release(_playerFocusPrefab);
    // These are the prefabs that WithTemplate kept; the hit and focus prefabs are held apart from
    // them and released above.
    for (const auto& [name, prefab] : _effectsMother)
        loader.Release(prefab);
}

void EffectManager::WithTemplate(const std::string& path, const std::string& effectName,
                                 const Callback<const Prefab&>& use)
{
    // The name alone is the key and the path serves only for loading, so two effects with the same
    // name would share the prefab that was loaded first.
    if (const auto held = _effectsMother.find(effectName); held != _effectsMother.end())
    {
        use(*held->second);
        return;
    }

    const auto keepAndUse = [this, use](const PrefabPtr& prefab, const std::string& name) {
        // Two requests may both start a load before either has finished. try_emplace then keeps
        // the first prefab to arrive, and both callbacks use that one.
        use(*_effectsMother.try_emplace(name, prefab).first->second);
    };
    InitEffectPool(path, effectName, Bind(this, keepAndUse));
}

void EffectManager::OnEffectPrefabLoaded(const InitEffectCallback& callback, const AssetPtr& asset,
                                         const std::string& effectName)
{
    const PrefabPtr prefab = AssetAs<Prefab>(asset);
    // Registration comes before the callback, which may spawn from the pool straight away.
    ObjectPool::Get().Register(*prefab);
    callback(prefab, effectName);
}

void EffectManager::OnUIHitPrefabLoaded(const PrefabPtr& prefab, const std::string& /*effectName*/)
{
    // From here on PlayUIHitEffect spawns the effect instead of asking for a load.
    _uiHitEffectPrefab = prefab;
}

void EffectManager::OnPlayerFocusPrefabLoaded(const PrefabPtr& prefab, const std::string& /*effectName*/)
{
    _playerFocusPrefab = prefab;
}

} // namespace landlux
