#include "rules/states/GameUnitFSMStateMove.h"

#include "data/ShopItemInventory.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEventManager.h"
#include "foundation/UtilTools.h"
#include "presentation/CameraManager.h"
#include "presentation/EffectManager.h"
#include "rules/CardManager.h"
#include "rules/Stages.h"
#include "rules/board/Mortgage.h"
#include "rules/board/Rent.h"
#include "rules/board/SceneManager.h"
#include "ui/UIManager.h"
#include "ui/hud/MainUI.h"

namespace landlux
{
namespace
{

constexpr float HOP_SECONDS = 1.5F;
constexpr float HOP_HEIGHT = 1;
constexpr float STOP_FLAG_SCALE = 0.65F;

/// The bank forgets the mortgages that a player gave up once it stops beyond the bank and before this area.
constexpr int BANK_FORGETS_BEFORE_AREA = 7;

} // namespace

StateID GameUnitFSMStateMove::CheckTransitions()
{
    if (_unit.CheckDiceNumberFail)
        return StateID::UNIT_SID_IDLE;
    if (_unit.IsBroken)
        return LeaveTheGame();
    if (!_unit.pathList.empty() || _stepCompleted || _unit.IsFateChance || IsPlayHeld())
        return m_ID;

    const SceneInventorySlot& area = *_unit.LastArea;
    if (area.IsPlot() && area.MAreaStatus == AreaStatus::Default)
        return StateID::UNIT_SID_BUY_AREA;
    if (area.IsOwnedBy(_unit))
        return StateID::UNIT_SID_BUILD_BUILDING;
    EndTurn();
    return StateID::UNIT_SID_IDLE;
}

void GameUnitFSMStateMove::Enter()
{
    _unit.DespawnMoveEffect();
    CameraManager::Instance->setCinemaPriority(_unit.VCamName, true);
    if (_unit.CheckDiceNumberFail)
        return;
    _cinemaAimTime = 0;
    if (_unit.m_diceNumber <= 0)
        return;

    LogAction(&_unit, TipsActionType::Move);
    _unit.pathList = SceneManager::Instance->GetPlayerPath(_unit);
    if (_unit.IsFateChance && !_unit.IsBroken)
        DealCard();
}

void GameUnitFSMStateMove::Update(float deltaTime)
{
    _cinemaAimTime += deltaTime;

    // The picker releases the move when it closes; this covers one that could not be loaded.
    if (_unit.IsFateChance && UIManager::Instance->GetPhase(UINameEnum::FateAndChanceUI) == UIPhase::Closed)
        _unit.IsFateChance = false;
    if (IsWaiting())
    {
        _unit.DownAnUp();
        return;
    }

    if (CardManager::CheckIsStopPlace(_unit, true) || _unit.IsBroken)
    {
        _unit.DownAnUp();
        _isStopPlace = true;
        _stepCompleted = false;
        _unit.pathList.clear();
        return;
    }

    if (_stepCompleted)
        return;
    if (_unit.pathList.size() > 1)
        BeginHop(deltaTime);
    else
        _unit.pathList.clear();
}

bool GameUnitFSMStateMove::IsWaiting() const
{
    return _cinemaAimTime < GameUnit::CameraMoveTime || _unit.IsFateChance || _unit.CheckDiceNumberFail || IsPlayHeld();
}

void GameUnitFSMStateMove::DealCard()
{
    if (!_unit.IsAutoOrNPC())
    {
        UIManager::Instance->OpenUI(UINameEnum::FateAndChanceUI);
        return;
    }
    _unit.IsFateChance = false;
    CardManager::ApplyCard(_unit, CardManager::Instance->DrawForAutomaticPlayer());
}

void GameUnitFSMStateMove::BeginHop(float deltaTime)
{
    // Leaving or entering an area may send the piece back to the start, which empties its path.
    std::deque<Vec3>& path = _unit.pathList;
    CountHop();
    LeaveArea();
    if (path.empty())
        return;

    const SceneManager& board = *SceneManager::Instance;
    SceneInventorySlot& area = *board.GetSceneInventorySlot((_unit.m_kCurrAreaIndex + 1) % board.GetSceneStepCount());
    EnterArea(area);
    if (path.empty() || _unit.IsBroken)
        return;

    const Hop hop{.slot = &area, .currPos = path[0], .targetPos = path[1]};
    path.pop_front();
    _stepCompleted = true;
    area.CityNamePrefabIns->SetActive(true);
    _unit.SetVel(hop.targetPos - hop.currPos);
    _unit.UpdateRotation(deltaTime);
    _unit.PlayJumpSound();
    EffectManager::Instance->PlayWorldEffect("CFX3_Hit_SmokePuff", *_unit.GetTransform(), {});
    Tweens::Get()
        .Value(HOP_SECONDS, Bind(this, &GameUnitFSMStateMove::OnHopStep, hop))
        .SetEase(Ease::Linear)
        .OnComplete(Bind(this, &GameUnitFSMStateMove::OnHopCompleted, hop));
}

void GameUnitFSMStateMove::CountHop()
{
    GlobalEventManager& rules = *GlobalEventManager::Instance;
    ++rules.CURR_TOTAL_DICE_POINT;
    ++rules.CURR_LOTTERY_DRAW_STEPS;
    CalStageProfit();
    ++_unit.ShopBuyItemIntervalSteps;
    MainUI::Instance->MLeftBottomFuncUI->ChangeGateSlider();
    MainUI::Instance->MLeftBottomFuncUI->LotterySliderUpdate();
    CardManager::AddCumulativePoint(_unit, StepOrThrowType::Step);
}

void GameUnitFSMStateMove::LeaveArea()
{
    const SceneInventorySlot& area = *_unit.LastArea;
    if (!area.IsBuilt())
        return;
    CardManager::CheckRandEvent(_unit, area, RandEventType::Pass_Self_Area);
    if (_unit.m_diceNumber == Unit::HIGHEST_FACE)
        CardManager::CheckRandEvent(_unit, area, RandEventType::Dice_Number_Is_Six);
    else if (_unit.m_diceNumber == 1)
        CardManager::CheckRandEvent(_unit, area, RandEventType::Dice_Number_Is_One);
}

void GameUnitFSMStateMove::EnterArea(SceneInventorySlot& area)
{
    _unit.LastArea = &area;
    _unit.m_kCurrAreaIndex = area.ID;
    if (ChargesOnEntering(area.MBuildingSlot.MBuildingType) && !area.IsOwnedBy(_unit))
        PayAreaConsume(_unit);
    if (area.MAreaType == AreaType::Bank)
        SceneManager::Instance->MSceneInventory->CheckHoldReduceMoney(_unit);
}

void GameUnitFSMStateMove::OnHopStep(const Hop& hop, float progress)
{
    // A player ruined in mid-air, when a money shortfall closes, drops out of the hop where it is.
    if (_unit.IsBroken)
    {
        _stepCompleted = false;
        hop.slot->CityNamePrefabIns->SetActive(false);
        return;
    }
    // A stop buff can end the move in mid-air; the piece may be sent home or win before the hop is over.
    if (_unit.LastArea == hop.slot && _unit.GetCurrStateID() != StateID::UNIT_SID_WIN)
        _unit.SetPos(UtilTools::Parabola(hop.currPos, hop.targetPos, HOP_HEIGHT, progress));
}

void GameUnitFSMStateMove::OnHopCompleted(const Hop& hop)
{
    _stepCompleted = false;
    hop.slot->CityNamePrefabIns->SetActive(false);
    TriggerCardEvent();
}

void GameUnitFSMStateMove::TriggerCardEvent()
{
    // A hop that was in the air when its player was ruined still ends.
    CardEventInfo& card = _unit.LastArea->MCardEventInfo;
    if (card.MCardEventStatus != CardEventStatus::Trigger || _unit.IsBroken)
        return;
    _unit.ResourceInfo.AddItem(*card.ItemSlot, 1);
    LogAction(&_unit, TipsActionType::CARD_EVENT, {card.ItemSlot->Name});
    card.Reset();
}

void GameUnitFSMStateMove::Exist()
{
    _unit.pathList = {_unit.GetPos()};
    // Out of the game before the piece came down, say at a shortfall of its own roll: it takes no part in the
    // landing. One ruined by the landing's own rent is not out yet here, and its rent is credited in full.
    const bool isCocked = std::exchange(_unit.CheckDiceNumberFail, false);
    if (!_unit.IsBroken)
        Land(isCocked);
    _isStopPlace = false;
}

void GameUnitFSMStateMove::Land(bool isCocked)
{
    const SceneInventorySlot& area = *_unit.LastArea;
    if (area.MAreaType == AreaType::Bank && _unit.IsAutoOrNPC())
        SellOffMortgagedAreas(_unit);
    else if (area.IsPlot())
        MarkLandingPlace();

    const int bankID = SceneManager::Instance->GetSystemBuildingSceneSlot(AreaType::Bank)->ID;
    if (area.ID < BANK_FORGETS_BEFORE_AREA || area.ID > bankID)
        _unit.HoldToAuctionTimes = 0;
    SwitchFateGate();

    // After a cocked die nothing has moved, and the doubled steps are kept for the next throw.
    if (!isCocked)
        SettleLanding();
}

void GameUnitFSMStateMove::MarkLandingPlace()
{
    EffectManager::Instance->PlayWorldEffect(
        "Move_Stop_Flag", {.position = _unit.LastArea->PlayersPos.front(), .scale = Vec3(STOP_FLAG_SCALE)},
        Bind(this, &GameUnitFSMStateMove::OnStopFlagSpawned));
}

void GameUnitFSMStateMove::OnStopFlagSpawned(SceneObject& flag)
{
    // The first flag of a game has to load, and the player may be out by then.
    _unit.DespawnMoveEffect();
    _unit.MMoveStopEffect = flag;
    if (_unit.IsBroken)
        _unit.DespawnMoveEffect();
}

void GameUnitFSMStateMove::SwitchFateGate() const
{
    GlobalEventManager& rules = *GlobalEventManager::Instance;
    const bool opens = !rules.FATE_CHANCE_GATE_IS_OPEN;
    const bool isDue = opens ? rules.IsTriggerFateChance()
                             : rules.CURR_TOTAL_DICE_POINT >= GlobalEventManager::HOPS_THAT_CLOSE_THE_GATE;
    if (!isDue)
        return;
    LogAction(&_unit, opens ? TipsActionType::Trigger_Fate_Chance : TipsActionType::Close_Fate_Chance);
    rules.FATE_CHANCE_GATE_IS_OPEN = opens;
    rules.CURR_TOTAL_DICE_POINT = 0;
    SceneManager::Instance->EnableGateEmission(opens);
}

void GameUnitFSMStateMove::SettleLanding()
{
    const SceneInventorySlot& area = *_unit.LastArea;
    if (area.MAreaType == AreaType::Start)
        _unit.CollectStartBonus();
    else if (!area.IsOwnedBy(_unit) && !ChargesOnEntering(area.MBuildingSlot.MBuildingType))
        PayAreaConsume(_unit);
    _unit.NextDoubleDiceNumber = 1;
    if (!area.IsBuilt())
        return;

    // An owner who may upgrade is shown the stars by the upgrade itself.
    if (!area.IsOwnAreaAndBuildingCanUpgrade(_unit))
        SceneManager::ShowStars(area);
    if (!_isStopPlace)
        SceneManager::Instance->AddStopAndConsumeBuff(_unit);
}

} // namespace landlux
