/*
 * Shows one item's picture, name, description and advert count, and closes on its back button.
 * ShowUIContent is empty, so the content comes from ShowItemInfo, which the opener has to call as
 * well.
 */
#include "ui/dialogs/ItemAdsUI.h"

#include "data/ShopItemInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/player/PlayerResourceInfo.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"

namespace landlux
{

void ItemAdsUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _btnBack = GetChild<Button>("BackBtn", true);
    GetChild<Button>("btnShowAd", true).Object().SetActive(false);
    IsInit = true;
}

void ItemAdsUI::ShowItemInfo(const ShopItemInventorySlot& item, const ItemInfo& info, const CommonCallback& callback)
{
    _callback = callback;
    LoadItemPicture(GetChild<Image>("ItemInfo/BuyInfo/ItemImg"), item);
    SetText(*Root, "TitleBG/ItemName", item.Name);
    SetText(*Root, "ItemInfo/DetailInfo/EffectDesc", item.Describe);
    // With GetByAd at 2 and GetByAdMaxCount at 5, the label reads "2 / 5".
    SetText(*Root, "ItemInfo/DetailInfo/ItemNum", FormatText("{0} / {1}", {info.GetByAd, item.GetByAdMaxCount}));
}

void ItemAdsUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_btnBack->Object())
        OnCloseUIHandler(true);
}

} // namespace landlux
