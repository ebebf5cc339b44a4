/*
 * Opens and closes screens by name for the rest of the game, adding the sound and the delayed
 * closes, and leaves the instances to the `UIInventory`. Closes that wait for their delay sit in
 * `DelayContainer` and are ticked at each update. `InitScreens` has to run before the first
 * opening, as it fills the registry's map and finds the parent and the pool.
 */
#include "ui/UIManager.h"

#include "data/GlobalInventory.h"
#include "data/MusicInventory.h"
#include "engine/assets/Fields.h"
#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/AudioManager.h"
#include "ui/UIInventory.h"
#include "ui/hud/MainUI.h"

namespace landlux
{

namespace
{

void PlayOpenCloseSound()
{
    if (GlobalEventManager::Instance->MGlobalInventory->SettingSlot.ButtonAndUISwitch)
        AudioManager::Instance->PlayOtherSound(AudioTargetType::UI_Open_Close);
}

SceneObject& RequireInScene(const std::string& path)
{
    if (SceneObject* found = Scene::Get().Find(path))
        return *found;
    throw FatalError("the screen manager needs the scene object \"" + path + "\"");
}

} // namespace

FirstBaseUI* UIManager::OpenUI(const std::string& uiName, const UIOpenCallback& callback, const UIArgs& args)
{
    PlayOpenCloseSound();
    // The old close has to be over before the screen shows again, or its end would park or destroy
    // the screen just opened.
    CompleteClose(uiName);
    return MUIInventory->InitUIPrefabIns(uiName, callback, args);
}

void UIManager::CloseUI(const std::string& uiName, bool destroy)
{
    PlayOpenCloseSound();
    MUIInventory->CloseUI(uiName, destroy);
}

void UIManager::HideMainUI(bool hide)
{
    if (MainUI::Instance)
        MainUI::Instance->Object().SetActive(!hide);
}

FirstBaseUI* UIManager::GetUI(std::string_view uiName) const
{
    const UIInventorySlot* slot = MUIInventory->Find(uiName);
    return slot ? slot->Screen() : nullptr;
}

const UIArgs* UIManager::OpeningOnItsWay(std::string_view uiName) const
{
    const UIInventorySlot* slot = MUIInventory->Find(uiName);
    return slot && slot->MStatus == UILoadStatus::Loading ? &slot->OnItsWay.args : nullptr;
}

void UIManager::CallOffOpening(const std::string& uiName)
{
    MUIInventory->CallOffOpening(uiName);
}

UIPhase UIManager::GetPhase(std::string_view uiName) const
{
    const UIInventorySlot* slot = MUIInventory->Find(uiName);
    // Asked before `IsShown`, which is already set while the screen is built: a screen counts as
    // loading until its opening callback has returned.
    if (slot && slot->MStatus == UILoadStatus::Loading)
        return UIPhase::Loading;
    if (!slot || !slot->IsShown)
        return UIPhase::Closed;
    return slot->IsClosing ? UIPhase::Closing : UIPhase::Open;
}

void UIManager::Read(Fields& fields)
{
    fields.Read("UIParent", UIParent);
    fields.Require("MUIInventory", MUIInventory);
}

void UIManager::InitScreens()
{
    Instance = this;
    MUIInventory->InitDicContainer();
    InitUIParent();
    UITools::CheckUIScaleSize();
}

void UIManager::InitUIParent()
{
    // A parent given in the data wins over the canvas looked up by name.
    if (!UIParent)
        UIParent = RequireInScene("UICanvas");
    UIPool = RequireInScene("UIPool/Pool");
}

void UIManager::TickDelayedCloses(float deltaTime)
{
    for (auto& [name, pending] : DelayContainer)
        pending.CloseUI(deltaTime);
    // Swept after the loop, since erasing an entry inside it would invalidate the iterator.
    std::erase_if(DelayContainer, [](const auto& entry) { return entry.second.hasClosed; });
}

void UIManager::CompleteClose(const std::string& uiName)
{
    // Taking the entry out keeps its timer from closing the screen a second time. `CloseUI` starts
    // the shrink-out, and completing that below runs the close to its end before this returns.
    if (const auto pending = DelayContainer.extract(uiName))
        MUIInventory->CloseUI(uiName, pending.mapped().IsDestroy);
    if (const UIInventorySlot* slot = MUIInventory->Find(uiName))
        slot->ShrinkOut.Complete();
}

void UIManager::ResetScreens()
{
    // A close that is still pending would never get to its hook: the screens go now.
    DelayContainer.clear();
    MUIInventory->Clear();
    // `CheckUIScaleSize` leaves the scale alone in a wide window, so a smaller value from before
    // would otherwise stay.
    UITools::UIScale = 1;
}

} // namespace landlux
