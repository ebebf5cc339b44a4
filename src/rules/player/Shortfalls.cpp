/*
 * Queues the charges that would ruin a human and settles them one payer at a time. `Defer` records
 * a debt, `Update` opens the area list for the first in line, and closing the list leads to
 * `SettleFirst`, which pays and then runs the callbacks left by `AfterCharges`. `_listIsOpen`
 * keeps `Update` from asking again meanwhile.
 */
#include "rules/player/Shortfalls.h"

#include "presentation/TextManager.h"
#include "rules/GameUnitManager.h"
#include "ui/UIManager.h"
#include "ui/dialogs/AreaUI.h"
#include "ui/notices/TipsUI.h"

#include <algorithm>

namespace landlux
{

void Shortfalls::Defer(GameUnit& payer, int change)
{
    payer.MPlayerFlag.IsHolding = true;
    // One debt per payer: -300 and then -200 become -500, in the place of the first.
    if (Debt* owed = DebtOf(payer))
        owed->change += change;
    else
        _debts.push_back({payer, change});
}

void Shortfalls::AfterCharges(GameUnit& payer, const CommonCallback& settle)
{
    if (Debt* owed = DebtOf(payer))
        owed->settlements.push_back(settle);
    else
        settle();
}

namespace
{

/// The payer's debt among `debts`, or null.
template <typename Debts>
auto* FindDebt(Debts& debts, const GameUnit& payer)
{
    // Payers are matched by seat, not by address.
    const auto owed = std::ranges::find_if(debts, [&](const auto& debt) { return payer.IsSamePlayer(debt.payer); });
    return owed == debts.end() ? nullptr : &*owed;
}

} // namespace

int Shortfalls::Owed(const GameUnit& payer) const
{
    const auto* owed = FindDebt(_debts, payer);
    return owed ? owed->change : 0;
}

Shortfalls::Debt* Shortfalls::DebtOf(const GameUnit& payer)
{
    return FindDebt(_debts, payer);
}

void Shortfalls::Update()
{
    if (_debts.empty() || _listIsOpen)
        return;

    // A payer who went automatic while it waited for the list is not kept waiting for a press.
    if (_debts.front().payer->IsAuto)
    {
        SettleFirst();
        return;
    }

    UIManager& screens = *UIManager::Instance;
    if (!screens.IsLoading(UINameEnum::AreaUI))
    {
        screens.OpenUI(UINameEnum::AreaUI,
                       Bind(this, [this](FirstBaseUI& screen, const UIArgs&) { OnShortfallAreaUIOpened(screen); }));
    }
}

void Shortfalls::OnShortfallAreaUIOpened(FirstBaseUI& screen)
{
    // The debt may have been settled while the screen was loading, if its payer went automatic.
    if (_debts.empty())
    {
        UIManager::Instance->CloseUI(UINameEnum::AreaUI, false);
        return;
    }

    GameUnit& payer = *_debts.front().payer;
    _listIsOpen = true;
    GameUnitManager::Instance->LendPointerTo(payer);
    TipsUI::ShowConstTips(TextManager::Instance->GetValue("Broken_Tips", {}));

    auto& list = dynamic_cast<AreaUI&>(screen);
    list.OnShowPlayerAreaClick(nullptr, &payer);
    list.SetHoldCallback(Bind(this, [this](const UIArgs&) { OnShortfallHoldFinished(); }));
}

void Shortfalls::OnShortfallHoldFinished()
{
    _listIsOpen = false;
    // The payment and its callbacks run while the payer still has the pointer; it goes back only
    // afterwards.
    SettleFirst();
    GameUnitManager::Instance->TakePointerBack();
}

void Shortfalls::SettleFirst()
{
    // Copied and removed before anything is paid, so a new charge from a callback starts a debt of
    // its own, and `Owed` no longer counts this one.
    const Debt debt = _debts.front();
    _debts.pop_front();
    // Must be cleared before the payment: while it is set, `UpgradeMoney` treats even an automatic
    // payer as one that decides for itself.
    debt.payer->MPlayerFlag.IsHolding = false;
    if (debt.payer->IsAuto)
        debt.payer->RaiseMoneyAndPay(debt.change);
    else
        debt.payer->ApplyMoney(debt.change);
    for (const CommonCallback& settle : debt.settlements)
        settle();
}

} // namespace landlux
