/*
 * Gives screens their click feedback, button wiring and ways to close. Buttons gather in
 * BtnContainers through RegisterButton, and AddButtonEvent then routes their clicks to OnClick, so
 * it reaches just those registered before it runs. Closing goes by UIName, through a DelayCloseUI
 * or straight to the UIManager.
 */
#include "ui/FirstBaseUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/ButtonExtra.h"
#include "ui/UIManager.h"

namespace landlux
{

void FirstBaseUI::OnClick(SceneObject& item)
{
    PlayClickFeedback(item);
}

void FirstBaseUI::OnToggleValueChanged(bool isOn, SceneObject& item)
{
    // The effect is for switching on alone; the sound goes with either change.
    if (isOn)
        PlayHitEffect(item, 1);
    PlayClickSound();
}

void FirstBaseUI::OnScreenDestroy()
{
    RemoveButtonEvent();
}

void FirstBaseUI::AddButtonEvent()
{
    for (const Ref<Button>& button : BtnContainers)
        ButtonExtra::AddListenerOnlyOne(button->onClick, Bind(this, [this, button] { OnClick(button->Object()); }));
}

void FirstBaseUI::RemoveButtonEvent()
{
    for (const Ref<Button>& button : BtnContainers)
    {
        if (button)
            button->onClick.RemoveAllListeners();
    }
    // With the list empty, buttons have to be registered again before AddButtonEvent can wire
    // them.
    BtnContainers.clear();
}

void FirstBaseUI::OnCloseUIHandler(bool destroy)
{
    DelayCloseUI::AddDelayUI(UIName, destroy);
}

void FirstBaseUI::OnCloseUINoDelay(bool destroy)
{
    UIManager::Instance->CloseUI(UIName, destroy);
}

void FirstBaseUI::SetUIAsFirstOrLast(UILayerEnum layer)
{
    if (layer == UILayerEnum::First)
        Object().SetAsFirstSibling();
    else if (layer == UILayerEnum::Last)
        Object().SetAsLastSibling();
}

void FirstBaseUI::WireToggle(Toggle& toggle, SceneObject& item)
{
    ButtonExtra::AddListenerOnlyOne(toggle.onValueChanged, Bind(this, &FirstBaseUI::RelayToggle, Ref(&item)));
}

void FirstBaseUI::RegisterButton(std::string_view childPath)
{
    BtnContainers.emplace_back(Root->Require<Button>(childPath));
}

} // namespace landlux
