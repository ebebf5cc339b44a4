/*
 * Gives the dialogs short ways to reach the current player, texts, pictures and list entries,
 * mostly by passing the work on to the managers and UITools.
 */
#include "ui/dialogs/DialogTools.h"

#include "data/ShopItemInventory.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ResourcePath.h"
#include "presentation/TextManager.h"
#include "rules/GameUnitManager.h"
#include "ui/UITools.h"

namespace landlux::dialog
{

namespace
{

constexpr float SCROLL_SECONDS = 0.3F;

} // namespace

GameUnit& CurrentPlayer()
{
    GameUnit* player = GameUnitManager::Instance->GetCurrPlayer();
    assert(player && "start a game before opening a dialog");
    return *player;
}

Color ColorOf(const GameUnit& player)
{
    // The stored colour lacks the leading `#` that is put on here. One that cannot be parsed gives
    // the default colour instead of failing.
    return Color::FromHex("#" + player.playerColor).value_or(Color{});
}

std::string Text(const std::string& key)
{
    return TextManager::Instance->GetValue(key);
}

std::string Text(const std::string& key, const TextArgs& args)
{
    return TextManager::Instance->GetValue(key, args);
}

std::string MoneyText(int money)
{
    // The amount goes in as an argument, so the wording around it comes from the text table.
    return Text("UI_Money", {money});
}

void SetText(SceneObject& root, std::string_view path, std::string text)
{
    root.Require<Label>(path).SetText(std::move(text));
}

void LoadItemPicture(Image& image, const ShopItemInventorySlot& item)
{
    UITools::LoadPicture(image, ResourcePath::ITEM_IMG_PATH.With(item.itemImg));
}

SceneObject& ShowEntry(const SceneObject& entry, SceneObject& parent, const std::string& name)
{
    SceneObject* found = parent.Find(name);
    SceneObject& shown = found ? *found : UITools::CloneEntry(entry, parent);
    // A fresh copy must take the name, or the next call would not find it and would add another.
    // An entry found may have been hidden since, so it is switched on as well.
    shown.SetName(name);
    shown.SetActive(true);
    return shown;
}

void ScrollTo(ScrollView& list, SceneObject& row)
{
    UITools::NavigateToItem(list, list.Viewport(), list.Content().Object(), row.Require<RectTransform>(),
                            SCROLL_SECONDS);
}

} // namespace landlux::dialog
