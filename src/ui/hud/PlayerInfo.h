#pragma once

#include "engine/core/Ref.h"

namespace landlux
{

class GameUnit;
class Label;
class SceneObject;

/// One seat's card in the strip along the top.
class PlayerInfo
{
public:
    PlayerInfo(SceneObject& card, GameUnit& unit);

    Ref<Label> MoneyTxt;
    Ref<Label> ChangeMoneyTxt;
    Ref<SceneObject> StopTips;
    Ref<SceneObject> DoubleTips;

    void HideAllBuffTips(bool hideStop, bool hideDouble);
    void FloatChange(int changeMoney);

    /// Shows the seat's colour, whether it is its turn, and whether it is out of the game.
    void ShowStanding();

private:
    Ref<GameUnit> _unit;
    Ref<SceneObject> _card;
};

} // namespace landlux
