#pragma once

#include "ui/FirstBaseUI.h"

namespace landlux
{

struct ShopItemInventorySlot;

/// What the bag and the shop share: a row for every item of the catalogue, which turns over to show its details.
class ItemListUI : public FirstBaseUI
{
public:
    void InitComponents(const std::string& uiName, const UIArgs& args) override;
    void ShowUIContent(const UIArgs& args) override;
    void ExistUI() override {}
    void OnClick(SceneObject& item) override;

protected:
    /// Adds the list's own labels and buttons to a row that has its picture and its names.
    virtual void FillRow(SceneObject& row, const ShopItemInventorySlot& item) = 0;

    static void ShowFace(SceneObject& row, bool isDetail);

private:
    void InitRow(SceneObject& row, const ShopItemInventorySlot& item);
    void OnDetailBtnClick(const Ref<Button>& button, bool isDetail);

    Ref<Button> _closeBtn;
    Ref<SceneObject> _itemPrefab;
    Ref<SceneObject> _itemParent;
    Ref<ScrollView> _scrollRect;
};

} // namespace landlux
