/*
 * Keeps a player's bag and lottery ticket, and books what they cost or bring. Charges and prizes
 * go to the cash through `GameUnit::UpgradeMoney`, and to the ledger separately, so both calls are
 * needed for the books to agree. A ticket is filled with distinct numbers, entered by
 * `BuyLottery`, and compared with the draw and emptied by `CheckLottery`.
 */
#include "rules/player/PlayerResourceInfo.h"

#include "data/ShopItemInventory.h"
#include "foundation/GlobalEventManager.h"
#include "rules/player/GameUnit.h"
#include "ui/hud/MainTipsUI.h"

#include <algorithm>
#include <array>

namespace landlux
{
namespace
{

// Indexed by the number of matches, from 0 to a full ticket: 3 matches pay 30,000. A change of
// `TICKET_SIZE` needs a matching change here.
constexpr std::array<int, PlayerResourceInfo::TICKET_SIZE + 1> PRIZE_BY_MATCHES{0,       10'000,  20'000,  30'000,
                                                                                150'000, 500'000, 600'000, 1'000'000};

/// The log is told a prize in these.
constexpr int PRIZE_UNIT = 10'000;

// The deduced bag type lets const and non-const callers share one search, and the pointer returned
// follows suit.
auto* FindEntry(auto& bag, std::string_view id)
{
    const auto found = std::ranges::find_if(bag, [id](const ItemInfo& entry) { return entry.Slot->ID == id; });
    return found == bag.end() ? nullptr : &*found;
}

} // namespace

int PlayerResourceInfo::CurrProfitAndLoss(const GameUnit& player) const
{
    // Investments count at cost. Cash of 900,000, investments of 300,000 and a debt of 100,000,
    // against 1,000,000 at the outset, give a profit of 100,000.
    return player.CurrMoney + Investment - Hold - OriginalMoney;
}

ItemInfo& PlayerResourceInfo::AddItem(const ShopItemInventorySlot& item, int count)
{
    ItemInfo* entry = FindEntry(ItemContainer, item.ID);
    // The entry points to `item`, which must therefore outlive the bag.
    if (!entry)
        entry = &ItemContainer.emplace_back(ItemInfo{.Slot = &item});
    entry->itemNum += count;
    return *entry;
}

bool PlayerResourceInfo::UseItem(std::string_view id)
{
    ItemInfo* entry = FindEntry(ItemContainer, id);
    // An entry outlasts its last item, so finding one does not prove that any is held.
    if (!entry || entry->itemNum <= 0)
        return false;
    --entry->itemNum;
    return true;
}

int PlayerResourceInfo::GetItemNum(std::string_view id) const
{
    const ItemInfo* entry = FindEntry(ItemContainer, id);
    return entry ? entry->itemNum : 0;
}

void PlayerResourceInfo::AddLotteryNum(const std::string& number)
{
    // This test comes first so that a repeated number does not push the last one off a full
    // ticket.
    if (CheckHasLotteryNum(number))
        return;
    if (GetLotteryCount() >= TICKET_SIZE)
        LotteryContainer.pop_back();
    LotteryContainer.push_back(number);
}

void PlayerResourceInfo::RemoveLotteryNum(const std::string& number)
{
    if (const auto found = std::ranges::find(LotteryContainer, number); found != LotteryContainer.end())
        LotteryContainer.erase(found);
}

bool PlayerResourceInfo::CheckHasLotteryNum(const std::string& number) const
{
    return std::ranges::find(LotteryContainer, number) != LotteryContainer.end();
}

std::optional<std::string> PlayerResourceInfo::GetLastNum() const
{
    if (LotteryContainer.empty())
        return std::nullopt;
    return LotteryContainer.back();
}

void PlayerResourceInfo::FillLottery()
{
    // A repeated draw adds nothing and the loop tries again. It can end because there are more
    // numbers to choose from than places on the ticket.
    while (GetLotteryCount() < TICKET_SIZE)
    {
        // The upper bound is exclusive, so the 1 added lets the highest number be drawn.
        const int number = GlobalEventManager::Instance->GetRandIntNum(1, HIGHEST_LOTTERY_NUMBER + 1, false);
        AddLotteryNum(std::to_string(number));
    }
}

void PlayerResourceInfo::ClearLottery()
{
    LotteryContainer.clear();
    HasPayLottery = false;
}

void PlayerResourceInfo::BuyLottery(GameUnit& player, bool needPay)
{
    if (needPay)
    {
        const int price = GlobalEventManager::Instance->SINGLE_LOTTERY_NEED_MONEY;
        player.UpgradeMoney(-price);
        ChangeConsume(price);
        LogAction(&player, TipsActionType::Lottery_Buy_Tips);
    }
    // A ticket that needs no payment is entered just the same, without a charge, a booking or a
    // log line.
    HasPayLottery = true;
}

void PlayerResourceInfo::CheckLottery(const std::vector<std::string>& drawn, GameUnit& player)
{
    // A player who is out wins nothing, and its numbers are left as they are.
    if (player.IsBroken)
        return;

    // Erasing the hits counts them in the same pass; the misses are cleared next, so the ticket is
    // empty whether or not it won.
    const std::size_t matches = std::erase_if(
        LotteryContainer, [&](const std::string& number) { return std::ranges::find(drawn, number) != drawn.end(); });
    LotteryContainer.clear();
    if (matches == 0)
        return;

    const int prize = PRIZE_BY_MATCHES.at(matches);
    player.UpgradeMoney(prize);
    ChangeSystem(prize);
    // A prize of 150,000 is logged as 15.
    LogAction(&player, TipsActionType::LOTTERY, {prize / PRIZE_UNIT, static_cast<int>(matches)});
}

std::string JoinWithCommas(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
    {
        if (!joined.empty())
            joined += ',';
        joined += text;
    }
    return joined;
}

} // namespace landlux
