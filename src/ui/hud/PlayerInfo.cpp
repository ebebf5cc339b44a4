/*
 * Drives the labels, icons and marks of one seat's card. The constructor finds them by child path
 * and sets the parts that start hidden; afterwards ShowStanding rereads the unit at each call,
 * while buff icons and money changes are passed in by the caller.
 */
#include "ui/hud/PlayerInfo.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/GameUnitManager.h"
#include "ui/Pictures.h"
#include "ui/Texts.h"

#include <cstdlib>

namespace landlux
{

namespace
{

constexpr float CHANGE_REST_Y = -35;
constexpr Vec3 CHANGE_RISE{0, 50, 0};
constexpr float CHANGE_SECONDS = 0.8F;
constexpr Color GAIN_COLOR{0.55F, 0.94F, 0.48F};
constexpr Color LOSS_COLOR{1, 0.52F, 0.46F};

} // namespace

PlayerInfo::PlayerInfo(SceneObject& card, GameUnit& unit)
    : MoneyTxt(card.Require<Label>("Money")), ChangeMoneyTxt(card.Require<Label>("MoneyChange")),
      StopTips(card.Require("PlayerIndex/imgStop")), DoubleTips(card.Require("PlayerIndex/imgDouble")), _unit(unit),
      _card(card)
{
    HideAllBuffTips(true, true);
    ChangeMoneyTxt->Object().SetActive(false);
    card.Require("NpcMark").SetActive(!GameUnitManager::IsPlayer(&unit));

    LoadPortrait(card.Require<Image>("Seat/Portrait"), unit);
}

void PlayerInfo::HideAllBuffTips(bool hideStop, bool hideDouble)
{
    StopTips->SetActive(!hideStop);
    DoubleTips->SetActive(!hideDouble);
}

void PlayerInfo::FloatChange(int changeMoney)
{
    // Expects a change other than 0, which would count as a loss and read "-".
    const bool isGain = changeMoney > 0;
    ChangeMoneyTxt->SetText((isGain ? "+" : "-") + MoneyText(std::abs(changeMoney)));
    ChangeMoneyTxt->SetColor(isGain ? GAIN_COLOR : LOSS_COLOR);

    SceneObject& label = ChangeMoneyTxt->Object();
    // The rise starts from wherever the label stands, so putAway must return it to CHANGE_REST_Y.
    // From -35 it climbs to 15 and is then put back, ready for the next change.
    const Vec3 from = label.LocalPosition();
    const auto putAway = [&label, from] {
        label.SetLocalPosition({from.x, CHANGE_REST_Y, from.z});
        label.SetActive(false);
    };
    label.SetActive(true);
    Tweens::Get().LocalMove(label, from + CHANGE_RISE, CHANGE_SECONDS).OnComplete(Bind(&label, putAway));
}

void PlayerInfo::ShowStanding()
{
    _card->Require<Image>("Seat").SetColor(ColorOf(*_unit));
    // A seat that is out gets no turn mark, even while ActionPlayer still names it.
    _card->Require("TurnMark")
        .SetActive(_unit->ActionIndex == GameUnitManager::Instance->ActionPlayer && !_unit->IsBroken);
    _card->Require("OutMark").SetActive(_unit->IsBroken);
}

} // namespace landlux
