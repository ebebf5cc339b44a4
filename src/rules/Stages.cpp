/*
 * Moves the game from stage to stage and works out the rent percentage that goes with each. The
 * stage, the rates and the hop counter all live in `GlobalEventManager`. Both checks test that
 * their stage is still ahead, so repeated calls do nothing once it has begun.
 */
#include "rules/Stages.h"

#include "foundation/GlobalEventManager.h"
#include "presentation/TextManager.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/hud/LeftTopFuncUI.h"
#include "ui/notices/StageUI.h"

#include <algorithm>

namespace landlux
{
namespace
{

constexpr int STAGE_2_AWARD = 150'000;
constexpr int STAGE_2_HIGHEST_PERCENT = 25;
constexpr int STAGE_3_HIGHEST_PERCENT = 50;

void AnnounceStage(StageType stage, const std::string& bannerKey, const std::string& titleKey)
{
    // Must come before the last line, where `StageRentPercent` reads the stage to show its
    // percentage.
    GlobalEventManager::Instance->MCurrStageType = stage;
    StageUI::ShowStageUI(TextManager::Instance->GetValue(bannerKey, {}));
    LeftTopFuncUI::Instance->SetStage(titleKey);
    LeftTopFuncUI::Instance->SetStageProfit(StageRentPercent());
}

bool IsBefore(StageType stage)
{
    // Relies on the stages being declared in playing order.
    return GlobalEventManager::Instance->MCurrStageType < stage;
}

} // namespace

int StageRentPercent()
{
    const GlobalEventManager& rules = *GlobalEventManager::Instance;
    if (IsBefore(StageType::Stage_2))
        return 0;
    return IsBefore(StageType::Stage_3) ? rules.STAGE_2_ADD_PROFIT_RATE : rules.STAGE_3_ADD_PROFIT_RATE;
}

void CalStageProfit()
{
    GlobalEventManager& rules = *GlobalEventManager::Instance;
    if (IsBefore(StageType::Stage_2))
        return;
    ++rules.CURR_STAGE_PROFIT_STEPS;
    // If a point takes 10 hops, nine return here and the tenth starts the count again and adds the
    // point.
    if (rules.CURR_STAGE_PROFIT_STEPS < rules.ADD_STAGE_PROFIT_STEPS)
        return;

    rules.CURR_STAGE_PROFIT_STEPS = 0;
    // Each stage raises a rate of its own up to its own cap: at 25, the second stage's rate stays
    // at 25.
    if (IsBefore(StageType::Stage_3))
        rules.STAGE_2_ADD_PROFIT_RATE = std::min(rules.STAGE_2_ADD_PROFIT_RATE + 1, STAGE_2_HIGHEST_PERCENT);
    else
        rules.STAGE_3_ADD_PROFIT_RATE = std::min(rules.STAGE_3_ADD_PROFIT_RATE + 1, STAGE_3_HIGHEST_PERCENT);
    LeftTopFuncUI::Instance->SetStageProfit(StageRentPercent());
}

void CheckStageTwo()
{
    // The stage test keeps the award from being paid again on later purchases.
    if (!IsBefore(StageType::Stage_2) || !SceneManager::Instance->MSceneInventory->IsAllAreaSold())
        return;
    GameUnitManager::Instance->SystemAward(STAGE_2_AWARD);
    AnnounceStage(StageType::Stage_2, "Stage_Tips_2", "Stage_Title_2");
}

void CheckStageThree()
{
    const SceneInventory& board = *SceneManager::Instance->MSceneInventory;
    if (IsBefore(StageType::Stage_3) && board.IsAllAreaSold() && board.CheckTheFirstTwoStarBuilding())
        AnnounceStage(StageType::Stage_3, "Stage_Tips_3", "Stage_Title_3");
}

} // namespace landlux
