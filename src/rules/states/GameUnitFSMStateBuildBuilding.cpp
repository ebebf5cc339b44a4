/*
 * Runs one visit to an owned plot. A choice is awaited in BuildBuildingInfo, which
 * DecideAutomatically fills for automatic players, and Update then starts either an upgrade or a
 * new building. The status lets that work start once: Default before it, Execute while a model
 * loads, Exist when it is settled. An upgrade is settled within one call, but a new building
 * passes through two callbacks that may come after the visit has ended, so both carry the visit's
 * number. Exist resets what the next visit must find empty.
 */
#include "rules/states/GameUnitFSMStateBuildBuilding.h"

#include "engine/scene/SceneObject.h"
#include "foundation/AddressableLoad.h"
#include "foundation/ResourcePath.h"
#include "presentation/EffectManager.h"
#include "presentation/TextManager.h"
#include "rules/CardManager.h"
#include "rules/Stages.h"
#include "rules/board/SceneManager.h"
#include "ui/hud/MainUI.h"
#include "ui/notices/TipsUI.h"

namespace landlux
{
namespace
{

/// From the choice to the end of the turn, so that the work can be admired.
constexpr float WORK_SECONDS = 1.5F;

/// Without its model by then, the building is neither put up nor charged, and play goes on.
constexpr float MODEL_PATIENCE_SECONDS = 30;
constexpr float UPGRADE_EFFECT_SCALE = 1.5F;

const BuildingInventory& Buildings()
{
    return *SceneManager::Instance->MBuildingInventory;
}

} // namespace

StateID GameUnitFSMStateBuildBuilding::CheckTransitions()
{
    // A turn already ended in Enter or DecideAutomatically must not be ended a second time.
    if (IsTurnOver())
        return StateID::UNIT_SID_IDLE;

    // A bankrupt player who has chosen nothing has nothing to wait for, but work already chosen
    // runs on to its end.
    const bool hasNothingToDo = !SceneInventory::IsOwnArea(_unit) || (_unit.IsBroken && !_unit.BuildBuildingInfo);
    if (!hasNothingToDo && !IsWorkOver())
        return m_ID;
    EndTurn();
    return StateID::UNIT_SID_IDLE;
}

bool GameUnitFSMStateBuildBuilding::IsWorkOver() const
{
    // The clock starts at the choice, not at the model's arrival: a model that comes after 10
    // seconds makes 10 > 1.5 true, and the next check ends the turn. Until a choice is made the
    // time stays 0 and the work is not over.
    return _delayTime > (_status == CommonStatus::Exist ? WORK_SECONDS : MODEL_PATIENCE_SECONDS);
}

void GameUnitFSMStateBuildBuilding::Enter()
{
    NoteTurn();
    _npcDelayTime = 0;
    _npcComplete = false;
    _panelOffered = false;

    const SceneInventorySlot& area = *_unit.LastArea;
    if (!area.IsOwnedBy(_unit))
        return;
    // A built plot that allows no upgrade leaves nothing to choose.
    if (area.IsBuilt() && !area.IsOwnAreaAndBuildingCanUpgrade(_unit))
        EndTurn();
    else if (!_unit.IsAutoOrNPC())
        OfferPanel();
}

void GameUnitFSMStateBuildBuilding::Update(float deltaTime)
{
    _unit.DownAnUp();
    if (IsTurnOver() || !SceneInventory::IsOwnArea(_unit))
        return;
    if (!_unit.BuildBuildingInfo)
        AwaitChoice(deltaTime);
    // Asked again because AwaitChoice may just have filled it, in which case the work starts in
    // this same update.
    if (!_unit.BuildBuildingInfo)
        return;

    _delayTime += deltaTime;
    // The work has been started already, and only the clock still runs.
    if (_status != CommonStatus::Default)
        return;
    if (_unit.LastArea->IsBuilt())
        Upgrade();
    else
        OrderBuilding();
}

void GameUnitFSMStateBuildBuilding::AwaitChoice(float deltaTime)
{
    // Automatic play may be switched on or off at any moment of the visit.
    if (IsPlayHeld() || _unit.IsBroken)
        return;
    if (!_unit.IsAutoOrNPC())
        OfferPanel();
    else if (WaitEnds(_npcDelayTime, _npcComplete, deltaTime, DECISION_SECONDS))
        DecideAutomatically();
}

void GameUnitFSMStateBuildBuilding::OfferPanel()
{
    // Update asks for the panel again and again until a choice is made; the exchange lets only the
    // first request of a visit through.
    if (std::exchange(_panelOffered, true))
        return;
    if (_unit.LastArea->IsBuilt())
        MainUI::Instance->MUpgradeBuildingUi->ShowUpgradeBuildingPanel(&_unit, true);
    else
        MainUI::Instance->MBuildingUi->ShowBuildingPanel(&_unit, true);
}

void GameUnitFSMStateBuildBuilding::DismissPanels() const
{
    MainUI::Instance->MBuildingUi->Dismiss(_unit);
    MainUI::Instance->MUpgradeBuildingUi->Dismiss(_unit);
}

void GameUnitFSMStateBuildBuilding::DecideAutomatically()
{
    const SceneInventorySlot& area = *_unit.LastArea;
    // A panel may still be open from before automatic play was switched on.
    DismissPanels();
    if (!area.IsBuilt())
        _unit.BuildBuildingInfo = ChooseBuildingType();
    else if (_unit.CheckEnoughMoney(area.NextLevelCost()))
        _unit.BuildBuildingInfo = Buildings().GetBuildingInventorySlot(area.MBuildingSlot.MBuildingType);
    else
        TipsUI::ShowFloatTips(TextManager::Instance->GetValue("UI_Tips_1", {}), nullptr, TextAlignment::Left);

    // An upgrade that cannot be paid for leaves no choice, so the turn ends here instead of the
    // question coming up again.
    if (!_unit.BuildBuildingInfo)
        EndTurn();
}

const BuildingInventorySlot* GameUnitFSMStateBuildBuilding::ChooseBuildingType()
{
    const SceneInventorySlot& area = *_unit.LastArea;
    if (const std::optional<BuildingType> favoured = area.FavouredBuildingType())
        return Buildings().GetBuildingInventorySlot(*favoured);

    // The modifiers here all lower the rent, and the board leaves every plot a type without one.
    const int typeCount = static_cast<int>(Buildings().Container.size());
    while (true)
    {
        const auto type = static_cast<BuildingType>(1 + _random.NextInt(typeCount));
        if (!area.HasModifierFor(type))
            return Buildings().GetBuildingInventorySlot(type);
        // A rejected type uses up a second number, so each retry shifts the later choices of this
        // generator, which starts from a fixed state.
        _random.Next();
    }
}

void GameUnitFSMStateBuildBuilding::Upgrade()
{
    SceneInventorySlot& area = *_unit.LastArea;
    // Set before the checks, so that an upgrade refused below is not tried again at the next
    // update and the visit still ends after WORK_SECONDS.
    _status = CommonStatus::Exist;
    if (!area.IsOwnAreaAndBuildingCanUpgrade(_unit))
        return;
    // Taken before the level rises; the check, the charge, the investment and the log all share
    // this one figure.
    const int cost = _unit.UpgradeCharge();
    if (!_unit.CheckEnoughMoney(cost))
        return;

    EffectManager::Instance->PlayWorldEffect(
        "CFX3_ResurrectionLight_Circle",
        {.position = area.BuildingPoint().Position(), .scale = Vec3(UPGRADE_EFFECT_SCALE)});
    const int level = area.GetBuildingLevel() + 1;
    area.MBuildingSlot.LevelType = static_cast<BuildingLevelType>(level);
    area.ResetBuildingConsume(level);
    SceneManager::ShowStars(area);

    _unit.UpgradeMoney(-cost);
    _unit.ResourceInfo.ChangeInvestment(cost);
    LogAction(&_unit, TipsActionType::Upgrade_Building, {cost});
    CardManager::AddCumulativePoint(_unit, StepOrThrowType::Investment);
}

void GameUnitFSMStateBuildBuilding::OrderBuilding()
{
    const std::string& name = _unit.BuildBuildingInfo->PrefabName;
    // Must come before the load: a callback that ran at once would set Exist, and setting Execute
    // after it would undo that.
    _status = CommonStatus::Execute;
    AddressableLoad::LoadResourceAfterDependency(
        ResourcePath::Building_Path.With(name), name,
        Bind(this, &GameUnitFSMStateBuildBuilding::OnBuildingModelLoaded, _visit));
}

void GameUnitFSMStateBuildBuilding::OnBuildingModelLoaded(int visit, const AssetPtr& model, const std::string& /*name*/)
{
    // A model ordered in visit 4 finds _visit at 5 once Exist has run, and is dropped before
    // anything is built or charged.
    if (visit != _visit || !SceneInventory::IsOwnArea(_unit))
        return;

    SceneInventorySlot& area = *_unit.LastArea;
    // Handed on to the effect's callback, because Exist clears BuildBuildingInfo and the effect
    // may finish later than that.
    const BuildingInventorySlot* type = _unit.BuildBuildingInfo;
    area.RaiseBuilding(model, *type,
                       Bind(this, &GameUnitFSMStateBuildBuilding::OnBuildEffectPlayed, visit, &area, type));
    _isBuildBuilding = true;

    const int cost = _unit.BuildingCharge();
    _unit.UpgradeMoney(-cost);
    _unit.ResourceInfo.ChangeInvestment(cost);
    CardManager::AddCumulativePoint(_unit, StepOrThrowType::Investment);
    _status = CommonStatus::Exist;
}

// Records the level and type only once the effect has played. The owner's reward is given in one
// of two places: by Exist if the plot was built before the visit ended, otherwise here.
void GameUnitFSMStateBuildBuilding::OnBuildEffectPlayed(int visit, SceneInventorySlot* area,
                                                        const BuildingInventorySlot* type) const
{
    area->MBuildingSlot.LevelType = BuildingLevelType::One_Level;
    area->MBuildingSlot.MBuildingType = type->Tybe;
    area->ResetBuildingConsume(1);
    LogAction(&_unit, TipsActionType::Building);

    // If the effect had to load, the visit may have ended on a plot that was still bare.
    if (visit != _visit)
        RewardBuilder(*area);
}

void GameUnitFSMStateBuildBuilding::RewardBuilder(const SceneInventorySlot& area) const
{
    CardManager::CheckRandEvent(_unit, area, RandEventType::Pass_Self_Area);
    SceneManager::Instance->AddForeverBuff(_unit, area);
}

void GameUnitFSMStateBuildBuilding::Exist()
{
    // From here on, callbacks of the visit that is ending no longer match.
    ++_visit;
    _delayTime = 0;
    _status = CommonStatus::Default;
    _unit.BuildBuildingInfo = nullptr;
    DismissPanels();

    const SceneInventorySlot& area = *_unit.LastArea;
    // The exchange clears the flag even if the plot is still bare; OnBuildEffectPlayed then gives
    // the reward.
    if (std::exchange(_isBuildBuilding, false) && area.IsBuilt())
        RewardBuilder(area);
    CheckStageThree();
}

} // namespace landlux
