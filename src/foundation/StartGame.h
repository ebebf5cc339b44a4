#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/Callbacks.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace landlux
{

class FirstBaseUI;
class LoadResByFrame;

/// Brings the game up (managers, loading screen, board, die), and pumps the paced loader for the whole run.
class StartGame : public Behaviour
{
public:
    /// Requests waiting to start, oldest first.
    static inline std::deque<std::shared_ptr<LoadResByFrame>> LoadResByFrameContainer;

    /// Requests in flight.
    static inline std::vector<std::shared_ptr<LoadResByFrame>> LoadingResContainer;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override { PumpLoadQueue(deltaTime); }
    void OnDestroy() override;

    void PumpLoadQueue(float deltaTime);

private:
    Routine Init();
    void LoadManager();
    void OnManagerLoaded(const AssetPtr& asset, const std::string& name);
    void OnLoadingUIOpened(FirstBaseUI& screen);
    void LoadScene(const std::string& path, const std::string& sceneName);
    void OnBoardLoaded(const AssetPtr& asset, const std::string& name);
    void LoadDice(const std::string& path, const std::string& diceName);
    void OnDiceLoaded(const AssetPtr& asset, const std::string& name);

    void TrimPoolWhenIdle(float deltaTime);

    bool isOnDestroy = false;

    /// Idle seconds since the last trim.
    float _checkAndReduceLoadResPoolTime = 0;
};

} // namespace landlux
