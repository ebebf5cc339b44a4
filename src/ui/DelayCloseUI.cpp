/*
 * Keeps a close pending in the UIManager's DelayContainer, under the screen's name, until the
 * frame times passed to CloseUI add up to the delay, then has the UIManager carry it out.
 */
#include "ui/DelayCloseUI.h"

#include "ui/UIInventory.h"
#include "ui/UIManager.h"

namespace landlux
{

DelayCloseUI& DelayCloseUI::AddDelayUI(const std::string& uiName, bool isDestroy)
{
    UIManager& manager = *UIManager::Instance;
    manager.MUIInventory->AnnounceClose(uiName);
    return manager.DelayContainer.try_emplace(uiName, DelayCloseUI{uiName, isDestroy}).first->second;
}

void DelayCloseUI::CloseUI(float fDelta)
{
    DelayTime += fDelta;
    if (DelayTime < DELAY_SECONDS)
        return;
    UIManager::Instance->CloseUI(UIName, IsDestroy);
    hasClosed = true;
}

} // namespace landlux
