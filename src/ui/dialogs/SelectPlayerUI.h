#pragma once

#include "ui/FirstBaseUI.h"

#include <utility>
#include <vector>

namespace landlux
{

class Toggle;

/// Asks whom an item is for. The choice is reported at the confirm, as the dialog begins to close; without one, nothing
/// is.
class SelectPlayerUI : public FirstBaseUI
{
public:
    /// In seat order.
    std::vector<std::pair<Ref<Toggle>, Ref<GameUnit>>> Container;

    void SetCallback(const UseItemCallback& callback) { _callback = callback; }

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override;
    void OnClick(SceneObject& item) override;

private:
    void AddEntry(GameUnit& player);
    void ReportChoice();

    Ref<Button> _confirmBtn;
    Ref<SceneObject> _toggleGroup;
    Ref<SceneObject> _itemPrefab;
    UseItemCallback _callback;
};

} // namespace landlux
