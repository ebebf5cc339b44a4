#pragma once

#include "foundation/Callbacks.h"
#include "ui/FirstBaseUI.h"

namespace landlux
{

class UISequAnim;

/// An overlay for a wait of unknown length, which gives up by itself.
class WaittingUI : public FirstBaseUI
{
public:
    static inline Ref<WaittingUI> Instance;

    /// `callback` runs as soon as the overlay has opened.
    static void ShowWaittingUI(const CommonCallback& callback = nullptr);
    static void CloseWattingUI();

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override;
    void OnUpdate(float deltaTime) override { TickAutoClose(deltaTime); }

private:
    void TickAutoClose(float deltaTime);

    float _delayCloseTime = 0;
    Ref<UISequAnim> _seqAim;
};

} // namespace landlux
