/*
 * Fills a dialog with the name, portrait and money figures of one player, who comes as the first
 * opening argument. The figures are read once in ShowUIContent and nothing refreshes them, so a
 * later change shows only at the next opening.
 */
#include "ui/dialogs/PlayerInfoUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rules/player/GameUnit.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"

namespace landlux
{

void PlayerInfoUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    if (IsInit)
        return;
    _closeBtn = GetChild<Button>("CloseBtn", true);
    IsInit = true;
}

void PlayerInfoUI::ShowUIContent(const UIArgs& args)
{
    const auto* argument = ArgAt<Ref<GameUnit>>(args, 0);
    // An argument that is missing or of another type ends here, and so does a null reference. The
    // texts then stay as they were.
    if (!argument || !*argument)
        return;

    const GameUnit& player = **argument;
    const PlayerResourceInfo& ledger = player.ResourceInfo;
    SetText(*Root, "TitleBG/Title", player.PlayerName);
    LoadPortrait(GetChild<Image>("TitleBG/Portrait"), player);
    SetText(*Root, "Grid/Original", Text("TotalOriginal", {ledger.OriginalMoney}));
    SetText(*Root, "Grid/Investment", Text("TotalInvestment", {ledger.Investment}));
    SetText(*Root, "Grid/Profit", Text("TotalProfit", {ledger.Profit}));
    SetText(*Root, "Grid/Consume", Text("TotalConsume", {ledger.Consume}));
    SetText(*Root, "Grid/System", Text("TotalSystemAward", {ledger.System}));
    SetText(*Root, "Grid/Hold", Text("TotalHold", {ledger.Hold}));
    SetText(*Root, "Grid/HoldProfit", Text("TotalHoldProfit", {ledger.HoldProfit}));
    // Unlike the fields above, the total is worked out at this moment, and the ledger needs the
    // player for it.
    SetText(*Root, "Grid/Total", Text("TotalCurrMoney", {ledger.CurrProfitAndLoss(player)}));
}

void PlayerInfoUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_closeBtn->Object())
        OnCloseUIHandler(true);
}

} // namespace landlux
