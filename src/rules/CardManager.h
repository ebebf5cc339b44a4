#pragma once

#include "data/AreaRecords.h"
#include "data/ChanceCardInventory.h"
#include "data/FateCardInventory.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace landlux
{

class SceneInventorySlot;
struct PlayerBuff;

/// Holds the two decks, and knows what buffs and area events do. Fields: "MFateCardInventory", "MChanceCardInventory".
class CardManager : public Component
{
public:
    static inline Ref<CardManager> Instance;

    struct BuffEffect
    {
        /// Without its sign, which is the buff's kind.
        int amount = 0;

        /// The holder is to drop the buff.
        bool spent = false;
    };

    void Read(Fields& fields) override;
    void OnCreate() override { Instance = this; }

    const FateCardInventorySlot& GetRandomFateCardSlot() const;
    const ChanceCardInventorySlot& GetRandomChanceCardSlot() const;

    /// What an automatic player draws in place of picking a card.
    const ItemObject& DrawForAutomaticPlayer() const;

    /// Gives the card's buff, writes it in the log and, if it acts at once, carries it out.
    static void ApplyCard(GameUnit& player, const ItemObject& card);

    /// `amount` is the base of a buff on `Profit` or `Shopping`.
    static BuffEffect CalBuffEffect(GameUnit& player, const PlayerBuff& buff, int amount);

    /// Counts one hop, throw or investment against the buffs that last for such.
    static void AddCumulativePoint(GameUnit& player, StepOrThrowType kind);

    /// Whether a stop buff holds the piece where it is; the log then says so.
    static bool CheckIsStopPlace(GameUnit& player, bool countIt);
    static bool CheckHasDoubleDiceNumber(const GameUnit& player);

    /// Whether a draw from [min, max) falls in a random window of that width.
    static bool CheckRandomIsBingo(int min, int max, int width);
    static bool CheckRandomIsBingo(const BuffSlot& buff);

    /// Raises the area's events of one type.
    static void CheckRandEvent(GameUnit& player, const SceneInventorySlot& area, RandEventType eventType);

    /// Fills the player's ticket and has it paid for, or gives it. The log words a present with `eventBuff`, if any.
    static void RandomLottery(GameUnit& player, const BuffSlot* eventBuff, bool isPresent);

    /// Seven different numbers, in the order drawn.
    static std::vector<std::string> LotteryDrawNums();

    std::shared_ptr<FateCardInventory> MFateCardInventory;
    std::shared_ptr<ChanceCardInventory> MChanceCardInventory;

private:
    /// A buff's part of the rent or of a price on the player's area, of the player's cash, or of `amount`.
    static BuffEffect CheckConsumeChange(const GameUnit& player, const PlayerBuff& held);
    static BuffEffect CheckInvestmentChange(const GameUnit& player, const PlayerBuff& held);
    static BuffEffect CheckCurrBalance(const GameUnit& player, const PlayerBuff& held);
    static BuffEffect CheckProfit(const PlayerBuff& held, int amount);
    static BuffEffect CheckMoneyChange(const GameUnit& player, const PlayerBuff& held, int amount);
    static BuffEffect CheckIsDoubleDicePoint(GameUnit& player, const PlayerBuff& held);

    /// The low and the high end of the window.
    static std::pair<int, int> GetRandMinAndMax(int min, int max, int width);

    static void DiceNumberIsOneOrSix(GameUnit& player, const SceneInventorySlot& area, const RandEventInfo& event);
    static void PresentLottery(GameUnit& player, const SceneInventorySlot& area, const RandEventInfo& event);
};

} // namespace landlux
