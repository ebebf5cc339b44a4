#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "rules/Turn.h"
#include "rules/player/GameUnit.h"
#include "rules/player/Shortfalls.h"

#include <memory>
#include <optional>
#include <vector>

namespace landlux
{

class CharacterInventory;

/// Owns the players, runs their turn states and keeps the turn order. Fields: "MCharacterInventory", "PlayerRoot".
class GameUnitManager : public Behaviour
{
public:
    static inline Ref<GameUnitManager> Instance;

    /// Cards that one run of sixes puts on the board.
    static constexpr int CARDS_PER_BATCH = 4;

    void Read(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    /// Humans take the first seats. There are never more seats than characters.
    void InitPlayers(int humanCount, int npcCount);

    /// Bankrupt seats count too.
    int PlayerCount() const { return static_cast<int>(Players.size()); }

    /// The player that the pointer names, for whom the dialogs act. Null when there is none.
    GameUnit* GetCurrPlayer() const { return GetPlayerByActionIndex(ActionPlayer); }
    GameUnit* GetPlayerByActionIndex(int seat) const;

    /// A human, on automatic play or not.
    static bool IsPlayer(const GameUnit* player);
    bool IsWinner(const GameUnit& player) const { return player.IsSamePlayer(Winner); }

    /// The seat whose turn it is: `ActionPlayer`, unless a shortfall has borrowed the pointer.
    int TurnSeat() const { return _turnSeatWhileLent.value_or(ActionPlayer); }

    /// Ends the running turn and gives the next seat that is not bankrupt its own, unless there is a winner. A
    /// borrowed pointer follows when it is given back.
    void NextPlayerThrowDice();

    /// Calls of `NextPlayerThrowDice` so far. A state notes it on entry to learn later that its turn is over.
    int TurnsEnded() const { return _turnsEnded; }

    Turn CurrentTurn() const { return {ActionPlayer, _turnsEnded}; }
    bool IsCurrent(const Turn& turn) const { return turn == CurrentTurn(); }

    void CheckWinner();

    /// For every player that is not bankrupt.
    void SystemAward(int money) const;

    bool CheckAreaHasPlayer(const SceneInventorySlot& area) const;
    bool HasPlayerBuyLottery() const;

    /// Puts one of the cards that are due, if any, on the board.
    void CheckCanTriggerGlobalCardEvent();

    /// The items that an automatic player uses before it throws.
    void AutoUserItem(GameUnit& user) const;

    std::shared_ptr<CharacterInventory> MCharacterInventory;
    Ref<SceneObject> PlayerRoot;

    /// In seat order.
    std::vector<std::unique_ptr<GameUnit>> Players;

    /// The turn pointer: a seat, from 1.
    int ActionPlayer = 1;

    /// Players whose model has loaded.
    int TotalPlayer = 0;
    Ref<GameUnit> Winner;
    bool IsInitFinished = false;
    Shortfalls MShortfalls;

    /// Every change of `TurnSeat`: the seat before, and the seat after.
    Event<int, int> HandedOver;

private:
    friend class Shortfalls;

    void LendPointerTo(const GameUnit& payer);
    void TakePointerBack();
    GameUnit* NextInGameAfter(int seat) const;

    /// Each uses the entry's item if it is of that kind and may be aimed at anyone, and says whether it did.
    static bool AutoUseDoubleDiceItem(const ItemInfo& entry, GameUnit& user, GameUnit& target);
    static bool AutoUseBack2StartItem(const ItemInfo& entry, GameUnit& user, GameUnit& target);
    static bool AutoUseStopItem(const ItemInfo& entry, GameUnit& user, GameUnit& target);
    static void AutoUseItemOnSelf(GameUnit& user);

    void OnPlayerLoaded(int seatCount, GameUnit& player);
    static void OnCardItemSpawned(const ShopItemInventorySlot& item, SceneObject& model);

    std::optional<int> _turnSeatWhileLent;
    int _turnsEnded = 0;
};

} // namespace landlux
