/*
 * Shows a banner whose text fades in and which then closes itself. The text travels as the first
 * UI argument from ShowStageUI to ShowUIContent, which raises IS_SHOWING; the end of the fade or
 * the screen's destruction lowers it.
 */
#include "ui/notices/StageUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Label.h"
#include "ui/UIManager.h"

namespace landlux
{

namespace
{

constexpr float FADE_SECONDS = 5;

} // namespace

void StageUI::ShowStageUI(const std::string& content, const CommonCallback& callback)
{
    const auto opened = [callback](FirstBaseUI& screen, const UIArgs&) { OnStageUIOpened(screen, callback); };
    UIManager::Instance->OpenUI(UINameEnum::StageUI, Unowned(opened), {content});
}

void StageUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    Instance = this;
    _tipsTxt = GetChild<Label>("Tips");
    IsInit = true;
}

void StageUI::ShowUIContent(const UIArgs& args)
{
    const auto* content = ArgAt<std::string>(args, 0);
    IS_SHOWING = true;
    _tipsTxt->SetText(content ? *content : "");
    _tipsTxt->SetAlpha(0);
    // Stops an earlier fade, whose completion would otherwise close the banner during the new
    // text.
    _fade.Kill();
    _fade = Tweens::Get()
                .Value(FADE_SECONDS, Bind(_tipsTxt.Get(), &Label::SetAlpha))
                .OnComplete(Bind(this, &StageUI::OnTipsFadedIn));
}

void StageUI::OnScreenDestroy()
{
    FirstBaseUI::OnScreenDestroy();
    // The screen can go before the fade ends, and a flag left raised would keep throws waiting.
    IS_SHOWING = false;
}

void StageUI::OnStageUIOpened(FirstBaseUI& screen, const CommonCallback& callback)
{
    screen.SetUIAsFirstOrLast(UILayerEnum::Last);
    callback();
}

void StageUI::OnTipsFadedIn()
{
    IS_SHOWING = false;
    OnCloseUINoDelay(false);
}

} // namespace landlux
