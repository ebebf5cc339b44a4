/*
 * Writes the stage's title and its rent bonus, and resets the shared step count whenever a stage
 * is set.
 */
#include "ui/hud/LeftTopFuncUI.h"

#include "engine/ui/Label.h"
#include "foundation/GlobalEventManager.h"
#include "ui/Texts.h"

namespace landlux
{

LeftTopFuncUI::LeftTopFuncUI(SceneObject& root)
    : SubscribeBaseUI(root), _stage(GetChild<Label>("Stage")), _stageProfit(GetChild<Label>("ProfitRate"))
{
    Instance = this;
}

void LeftTopFuncUI::SetStage(const std::string& stageKey)
{
    _stage->SetText(Text(stageKey));
    GlobalEventManager::Instance->CURR_STAGE_PROFIT_STEPS = 0;
}

void LeftTopFuncUI::SetStageProfit(int profit)
{
    // A profit of 5 reads "+5%"; the sign is fixed, so the value is expected not to be negative.
    _stageProfit->SetText(FormatText("+{0}%", {profit}));
}

} // namespace landlux
