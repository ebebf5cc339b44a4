#pragma once

#include "foundation/Callbacks.h"
#include "ui/FirstBaseUI.h"

namespace landlux
{

struct ItemInfo;
struct ShopItemInventorySlot;

/// Describes an item of which the bag holds none. The game has no adverts, so the button for one stays hidden.
class ItemAdsUI : public FirstBaseUI
{
public:
    /// `callback` is the reward for a watched advert.
    void ShowItemInfo(const ShopItemInventorySlot& item, const ItemInfo& info, const CommonCallback& callback);

    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& /*args*/) override {}
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;

private:
    Ref<Button> _btnBack;
    CommonCallback _callback;
};

} // namespace landlux
