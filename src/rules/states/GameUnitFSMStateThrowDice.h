#pragma once

#include "rules/states/TurnState.h"

namespace landlux
{

enum class AreaType;

/// All that comes before the throw (items, bids, the lottery, the bank, the shop), and the wait for the dice button.
class GameUnitFSMStateThrowDice : public TurnState<UnitFSMStateThrowDice>
{
public:
    using TurnState::TurnState;

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exist() override { _unit.ThrowDice = false; }

private:
    static constexpr float AUTOMATIC_PRESS_SECONDS = 1.5F;

    bool StandsOn(AreaType type) const;
    void OfferTicket();

    /// False when an automatic player ran out of money there.
    bool OfferShop();

    Countdown _delayPlayEffect{GameUnit::CameraMoveTime};
    Countdown _automaticPress{AUTOMATIC_PRESS_SECONDS};
};

} // namespace landlux
