#pragma once

#include "foundation/Callbacks.h"
#include "ui/FirstBaseUI.h"

namespace landlux
{

class Label;

/// The banner that announces a stage.
class StageUI : public FirstBaseUI
{
public:
    static inline Ref<StageUI> Instance;

    /// While the text fades in; throws wait meanwhile.
    static inline bool IS_SHOWING = false;

    /// `callback` runs as soon as the banner has opened.
    static void ShowStageUI(const std::string& content, const CommonCallback& callback = nullptr);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}
    void OnScreenDestroy() override;

private:
    static void OnStageUIOpened(FirstBaseUI& screen, const CommonCallback& callback);
    void OnTipsFadedIn();

    Ref<Label> _tipsTxt;
    Tween _fade;
};

} // namespace landlux
