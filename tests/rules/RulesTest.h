#pragma once

#include "data/CommonManager.h"
#include "foundation/GlobalEventManager.h"
#include "game_support/GameTest.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"

#include <algorithm>
#include <deque>

namespace landlux
{

/// The real game on a plain board: one price, no modifiers, events or rush hours, and a gate that stays shut. So the
/// figures of these tests don't move when the game is balanced.
class RulesTest : public GameTest
{
protected:
    using enum StateID;

    static constexpr int CASH = 500'000;
    static constexpr int PRICE = 50'000;
    static constexpr int MALL = 13;
    static constexpr int STATION = 19;
    static constexpr int BANK = 32;

    /// Seat k waits on area k with `CASH`, and seat 1 is about to throw.
    void Begin(int humans = 3, int npcs = 0);

    static GlobalEventManager& Rules() { return *GlobalEventManager::Instance; }
    static GameUnitManager& Seats() { return *GameUnitManager::Instance; }
    static SceneManager& Board() { return *SceneManager::Instance; }
    static BuildingInventorySlot& Building(BuildingType type);
    static const ShopItemInventorySlot& Item(AddOrReduceType kind);
    static int Money(int seat) { return Player(seat).CurrMoney; }
    static bool IsIn(int seat, StateID state) { return Player(seat).GetCurrStateID() == state; }

    /// Gives the seat a beach hotel, whose rent is the same at every hour.
    static void GiveToll(int seat, int area, int toll);

    /// Keeps a made-up buff for as long as the game runs.
    const BuffSlot& Keep(BuffSlot buff) { return _buffs.emplace_back(std::move(buff)); }

    /// Waits for the seat's turn and throws `face` from that area. `Move` also waits for the landing.
    void Throw(int seat, int from, int face);
    void Move(int seat, int from, int face);

    /// A turn that changes nothing.
    void Pass(int seat);

    /// Rolls the dice of a seat whose turn it is to a one, onto that area.
    void LandOn(int seat, int area) { Move(seat, area - 1, 1); }

    /// Matches a log in which lines with these pieces of text follow each other directly.
    testing::AssertionResult LogRuns(const std::vector<std::string>& pieces) const;
    int CountInLog(std::string_view piece) const;

    /// The seats that hand-overs have gone to.
    std::vector<int> handedTo;

private:
    std::deque<BuffSlot> _buffs;
};

} // namespace landlux
