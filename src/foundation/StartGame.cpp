#include "foundation/StartGame.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Display.h"
#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"
#include "foundation/AddressableLoad.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/LoadResByFrame.h"
#include "presentation/EffectManager.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/start/LoadingUI.h"

namespace landlux
{

namespace
{

constexpr const char* MANAGER_ADDRESS = "Assets/Res/Prefabs/Manage/Manager.prefab";
constexpr const char* BOARD_ADDRESS = "Assets/Res/Prefabs/Scenes/Landlux/landlux.prefab";
constexpr const char* DICE_ADDRESS = "Assets/Res/Prefabs/Dice/Dice.prefab";

constexpr int FRAMES_PER_SECOND = 30;
constexpr float SPLASH_SECONDS = 0.4F;
constexpr float SPLASH_SHRINK_SECONDS = 0.25F;
constexpr float EMBER_HEIGHT = 3.3F;
const Vec3 DICE_DROP_POINT{-5.97F, 5, 0.36F};

constexpr std::size_t MOST_LOADS_IN_FLIGHT = GlobalEventManager::FRAME_LOAD_DEFAULT_NUMBER;
constexpr float IDLE_SECONDS_PER_TRIM = 30;

void Stop(const std::string& error)
{
    throw FatalError(error);
}

/// There is no game without these, so a failure ends the program.
void LoadEssential(const std::string& path, const std::string& name, LoadResourceCallback loaded)
{
    AddressableLoad::LoadResourceAfterDependency(path, name, std::move(loaded), Unowned(&Stop));
}

SceneObject& Place(const AssetPtr& asset, const std::string& name, Vec3 position)
{
    SceneObject& object = Scene::Get().Instantiate(*AssetAs<Prefab>(asset));
    object.SetLocalPosition(position);
    object.SetLocalScale(1);
    object.SetName(name);
    return object;
}

void DismissSplash()
{
    SceneObject* splash = Scene::Get().Find("StaticLoadingUI");
    if (!splash)
        return;

    const auto remove = [splash] {
        splash->SetActive(false);
        splash->Destroy();
    };
    Tweens::Get().Scale(*splash, 0, SPLASH_SHRINK_SECONDS).OnComplete(Bind(splash, remove));
}

void ReleaseFinishedLoads()
{
    auto& inFlight = StartGame::LoadingResContainer;
    for (auto request = inFlight.end(); request != inFlight.begin();)
    {
        if ((*--request)->MStatus != LoadResStatusEnum::Finished)
            continue;
        LoadResByFrame::ReleaseResByFrame(*request);
        request = inFlight.erase(request);
    }
}

void StartQueuedLoads()
{
    auto& queue = StartGame::LoadResByFrameContainer;
    auto& inFlight = StartGame::LoadingResContainer;
    while (!queue.empty() && inFlight.size() < MOST_LOADS_IN_FLIGHT)
    {
        const std::shared_ptr<LoadResByFrame> request = std::move(queue.front());
        queue.pop_front();
        request->MStatus = LoadResStatusEnum::Loading;
        if (request->MType == LoadResTypeEnum::Sprite)
            AddressableLoad::LoadResources<Sprite>(request);
        else
            AddressableLoad::LoadResourceAfterDependency(request);
        inFlight.push_back(request);
    }
}

} // namespace

void StartGame::OnCreate()
{
    Display::Get().frameRateCap = FRAMES_PER_SECOND;
    Display::Get().keepAwake = true;
}

void StartGame::OnStart()
{
    StartRoutine(Init());
}

void StartGame::OnDestroy()
{
    isOnDestroy = true;
    LoadingResContainer.clear();
    LoadResByFrameContainer.clear();
}

Routine StartGame::Init()
{
    co_await Wait::Seconds(SPLASH_SECONDS);
    LoadResByFrame::InitPool();
    LoadManager();
}

void StartGame::LoadManager()
{
    LoadEssential(MANAGER_ADDRESS, "Manager", Bind(this, &StartGame::OnManagerLoaded));
}

void StartGame::OnManagerLoaded(const AssetPtr& asset, const std::string& name)
{
    Place(asset, name, Vec3(0)).Add<EffectManager>();
    const auto opened = [this](FirstBaseUI& screen, const UIArgs& /*args*/) { OnLoadingUIOpened(screen); };
    UIManager::Instance->OpenUI(UINameEnum::LoadingUI, Bind(this, opened));
}

void StartGame::OnLoadingUIOpened(FirstBaseUI& screen)
{
    auto* loading = dynamic_cast<LoadingUI*>(&screen);
    if (!loading)
        return;

    loading->SetIsShowLoading(true);
    loading->SetUIAsFirstOrLast(UILayerEnum::First);
    DismissSplash();
    LoadScene(BOARD_ADDRESS, "Landlux");
}

void StartGame::LoadScene(const std::string& path, const std::string& sceneName)
{
    LoadEssential(path, sceneName, Bind(this, &StartGame::OnBoardLoaded));
}

void StartGame::OnBoardLoaded(const AssetPtr& asset, const std::string& name)
{
    const Vec3 board = Place(asset, name, Vec3(0)).Position();
    AssetLoader::Get().Release(asset);
    EffectManager::Instance->PlayWorldEffect("CFX3_Flying_Ember_Upward", {{board.x, EMBER_HEIGHT, board.z}});
    SceneManager::Instance->InitByFrame();
    LoadDice(DICE_ADDRESS, "Dice");
}

void StartGame::LoadDice(const std::string& path, const std::string& diceName)
{
    LoadEssential(path, diceName, Bind(this, &StartGame::OnDiceLoaded));
}

void StartGame::OnDiceLoaded(const AssetPtr& asset, const std::string& name)
{
    Place(asset, name, DICE_DROP_POINT);
    AssetLoader::Get().Release(asset);
}

void StartGame::PumpLoadQueue(float deltaTime)
{
    if (isOnDestroy)
        return;
    TrimPoolWhenIdle(deltaTime);
    ReleaseFinishedLoads();
    StartQueuedLoads();
}

void StartGame::TrimPoolWhenIdle(float deltaTime)
{
    if (!LoadingResContainer.empty() || !LoadResByFrameContainer.empty())
        return;
    _checkAndReduceLoadResPoolTime += deltaTime;
    if (_checkAndReduceLoadResPoolTime < IDLE_SECONDS_PER_TRIM)
        return;

    LoadResByFrame::CheckAndReducePool();
    _checkAndReduceLoadResPoolTime = 0;
}

} // namespace landlux
