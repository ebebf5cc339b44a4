/*
 * Declares the panel with which a player accepts or declines a building upgrade, built on the show
 * and hide logic of DecisionPanel.
 */
#pragma once

#include "ui/hud/DecisionPanel.h"

namespace landlux
{

class Image;
class Label;

/// Offers the next level of the building on a plot.
class UpgradeBuildingUI : public DecisionPanel
{
public:
    explicit UpgradeBuildingUI(SceneObject& root);

    Ref<Button> UpgradeBtn;
    Ref<Button> GiveUpBtn;
    Ref<Label> CurrLevel;
    Ref<Label> NeedMoney;
    Ref<Label> NextLevel;
    Ref<Label> MyMoney;
    Ref<Image> BuildingImage;
    Ref<Label> Title;
    Ref<Label> Profit;

    void ShowUpgradeBuildingPanel(GameUnit* unit, bool show) { Present(unit, show); }
    // Covers the next level's row and the price; the current level and the rent preview stay
    // visible.
    void HideNextLevel(bool hide);
    void OnHideBtn() { Hide(); }

    void OnClick(SceneObject& item) override;

private:
    void Fill(GameUnit& unit) override;
    void ShowCash(const GameUnit& unit) override;
    void Clear() override;
    // Leaves the panel open if the cash does not suffice.
    void Upgrade();
};

} // namespace landlux
