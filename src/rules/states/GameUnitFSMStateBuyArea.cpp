/*
 * Offers an unsold plot and waits until confirmIsBuyArea is set or the player is bankrupt. For an
 * automatic player, Update answers after a delay through the panel's own click handlers. Deciding
 * and paying are kept apart: CheckTransitions only chooses the next state, and Exist makes the
 * purchase from the answer held by the panel. Ownership and money change there at once, while the
 * platform appears only when the shockwave callback runs.
 */
#include "rules/states/GameUnitFSMStateBuyArea.h"

#include "data/SceneInventorySlot.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEventManager.h"
#include "presentation/EffectManager.h"
#include "rules/Stages.h"
#include "ui/hud/MainUI.h"

namespace landlux
{
namespace
{

BuyAreaUI& Panel()
{
    return *MainUI::Instance->MBuyAreaUI;
}

} // namespace

StateID GameUnitFSMStateBuyArea::CheckTransitions()
{
    if (!_unit.confirmIsBuyArea && !_unit.IsBroken)
        return m_ID;
    // A refusal takes this way too: the build state finds that the plot is not the player's and
    // ends the turn itself.
    if (GlobalEventManager::Instance->BUY_THEN_BUILD)
        return StateID::UNIT_SID_BUILD_BUILDING;
    EndTurn();
    return StateID::UNIT_SID_IDLE;
}

void GameUnitFSMStateBuyArea::Enter()
{
    Panel().ShowBuyAreaPanel(&_unit, true);
    _delayTime = 0;
    _npcCompleted = false;
}

void GameUnitFSMStateBuyArea::Update(float deltaTime)
{
    _unit.DownAnUp();
    if (!_unit.IsAutoOrNPC() || IsPlayHeld() || !WaitEnds(_delayTime, _npcCompleted, deltaTime, DECISION_SECONDS))
        return;
    if (SceneInventorySlot::NpcIsBuyArea(_unit))
        Panel().OnBuyAreaOnClick();
    else
        Panel().OnCancelBuyAreaClick();
}

void GameUnitFSMStateBuyArea::Exist()
{
    // The panel's answer has to be read before it is reset to 0 below.
    if (Panel().GetIsBuyArea())
        Purchase();
    else
        LogAction(&_unit, TipsActionType::Cancel_Buy_Area);
    _unit.confirmIsBuyArea = false;
    Panel().IsBuyArea = 0;
    Panel().Dismiss(_unit);
}

void GameUnitFSMStateBuyArea::Purchase()
{
    SceneInventorySlot& area = *_unit.LastArea;
    // The owner is set before the effect is requested, because the effect's callback checks it
    // before colouring the plot.
    area.UnderPlayer = _unit;
    area.MAreaStatus = AreaStatus::Sold;
    EffectManager::Instance->PlayWorldEffect("ParticleSystem_Shockwave_Ground",
                                             {.position = area.BuildingPlatformIns->Position()},
                                             Bind(this, &GameUnitFSMStateBuyArea::OnShockwavePlayed, &area));

    // The price after buffs, not the listed one, is charged, logged and counted as investment.
    const int price = _unit.AfterBuffs(ResourceType::Investment_Buy, area.BuyAreaMoney);
    _unit.UpgradeMoney(-price);
    LogAction(&_unit, TipsActionType::Buy_Area, {price});
    _unit.ResourceInfo.ChangeInvestment(price);
    CheckStageTwo();
}

void GameUnitFSMStateBuyArea::OnShockwavePlayed(SceneInventorySlot* area, SceneObject& /*effect*/) const
{
    area->BuildingPlatformIns->SetActive(true);
    // The first shockwave has to load; a buyer ruined by the price may have lost the plot by then.
    if (area->IsOwnedBy(_unit))
        area->ResetAreaAndBuildingAreaMat(_unit.GetPlayerMaterial());
}

} // namespace landlux
