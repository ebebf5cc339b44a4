#pragma once

#include "foundation/Callbacks.h"

#include <deque>
#include <vector>

namespace landlux
{

class FirstBaseUI;
class GameUnit;

/// The charges that humans can't meet out of their cash. One payer at a time is given the area list, and the turn
/// pointer with it, to mortgage plots; it pays when the list closes. While any debt is pending, no turn goes on.
class Shortfalls : public Trackable
{
public:
    /// `change` is negative. It adds to what the payer owes already.
    void Defer(GameUnit& payer, int change);
    bool IsPending() const { return !_debts.empty(); }

    /// What the payer's waiting charges add up to: 0 or less.
    int Owed(const GameUnit& payer) const;

    /// Runs `settle` once the payer's charges have been applied: at once when none is waiting, else when the list
    /// closes, after the payment.
    void AfterCharges(GameUnit& payer, const CommonCallback& settle);

    /// Asks for the list until it has opened: a request is lost while the screen is loading for someone else.
    void Update();

private:
    struct Debt
    {
        Ref<GameUnit> payer;
        int change = 0;

        /// What waits for the payment, in the order asked.
        std::vector<CommonCallback> settlements;
    };

    void OnShortfallAreaUIOpened(FirstBaseUI& screen);
    void OnShortfallHoldFinished();
    void SettleFirst();
    Debt* DebtOf(const GameUnit& payer);

    /// In the order in which they are served.
    std::deque<Debt> _debts;
    bool _listIsOpen = false;
};

} // namespace landlux
