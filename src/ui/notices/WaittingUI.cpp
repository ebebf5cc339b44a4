/*
 * Opens and closes the waiting overlay through UIManager, and while it is open adds up frame time
 * until the wait reaches fifteen seconds and it closes itself.
 */
#include "ui/notices/WaittingUI.h"

#include "presentation/UISequAnim.h"
#include "ui/UIManager.h"

namespace landlux
{

namespace
{

constexpr float LONGEST_WAIT_SECONDS = 15;

} // namespace

void WaittingUI::ShowWaittingUI(const CommonCallback& callback)
{
    const auto opened = [callback](FirstBaseUI&, const UIArgs&) { callback(); };
    UIManager::Instance->OpenUI(UINameEnum::WaittingUI, Unowned(opened));
}

void WaittingUI::CloseWattingUI()
{
    UIManager::Instance->CloseUI(UINameEnum::WaittingUI, false);
}

void WaittingUI::InitComponents(const std::string& /*uiName*/, const UIArgs& /*args*/)
{
    // Set ahead of the IsInit check, so Instance is refreshed on every call while the child lookup
    // happens once.
    Instance = this;
    if (IsInit)
        return;
    _seqAim = GetChild<UISequAnim>("CountDown");
    IsInit = true;
}

void WaittingUI::ShowUIContent(const UIArgs& /*args*/)
{
    _seqAim->SetAnimStatus(false, false);
}

void WaittingUI::ExistUI()
{
    // Zeroed so that the next wait starts its count afresh.
    _delayCloseTime = 0;
}

void WaittingUI::TickAutoClose(float deltaTime)
{
    if (!UIManager::Instance->IsOpen(UIName))
        return;
    _delayCloseTime += deltaTime;
    if (_delayCloseTime >= LONGEST_WAIT_SECONDS)
        CloseWattingUI();
}

} // namespace landlux
