#include "ui/hud/LeftTopFuncUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/TextManager.h"

namespace landlux
{

LeftTopFuncUI::LeftTopFuncUI(SceneObject& root)
    : SubscribeBaseUI(root), _stage(root.Require<Label>("Stage")), _stageProfit(root.Require<Label>("ProfitRate"))
{
    Instance = this;
}

void LeftTopFuncUI::SetStage(const std::string& stageKey)
{
    _stage->SetText(TextManager::Instance->GetValue(stageKey));
    GlobalEventManager::Instance->CURR_STAGE_PROFIT_STEPS = 0;
}

void LeftTopFuncUI::SetStageProfit(int profit)
{
    _stageProfit->SetText(FormatText("+{0}%", {profit}));
}

} // namespace landlux
