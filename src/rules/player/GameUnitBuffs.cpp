/*
 * Keeps the buffs that a player holds and turns them into money. Prices and the cards that act at
 * once go through `SumOfBuffs`, which filters the container, asks `CardManager` for the amount of
 * a matching buff and adds it with the sign of its kind. A buff leaves when `CardManager` reports
 * it spent, when `CheckPlayerBufferCompleted` finds it used up, or when it is removed by ID.
 */
#include "rules/player/GameUnit.h"

#include "data/Money.h"
#include "data/SceneInventorySlot.h"
#include "rules/CardManager.h"
#include "ui/hud/MainUI.h"

#include <algorithm>
#include <cstdlib>

namespace landlux
{
namespace
{

/// 1 for a buff that adds, -1 for one that takes off, 0 for the other kinds.
int SignOf(const BuffSlot& buff)
{
    if (buff.MAddOrReduce == AddOrReduceType::Add)
        return 1;
    return buff.MAddOrReduce == AddOrReduceType::Reduce ? -1 : 0;
}

bool IsCompleted(const PlayerBuff& buff)
{
    // `Default` and `Forever` buffs are never used up, whatever their count. Another kind with
    // `Times` 3 goes once 3 events are counted.
    const StepOrThrowType lifetime = buff.MBuffSlot->MStepOrThrow;
    return lifetime != StepOrThrowType::Default && lifetime != StepOrThrowType::Forever && !buff.HasEffect();
}

} // namespace

void GameUnit::AddPlayerBuff(const BuffSlot& buff)
{
    // Only the address is kept, so the slot must outlive the entry.
    BuffContainer.push_back({.MBuffSlot = &buff});
    if (buff.MAddOrReduce == AddOrReduceType::Double_Dice_Point || buff.MAddOrReduce == AddOrReduceType::Stop)
        MainUI::Instance->UpdatePlayerBuff(*this);
    else if (buff.MResourceType == ResourceType::Profit)
        MainUI::Instance->UpdatePlayerMoney(*this, 0);
}

void GameUnit::RemovePlayerBuffer(std::string_view buffID, bool removeAll)
{
    bool removed = false;
    // Newest first: with A, B, A held, removing one A leaves A, B. The signed index lets the loop
    // end below 0.
    for (auto i = std::ssize(BuffContainer) - 1; i >= 0 && (removeAll || !removed); --i)
    {
        if (BuffContainer[i].MBuffSlot->ID != buffID)
            continue;
        BuffContainer.erase(BuffContainer.begin() + i);
        removed = true;
    }
    if (removed)
        ShowBuffsOnHud();
}

void GameUnit::CheckPlayerBufferCompleted()
{
    if (std::erase_if(BuffContainer, IsCompleted) > 0)
        ShowBuffsOnHud();
}

void GameUnit::ShowBuffsOnHud() const
{
    MainUI::Instance->UpdatePlayerBuff(*this);
    MainUI::Instance->UpdatePlayerMoney(*this, 0);
}

int GameUnit::CalBuffEffectMoney(ResourceType resource, int amount)
{
    return SumOfBuffs([resource](const BuffSlot& buff) { return buff.MResourceType == resource; }, amount);
}

int GameUnit::CalRightNowBuffEffectMoney(int amount)
{
    return SumOfBuffs([](const BuffSlot& buff) { return buff.MStepOrThrow == StepOrThrowType::Right_Now; }, amount);
}

int GameUnit::AfterBuffs(ResourceType resource, int money)
{
    // The sum may be negative: a price of 1,000 with buffs worth +300 and -500 comes to 800, and
    // with -1,200 to 0.
    return std::max(money + CalBuffEffectMoney(resource, money), 0);
}

int GameUnit::BuildingCharge()
{
    return AfterBuffs(ResourceType::Investment_Build, LastArea->CalBuildBuildingMoney());
}

int GameUnit::UpgradeCharge()
{
    return AfterBuffs(ResourceType::Investment_Upgrade, LastArea->NextLevelCost());
}

int GameUnit::SumOfBuffs(const std::function<bool(const BuffSlot&)>& counts, int amount)
{
    int sum = 0;
    // Walking backwards keeps the indexes still to be visited valid when a spent buff is erased.
    // Because of that erasing, asking for a price can change the container.
    for (auto i = std::ssize(BuffContainer) - 1; i >= 0; --i)
    {
        const PlayerBuff buff = BuffContainer[i];
        if (!counts(*buff.MBuffSlot))
            continue;
        const CardManager::BuffEffect effect = CardManager::CalBuffEffect(*this, buff, amount);
        sum += SignOf(*buff.MBuffSlot) * effect.amount;
        if (effect.spent)
            BuffContainer.erase(BuffContainer.begin() + i);
    }
    return sum;
}

void GameUnit::ChangeResourceRightNow()
{
    // The sum must come before the clean-up, which may drop the very buffs that it counts.
    const int change = CalRightNowBuffEffectMoney();
    CheckPlayerBufferCompleted();
    if (change == 0)
        return;

    UpgradeMoney(change);
    // The ledger is booked at once, even when `UpgradeMoney` makes the charge wait.
    ResourceInfo.ChangeSystem(change);
    MainUI::Instance->UpdatePlayerMoney(*this, change);
    LogAction(this, change > 0 ? TipsActionType::Card_Trigger_Add : TipsActionType::Card_Trigger_Reduce,
              {std::abs(change)});
}

bool GameUnit::CheckHasStopBuff() const
{
    return std::ranges::any_of(BuffContainer, [](const PlayerBuff& buff) {
        return buff.MBuffSlot->MAddOrReduce == AddOrReduceType::Stop && buff.HasEffect();
    });
}

int GameUnit::GetBuffProfit() const
{
    float rate = 0;
    for (const PlayerBuff& buff : BuffContainer)
    {
        // Kinds that neither add nor reduce count as 0. Rates are summed before the conversion, so
        // 0.3 up and 0.1 down convert as 0.2.
        if (buff.MBuffSlot->MResourceType == ResourceType::Profit)
            rate += static_cast<float>(SignOf(*buff.MBuffSlot)) * buff.MBuffSlot->Value;
    }
    return RateTerm(rate);
}

} // namespace landlux
