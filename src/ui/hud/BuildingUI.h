/*
 * Declares the panel that offers buildings; showing, hiding and the check on who may decide come
 * from DecisionPanel, and this class supplies the cards and the two outcomes.
 */
#pragma once

#include "ui/hud/DecisionPanel.h"

namespace landlux
{

class ScrollSnap;
enum class BuildingType;

/// Offers a card for each building type, for an empty plot.
class BuildingUI : public DecisionPanel
{
public:
    explicit BuildingUI(SceneObject& root);

    Ref<Button> CancelBtn;
    Ref<SceneObject> BuildingPrefab;
    Ref<SceneObject> BuildingInfoParent;

    // With show false the unit is ignored and the panel is cleared.
    void ShowBuildingPanel(GameUnit* unit, bool show) { Present(unit, show); }
    void InitBuildings(GameUnit& unit);
    void OnBuildingClick(BuildingType type);
    void OnCancelBtnClick();

    void OnClick(SceneObject& item) override;

private:
    // Runs for an NPC's showing too, although its panel stays at scale 0.
    void Fill(GameUnit& unit) override { InitBuildings(unit); }
    void Clear() override;
    void FillCard(SceneObject& card, GameUnit& unit, const BuildingInventorySlot& building, int charge);

    Ref<ScrollSnap> _simple;
    Ref<Button> _backBtn;
};

} // namespace landlux
