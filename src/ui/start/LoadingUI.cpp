/*
 * Drives a progress bar on a timer, fills a scrolling list with city pictures, and hands over to
 * the setup screen. TickLoadingBar and each arriving picture both advance the bar through StepBar,
 * while UpdateSlider decides whether a step counts in full. Leaving depends on a full bar and on
 * SceneManager reporting its scene loaded, not on the pictures.
 */
#include "ui/start/LoadingUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/LoadResByFrame.h"
#include "foundation/ResourcePath.h"
#include "presentation/TextFormat.h"
#include "rules/board/SceneManager.h"
#include "ui/Lists.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>

namespace landlux
{

namespace
{

constexpr std::array CITY_IDS{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                              20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37};

/// The entries after the first eleven go in before the last five of those.
constexpr int LEADING_ENTRIES = 11;
constexpr int TRAILING_ENTRIES = 5;

// Shares of the bar.
constexpr float FIRST_MARK = 0.06F;
constexpr float STEP = 0.01F;
constexpr float CRAWL_DRAG = 0.009F;
constexpr float PICTURES_MARK = 0.32F;
constexpr float BOARD_MARK = 0.75F;
constexpr float FULL = 0.999F;

constexpr float STEP_SECONDS = 0.01F;

bool BoardHasReported()
{
    return SceneManager::Instance && SceneManager::Instance->LoadSceneFinished;
}

} // namespace

void LoadingUI::SetIsShowLoading(bool show)
{
    // UpdateSlider uses widgets that InitComponents finds, so that must have run first.
    isShowLoading = show;
    UpdateSlider(FIRST_MARK);
}

void LoadingUI::UpdateSlider(float value)
{
    // While the bar crawls, a step nets 0.01 - 0.009 = 0.001, a tenth of the usual pace. With
    // pictures outstanding, 0.40 goes to 0.401; once they are all in it goes to 0.41, and the
    // crawl returns only above 0.75 if the board is still due.
    const bool crawls = _isFinishedLoadCityImg ? !BoardHasReported() && value > BOARD_MARK : value > PICTURES_MARK;
    if (crawls)
        value -= CRAWL_DRAG;

    // Capped after the drag, or a picture that never comes would hold the bar short of its end for good.
    value = std::min(value, 1.0F);
    _loadingSlider->SetValue(value);
    _loadingProgress->SetText(FormatText("{0:#.00}%", {value * 100}));
}

void LoadingUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    Instance = this;
    _loadingSlider = GetChild<Slider>("LoadingSlider");
    _loadingSlider->SetValue(0);
    _loadingProgress = GetChild<Label>("LoadingSlider/Handle Slide Area/Handle/Value");
    _cityInfo = GetChild("CityInfo");
    _cityContent = GetChild("Scroll-Snap/Viewport/Content");
    scrollSnap = GetChild("Scroll-Snap");
    scrollSnap->SetActive(false);
    IsInit = true;
}

void LoadingUI::ShowUIContent(const UIArgs& /*args*/)
{
    for (const int id : CITY_IDS)
    {
        SceneObject& entry = CloneEntry(*_cityInfo, *_cityContent);
        // If the list starts empty, the twelfth entry moves to index 12 - 1 - 5 = 6, between ids 6
        // and 7, and the thirteenth to 7, so later entries keep their order.
        if (_cityContent->ChildCount() > LEADING_ENTRIES)
            entry.SetSiblingIndex(_cityContent->ChildCount() - 1 - TRAILING_ENTRIES);

        const Ref<Image> image = GetChild<Image>(entry, "CityImg");
        const auto loaded = [this, image](const AssetPtr& picture, const std::string& /*name*/) {
            OnCityImageLoaded(*image, picture);
        };
        LoadResByFrame::GetLoadResByFrame(ResourcePath::City_Img_Path.With(id), std::to_string(id), Bind(this, loaded),
                                          LoadResTypeEnum::Sprite);
    }
    scrollSnap->SetActive(true);
}

void LoadingUI::TickLoadingBar(float deltaTime)
{
    if (!isShowLoading)
        return;
    if (_loadingSlider->Value() <= FULL)
    {
        loadingDelayTime += deltaTime;
        if (loadingDelayTime < STEP_SECONDS)
            return;
        // The surplus is dropped, so a slow frame of 0.05 seconds still moves the bar one step,
        // not five.
        loadingDelayTime = 0;
        StepBar();
    }
    else if (BoardHasReported())
    {
        // Cleared first, so later ticks don't open the setup screen again while it is on its way.
        isShowLoading = false;
        UIManager::Instance->OpenUI(UINameEnum::GameInitSettingUI,
                                    Bind(this, &LoadingUI::OpenGameInitSettingUICallback));
    }
}

void LoadingUI::StepBar()
{
    UpdateSlider(_loadingSlider->Value() + STEP);
}

void LoadingUI::OnCityImageLoaded(Image& image, const AssetPtr& picture)
{
    image.SetSprite(AssetAs<Sprite>(picture));
    StepBar();
    // Updated after the step, so the last picture's own step still follows the rule for missing
    // pictures.
    _isFinishedLoadCityImg = ++_arrivedCityImgs >= CITY_IDS.size();
}

void LoadingUI::OpenGameInitSettingUICallback(FirstBaseUI& /*screen*/, const UIArgs& /*args*/)
{
    OnCloseUINoDelay(true);
}

} // namespace landlux
