#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

/// Explains the period of the day that it is opened with.
class TimerDescribeUI : public FirstBaseUI
{
public:
    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;

private:
    Ref<Button> _cancelBtn;
};

} // namespace landlux
