/*
 * Writes the title and description of the period passed as the first argument, and closes on its
 * one button.
 */
#include "ui/dialogs/TimerDescribeUI.h"

#include "data/TimerInventory.h"
#include "engine/ui/Button.h"
#include "ui/Texts.h"

namespace landlux
{

void TimerDescribeUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    // A repeated call keeps the button found the first time.
    if (IsInit)
        return;
    _cancelBtn = GetChild<Button>("ConfirmBtn", true);
    IsInit = true;
}

void TimerDescribeUI::ShowUIContent(const UIArgs& args)
{
    const auto* argument = ArgAt<const TimerInventorySlot*>(args, 0);
    // Covers a missing argument as well as a null period; either way the texts stay as they were.
    if (!argument || !*argument)
        return;

    const TimerInventorySlot& period = **argument;
    SetText(*Root, "Title", period.Name + "(" + period.AliaName + ")");
    SetText(*Root, "ScrollView/Viewport/Content/Describe", period.Describe);
}

void TimerDescribeUI::OnClick(SceneObject& item)
{
    FirstBaseUI::OnClick(item);
    if (&item == &_cancelBtn->Object())
        OnCloseUIHandler(true);
}

} // namespace landlux
