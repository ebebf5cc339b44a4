#pragma once

#include "ui/dialogs/ItemListUI.h"

namespace landlux
{

/// The super mall: sells items to the current player, in the turn that asked for it and in no later one.
class ShopUI : public ItemListUI
{
public:
    static int GetCanBuyCount(int currCount);

private:
    void FillRow(SceneObject& row, const ShopItemInventorySlot& item) override;
    void OnBuyItemClick(const ShopItemInventorySlot* item, const Ref<SceneObject>& row);
    static void ShowCanBuyCount(SceneObject& row, const ShopItemInventorySlot& item);
};

} // namespace landlux
