#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landlux
{

class GameUnit;
struct ShopItemInventorySlot;

/// An entry of a bag. It stays there when its last item is used.
struct ItemInfo
{
    const ShopItemInventorySlot* Slot = nullptr;
    int itemNum = 0;

    /// How much of the advert allowance is spent.
    int GetByAd = 0;
};

/// A player's ledger, bag and lottery ticket. The ledger only keeps the books: the cash is the player's `CurrMoney`.
class PlayerResourceInfo
{
public:
    /// The shop sells nobody more of one item than this.
    static constexpr int MOST_OF_ONE_ITEM = 3;

    /// A ticket holds this many of the numbers from 1 to `HIGHEST_LOTTERY_NUMBER`.
    static constexpr int TICKET_SIZE = 7;
    static constexpr int HIGHEST_LOTTERY_NUMBER = 32;

    void ChangeSystem(int money) { System += money; }
    void ChangeConsume(int money) { Consume += money; }
    void ChangeInvestment(int money) { Investment += money; }
    void ChangeProfit(int money) { Profit += money; }
    void ChangeHold(int money) { Hold += money; }
    void ChangeHoldProfit(int money) { HoldProfit += money; }
    int CurrProfitAndLoss(const GameUnit& player) const;

    /// Returns the item's entry, which a `count` of 0 just makes sure of.
    ItemInfo& AddItem(const ShopItemInventorySlot& item, int count);

    /// Takes one; false when none is held.
    bool UseItem(std::string_view id);
    int GetItemNum(std::string_view id) const;

    /// An eighth number takes the place of the seventh.
    void AddLotteryNum(const std::string& number);
    void RemoveLotteryNum(const std::string& number);
    bool CheckHasLotteryNum(const std::string& number) const;
    int GetLotteryCount() const { return static_cast<int>(LotteryContainer.size()); }
    std::optional<std::string> GetLastNum() const;

    /// Adds random numbers to those on the ticket until it is full.
    void FillLottery();
    void ClearLottery();

    /// Enters the ticket for the next draw. It is charged whether or not the player can afford it.
    void BuyLottery(GameUnit& player, bool needPay);

    /// Pays the ticket's prize and empties it.
    void CheckLottery(const std::vector<std::string>& drawn, GameUnit& player);

    int OriginalMoney = 0;

    /// Spent on plots, buildings, upgrades and auctions.
    int Investment = 0;

    /// Rent received.
    int Profit = 0;

    /// Spent on rent, items and tickets.
    int Consume = 0;

    /// Bonuses, awards, prizes and cards, less the bank's fines.
    int System = 0;

    /// Mortgage debt still due, and the cash that mortgages brought.
    int Hold = 0;
    int HoldProfit = 0;

    /// One entry for each item `ID`, oldest first. Entries never move or go, so a pointer to one lasts as long as the
    /// player.
    std::list<ItemInfo> ItemContainer;

    /// In the order in which they were picked.
    std::vector<std::string> LotteryContainer;

    /// The ticket was bought or given, and takes part in the next draw.
    bool HasPayLottery = false;
};

/// Lottery numbers or names as the log lists them: "3,9,14".
std::string JoinWithCommas(const std::vector<std::string>& texts);

} // namespace landlux
