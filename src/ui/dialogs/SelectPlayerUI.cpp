#include "ui/dialogs/SelectPlayerUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/Lists.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"
#include "ui/dialogs/CurrentPlayer.h"

namespace landlux
{

namespace
{

/// The name, in red for the user, and where the player stands, in the colour of that area's owner.
std::string EntryText(const GameUnit& player)
{
    const bool isUser = player.IsSamePlayer(&CurrentPlayer());
    const std::string name = isUser ? FormatText("<#FF0000>{0}</color>", {player.PlayerName}) : player.PlayerName;
    const SceneInventorySlot& area = *player.LastArea;
    const std::string color = area.UnderPlayer ? area.UnderPlayer->playerColor
                                               : SceneManager::Instance->MSceneInventory->DefaultMat->Tint().ToHex();
    return FormatText("{0}[<#{1}>{2}</color>]", {name, color, area.Name});
}

} // namespace

void SelectPlayerUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _confirmBtn = GetChild<Button>("ConfirmBtn", true);
    _toggleGroup = GetChild("PlayerGroup");
    _itemPrefab = GetChild("PlayerToggle");
    IsInit = true;
}

void SelectPlayerUI::ShowUIContent(const UIArgs& args)
{
    if (const auto* callback = ArgAt<UseItemCallback>(args, 0))
        _callback = *callback;

    // A double tap in the bag opens the dialog twice.
    Container.clear();
    HideChildren(*_toggleGroup);
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        if (!player->IsBroken)
            AddEntry(*player);
    }
}

void SelectPlayerUI::AddEntry(GameUnit& player)
{
    SceneObject& entry = ShowEntry(*_itemPrefab, *_toggleGroup, std::to_string(player.ActionIndex));
    SetText(entry, "PlayerName", EntryText(player));
    LoadPortrait(GetChild<Image>(entry, "Portrait"), player);

    auto& toggle = entry.Require<Toggle>();
    toggle.SetOn(false);
    WireToggle(toggle, GetChild(entry, "Background"));
    Container.emplace_back(toggle, player);
}

void SelectPlayerUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item != &_confirmBtn->Object())
        return;
    // At the press: a hand-over while the dialog shrinks away must not undo a choice made within its turn.
    ReportChoice();
    OnCloseUIHandler(true);
}

void SelectPlayerUI::ExistUI()
{
    _callback = nullptr;
}

void SelectPlayerUI::ReportChoice()
{
    for (const auto& [toggle, player] : Container)
    {
        if (toggle->IsOn())
        {
            std::exchange(_callback, nullptr)(*player);
            return;
        }
    }
}

} // namespace landlux
