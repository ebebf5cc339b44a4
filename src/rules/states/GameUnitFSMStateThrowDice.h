#pragma once

#include "rules/states/TurnState.h"
#include "ui/UIArgs.h"

namespace landlux
{

class FirstBaseUI;
enum class AreaType;

/// All that comes before the throw (items, bids, the lottery, the bank, the shop), and the wait for the dice button.
class GameUnitFSMStateThrowDice : public TurnState<UnitFSMStateThrowDice>
{
public:
    using TurnState::TurnState;

    StateID CheckTransitions() override;
    void Enter() override;
    void Update(float deltaTime) override;
    void Exist() override;

private:
    bool StandsOn(AreaType type) const;

    /// Until the list of the player's mortgages has opened in its bank mode.
    void AskForBankList();

    /// While the bank's list is due, on its way or open: what is given up there is fined at its close, and a throw
    /// meanwhile would take the piece past the bank, where the count of plots given up starts again.
    bool IsAtTheBanksCounter() const;
    void HoldLotteryDraw();
    void OfferTicket();

    /// False when an automatic player ran out of money there.
    bool OfferShop();

    void OnLotteryDrawUIOpened(FirstBaseUI& screen, const UIArgs& args);
    void OnLotteryBuyUIOpened(FirstBaseUI& screen, const UIArgs& args);
    void OnShopUIOpened(FirstBaseUI& screen, const UIArgs& args);

    /// An automatic player's wait before it presses the dice button.
    float _delayTime = 0;
    bool _npcCompleted = false;

    /// The wait before the focus effect and the shop's offer.
    float _delayPlayEffect = 0;
    bool _playEffect = false;

    bool _lotteryOpened = false;
    bool _bankListDue = false;
};

} // namespace landlux
