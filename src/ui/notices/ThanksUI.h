#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

/// The credits, whose lines roll up one after another.
class ThanksUI : public FirstBaseUI
{
public:
    /// Rolls the next line, and the remaining ones after it.
    void PlayThanksTxt(Vec3 start, Vec3 target);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}

private:
    void OnLineArrived(Vec3 start, Vec3 target);

    Ref<SceneObject> _itemPrefab;
    Ref<SceneObject> _itemParent;
    std::vector<std::string> _txtKeyContainer{"Thanks_1", "Thanks_2", "Thanks_3", "Thanks_4"};
};

} // namespace landlux
