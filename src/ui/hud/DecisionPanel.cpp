/*
 * Keeps the life of one landing decision for the panels built on it. Present remembers the unit,
 * scales the panel and has the derived class fill it; Hide is the same call with null, which
 * forgets the unit and clears. Between the two, Decider tells whether an answer may still be
 * taken, and derived panels ask it before they record one.
 */
#include "ui/hud/DecisionPanel.h"

#include "data/BuildingInventory.h"
#include "data/Money.h"
#include "data/MusicInventory.h"
#include "data/SceneInventorySlot.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/PressBlocker.h"
#include "presentation/AudioManager.h"
#include "rules/GameUnitManager.h"
#include "ui/Texts.h"

namespace landlux
{

DecisionPanel::DecisionPanel(SceneObject& root, StateID state) : SubscribeBaseUI(root), _state(state)
{
    // Starts at scale 0, so that the first showing grows from nothing.
    root.SetLocalScale(0);
}

void DecisionPanel::Dismiss(const GameUnit& unit)
{
    if (unit.IsSamePlayer(_shownFor))
        Hide();
}

void DecisionPanel::RefreshCash()
{
    if (_shownFor)
        ShowCash(*_shownFor);
}

void DecisionPanel::Present(GameUnit* unit, bool show)
{
    // Set before anything else, since visibility, Fill and Decider all depend on it. Hiding passes
    // null, for which IsPlayer has to be false.
    _shownFor = show ? unit : nullptr;
    const bool isVisible = GameUnitManager::IsPlayer(_shownFor);

    AudioManager::Instance->PlayOtherSound(AudioTargetType::UI_Open_Close);
    PressBlocker::Set(*Root, !isVisible);
    // A quick hide after a show would otherwise leave two tweens pulling the same scale in
    // opposite directions.
    _scaling.Kill();
    _scaling = Tweens::Get().Scale(*Root, isVisible ? 1 : 0, UITools::SCALE_SECONDS);
    if (_shownFor)
        Fill(*_shownFor);
    else
        Clear();
}

GameUnit* DecisionPanel::Decider() const
{
    if (!_shownFor || _shownFor->GetCurrStateID() != _state)
        return nullptr;

    // Automatic play, switched on since the showing, may have chosen already.
    const bool hasDecided = _shownFor->confirmIsBuyArea || _shownFor->BuildBuildingInfo;
    return hasDecided ? nullptr : _shownFor.Get();
}

void DecisionPanel::GiveUpTurn()
{
    const GameUnit* unit = Decider();
    if (!unit)
        return;
    // Decider must be asked before this, because hiding forgets the unit.
    Hide();
    // A unit that no longer holds the turn must not pass on somebody else's.
    if (unit->HoldsTurn())
        GameUnitManager::Instance->NextPlayerThrowDice();
}

std::string DecisionPanel::RentPreview(GameUnit& unit, const BuildingInventorySlot& building, int level)
{
    const SceneInventorySlot& area = *unit.LastArea;
    const int rate = RateTerm(building.StoreNormalTimeRate);
    const int base = PercentOf(area.BaseConsume(), rate);
    const int extra = PercentOf(area.AfterUpgradeExtraConsume(building.Tybe, level), rate);
    std::string text = Text("Builded_Consume", {base, extra});

    const int gain = SceneInventorySlot::GetGainOrLossRate(unit, building.Tybe);
    if (gain == 0)
        return text;
    // A gain of 20 appends "(+20%)" in the first colour and -20 appends "(-20%)" in the second;
    // the minus comes from the number itself, so only the plus is added by hand.
    return FormatText("{0} ({1}{2}{3}%</color>)",
                      {text, gain > 0 ? "<#FF0000>" : "<#00FF00>", gain > 0 ? "+" : "", gain});
}

} // namespace landlux
