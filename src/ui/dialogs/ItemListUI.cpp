/*
 * Builds a row for each item of the catalogue and turns it between its BuyInfo and its DetailInfo
 * face. At each opening InitRow sets what the lists have in common, and then the derived class
 * adds its own part in FillRow.
 */
#include "ui/dialogs/ItemListUI.h"

#include "data/CommonManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ButtonExtra.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"

namespace landlux
{

void ItemListUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _closeBtn = GetChild<Button>("CloseBtn", true);
    _itemPrefab = GetChild("ItemInfo");
    _itemParent = GetChild("ScrollView/Viewport/Content");
    _scrollRect = GetChild<ScrollView>("ScrollView");
    IsInit = true;
}

void ItemListUI::ShowUIContent(const UIArgs& /*args*/)
{
    for (const ShopItemInventorySlot& item : CommonManager::Instance->MShopItemInventory->Container)
    {
        SceneObject& row = ShowEntry(*_itemPrefab, *_itemParent, item.ID);
        InitRow(row, item);
        // After InitRow, so that a derived list finds the names in place and has the last word on
        // what the row shows.
        FillRow(row, item);
    }
    ScrollToFirstEntry(*_scrollRect);
}

void ItemListUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_closeBtn->Object())
        OnCloseUIHandler(true);
}

void ItemListUI::InitRow(SceneObject& row, const ShopItemInventorySlot& item)
{
    // A row goes back to its BuyInfo face at each opening, even if it was left on its details.
    ShowFace(row, false);
    LoadItemPicture(GetChild<Image>(row, "BuyInfo/ItemImg"), item);
    SetText(row, "BuyInfo/ItemName", item.Name);
    SetText(row, "DetailInfo/ItemName", item.Name);
    // Each pair holds a button's path and the face that a press on it asks for.
    for (const auto& [path, isDetail] : {std::pair{"BuyInfo/DetailBtn", true}, {"DetailInfo/BackBtn", false}})
    {
        auto& button = GetChild<Button>(row, path);
        ButtonExtra::AddListenerOnlyOne(button.onClick,
                                        Bind(this, &ItemListUI::OnDetailBtnClick, Ref(&button), isDetail));
    }
}

void ItemListUI::ShowFace(SceneObject& row, bool isDetail)
{
    GetChild(row, "BuyInfo").SetActive(!isDetail);
    GetChild(row, "DetailInfo").SetActive(isDetail);
}

void ItemListUI::OnDetailBtnClick(const Ref<Button>& button, bool isDetail)
{
    PlayClickFeedback(button->Object());
    // Both buttons lie two levels below their row, as in "BuyInfo/DetailBtn", so the same path
    // leads back from either. A button moved deeper in the layout would break it.
    ShowFace(GetChild(button->Object(), "../.."), isDetail);
}

} // namespace landlux
