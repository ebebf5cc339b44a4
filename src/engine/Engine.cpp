/*
 * Builds the engine's services and drives them one frame at a time. The constructor registers the
 * types and then checks the assets, after which scenes can be loaded and frames run. A frame sets
 * the clock first, hands the resulting delta to the moving parts, and removes destroyed objects at
 * its end.
 */
#include "engine/Engine.h"

#include "engine/EngineTypes.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Display.h"
#include "engine/core/Entropy.h"
#include "engine/core/WallClock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Fonts.h"
#include "engine/ui/PointerInput.h"

#include <random>

namespace landlux
{

namespace
{

std::uint64_t FreshSeed()
{
    std::random_device device;
    // Each draw gives 32 bits, so two fill the seed.
    return std::uint64_t{device()} << 32U | device();
}

} // namespace

std::filesystem::path ExecutableFolder()
{
    // On Linux this link leads to the running executable, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Members are built in the order of declaration and destroyed in reverse, whatever order the
// constructor lists them in.
struct Engine::Services
{
    explicit Services(const EngineSettings& settings)
        : entropy(settings.seed ? *settings.seed : FreshSeed()), store(settings.storeFile), assets(settings.assetRoot)
    {
    }

    // Objects go first, while every service that their hooks may call is still there.
    ~Services() { scene.Clear(); }

    Clock clock;
    WallClock wallClock;
    Display display;
    Entropy entropy;
    KeyValueStore store;
    TypeRegistry types;
    AssetLoader assets;
    Fonts fonts;
    Tweens tweens;
    Physics physics;
    PointerInput input;
    ObjectPool pool;
    Scene scene;
};

Engine::Engine(const EngineSettings& settings) : _services(std::make_unique<Services>(settings))
{
    if (settings.seed)
        _services->wallClock.Simulate(*settings.seed);
    // Types come before `CheckAll`, which already makes data assets by type name.
    RegisterEngineTypes(_services->types);
    if (settings.registerTypes)
        settings.registerTypes(_services->types);
    _services->assets.CheckAll();
}

Engine::~Engine() = default;

void Engine::LoadScene(const std::string& address)
{
    // The address must be that of a prefab, since the cast gives null for another kind.
    SceneObject& root = _services->scene.Instantiate(*AssetAs<Prefab>(_services->assets.LoadNow(address)));
    // The children leave the root before it is destroyed, so that they outlive it.
    for (SceneObject* child : root.Children())
        child->SetParent(nullptr);
    root.Destroy();
}

void Engine::Frame(float realSeconds)
{
    Services& services = *_services;
    services.clock.BeginFrame(realSeconds);
    const float deltaTime = services.clock.DeltaTime();

    services.input.Dispatch();
    services.assets.RunCompletions();
    services.physics.Advance(deltaTime);
    services.scene.UpdateBehaviours(deltaTime);
    services.scene.AdvanceRoutines(deltaTime);
    services.tweens.Advance(deltaTime);
    if (Camera* camera = Camera::Main())
        camera->Drive(deltaTime);
    // This comes last, so that objects destroyed during the frame are not removed while the steps
    // above still run.
    services.scene.FlushDestroyed();
}

} // namespace landlux
