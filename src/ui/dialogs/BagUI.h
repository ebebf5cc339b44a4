#pragma once

#include "ui/dialogs/ItemListUI.h"

namespace landlux
{

struct ItemInfo;
struct Turn;

/// The items of the player who was current when it opened. A use is that of the player who is current at the press.
class BagUI : public ItemListUI
{
private:
    void FillRow(SceneObject& row, const ShopItemInventorySlot& item) override;
    void OnUseItemClick(ItemInfo* info, const Ref<SceneObject>& row);

    // These finish in other dialogs, which may outlive the bag.
    static void InitItem(const Ref<SceneObject>& row, const ItemInfo& info);
    static void OfferAdvert(ItemInfo* info, const Ref<SceneObject>& row);
    static void AskForTarget(const UseItemCallback& use);
    static void Use(const Turn& offeredIn, const Ref<GameUnit>& user, const ItemInfo* info, const Ref<SceneObject>& row,
                    GameUnit& target);
    static void RefuseNotHeld(const GameUnit& user);
};

} // namespace landlux
