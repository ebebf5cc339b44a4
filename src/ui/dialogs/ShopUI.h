#pragma once

#include "rules/GameUnitManager.h"
#include "ui/dialogs/ItemListUI.h"

namespace landlux
{

/// The super mall: sells items to the current player.
class ShopUI : public ItemListUI
{
public:
    static int GetCanBuyCount(int currCount);

    void ShowUIContent(const UIArgs& args) override;

private:
    void FillRow(SceneObject& row, const ShopItemInventorySlot& item) override;
    void OnBuyItemClick(const ShopItemInventorySlot* item, const Ref<SceneObject>& row);
    static void ShowCanBuyCount(SceneObject& row, const ShopItemInventorySlot& item);

    /// The shop is offered at a throw, to that turn alone: left open, it would sell to whoever plays next.
    Turn _offeredIn;
};

} // namespace landlux
