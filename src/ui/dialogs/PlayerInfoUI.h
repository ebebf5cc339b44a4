#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

/// The ledger of the player that it is opened with, as it stands at that moment.
class PlayerInfoUI : public FirstBaseUI
{
public:
    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;

private:
    Ref<Button> _closeBtn;
};

} // namespace landlux
