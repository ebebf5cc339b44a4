#pragma once

#include "engine/animation/Tween.h"
#include "ui/SubscribeBaseUI.h"

#include <string>

namespace landlux
{

struct BuildingInventorySlot;
class GameUnit;
enum class StateID : int;

/// A HUD panel that puts a landing decision to a player. It takes one decision for each showing, only for the player
/// it was shown for, and only while that player is in the matching turn state.
class DecisionPanel : public SubscribeBaseUI
{
public:
    /// For a turn state that ends, or decides by itself: hides the panel if it still waits for this player.
    void Dismiss(const GameUnit& unit);

    /// Keeps the cash that the panel quotes true, say when its player mortgages a plot in order to buy.
    void RefreshCash();

protected:
    DecisionPanel(SceneObject& root, StateID state);

    /// Plays the panel sound, scales the panel in (for a human) or out, and fills or clears it.
    void Present(GameUnit* unit, bool show);
    void Hide() { Present(nullptr, false); }

    /// The player whose decision may be taken now, or null.
    GameUnit* Decider() const;

    /// Hides the panel and hands the turn on.
    void GiveUpTurn();

    /// What visitors would pay on the player's plot with that building at that level.
    static std::string RentPreview(GameUnit& unit, const BuildingInventorySlot& building, int level);

private:
    virtual void Fill(GameUnit& unit) = 0;
    virtual void ShowCash(const GameUnit& /*unit*/) {}
    virtual void Clear() = 0;

    StateID _state;

    /// From a showing until its decision or its dismissal; for an NPC too, though nothing is drawn.
    Ref<GameUnit> _shownFor;
    Tween _scaling;
};

} // namespace landlux
