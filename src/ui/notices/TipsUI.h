#pragma once

#include "engine/ui/Label.h"
#include "ui/FirstBaseUI.h"

namespace landlux
{

/// Called when a notice has closed.
using TipsCallback = Callback<const UIArgs&>;

/// A line that rises and goes away by itself, or a text that waits for its confirm button.
class TipsUI : public FirstBaseUI
{
public:
    static constexpr float FLOAT_SECONDS = 1.5F;
    static inline Ref<TipsUI> Instance;

    /// Dropped while another float tip is showing or the screen is on its way. A confirm tip that is waiting stays.
    static void ShowFloatTips(const std::string& content, const TipsCallback& callback = nullptr,
                              TextAlignment alignment = TextAlignment::Center, float autoCloseTime = FLOAT_SECONDS);
    static void ShowConstTips(const std::string& content, const TipsCallback& callback = nullptr);

    void SetContent(const std::string& content, bool isConstTips, TextAlignment alignment, float autoCloseTime);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& /*args*/) override {}
    void ExistUI() override;
    void OnClick(SceneObject& item) override;
    void OnScreenDestroy() override;

private:
    struct Notice
    {
        std::string content;
        TipsCallback callback;
    };

    static void OnFloatTipsOpened(const Notice& notice, TextAlignment alignment, float autoCloseTime);
    static void OnConstTipsOpened();
    void StartRise(const std::string& content, TextAlignment alignment, float seconds);
    void EndRise();
    void OnFloatTipsRisen();

    static inline bool _floatIsShowing = false;

    /// Kept here, as the screen may be on its way for a float tip, and would drop a second opening.
    static inline std::optional<Notice> _dueConstTips;

    Ref<SceneObject> _constTips;
    Ref<Button> _confirmBtn;
    Ref<Label> _content;
    Ref<SceneObject> _floatTips;
    Ref<Label> _floatContent;
    Tween _rise;

    /// Those of every notice shown since the screen last closed.
    std::vector<TipsCallback> _callbacks;
};

} // namespace landlux
