#pragma once

#include "engine/assets/Asset.h"
#include "ui/FirstBaseUI.h"

namespace landlux
{

class Image;
class Label;
class Slider;

using DelayExecuteCallback = Callback<const UIArgs&>;

/// The first screen. Its bar is a paced animation that slows to a crawl while the city pictures or the board are due.
class LoadingUI : public FirstBaseUI
{
public:
    static inline Ref<LoadingUI> Instance;

    float loadingDelayTime = 0;
    bool isShowLoading = false;

    /// Starts or stops the bar, and puts it at its first mark.
    void SetIsShowLoading(bool show);

    /// `value` is from 0 to 1.
    void UpdateSlider(float value);

    /// Only kept: the screen never runs it.
    void SetDelayExecuteCallback(const DelayExecuteCallback& callback) { _delayExecuteCallback = callback; }

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override { isShowLoading = false; }
    void OnUpdate(float deltaTime) override { TickLoadingBar(deltaTime); }

private:
    void TickLoadingBar(float deltaTime);
    void StepBar();
    void OnCityImageLoaded(Image& image, const AssetPtr& picture);
    void OpenGameInitSettingUICallback(FirstBaseUI& screen, const UIArgs& args);

    Ref<Slider> _loadingSlider;
    Ref<Label> _loadingProgress;
    Ref<SceneObject> _cityInfo;
    Ref<SceneObject> _cityContent;
    Ref<SceneObject> scrollSnap;
    std::size_t _arrivedCityImgs = 0;
    bool _isFinishedLoadCityImg = false;
    DelayExecuteCallback _delayExecuteCallback;
};

} // namespace landlux
