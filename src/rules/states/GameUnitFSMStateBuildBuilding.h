#pragma once

#include "data/CommonStatus.h"
#include "foundation/Xorshift.h"
#include "rules/states/TurnState.h"

namespace landlux
{

/// A visit to the player's own plot, to put a building on it or to raise that by a level.
class GameUnitFSMStateBuildBuilding : public TurnState<UnitFSMStateBuildBuilding>
{
public:
    using TurnState::TurnState;

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exist() override;

private:
    bool IsWorkOver() const;
    void AwaitChoice(float deltaTime);
    void OfferPanel();
    void DismissPanels() const;
    void DecideAutomatically();
    const BuildingInventorySlot* ChooseBuildingType();

    void Upgrade();
    void OrderBuilding();
    void OnBuildingModelLoaded(int visit, const AssetPtr& model, const std::string& name);
    void OnBuildEffectPlayed(int visit, SceneInventorySlot* area, const BuildingInventorySlot* type) const;
    void RewardBuilder(const SceneInventorySlot& area) const;

    /// Seconds since the choice was made.
    float _delayTime = 0;
    CommonStatus _status = CommonStatus::Default;
    bool _panelOffered = false;

    /// An automatic player's wait before it chooses.
    float _npcDelayTime = 0;
    bool _npcComplete = false;

    /// Visits ended so far, by which a model or an effect that arrives after its visit is known.
    int _visit = 0;

    /// A new building has still to give its owner's buffs.
    bool _isBuildBuilding = false;
    Xorshift _random{FIRST_GENERATOR_STATE};
};

} // namespace landlux
