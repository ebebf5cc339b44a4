/*
 * Runs a game frame by frame under a set of rules and throws as soon as a frame breaks one. The
 * constructor puts its own frame runner into the driver, so a frame run through it is followed by
 * the checks. They compare the game with what the referee remembers: the seat whose turn it is,
 * the items held and the money of the frame before. The game's hand-over event counts the turns
 * and moves the remembered seat on, and several checks depend on that seat being right.
 */
#include "playtest/Referee.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "playtest/GameDriver.h"
#include "rules/GameUnitManager.h"
#include "rules/board/SceneManager.h"
#include "ui/FirstBaseUI.h"
#include "ui/dialogs/AreaUI.h"

#include <numeric>

#include <stdexcept>

namespace landlux
{

namespace
{

/// Several times the longest turn: a banner, a lottery draw, some cocked dice and twelve hops.
constexpr int STANDSTILL_SECONDS = 300;
constexpr int MOST_TURNS = 20'000;

// Adds the pointer and each seat's state to the message, so it needs the manager to exist. The
// warning check in CheckFrame can fail before that and throws by itself.
[[noreturn]] void Violation(const std::string& what)
{
    std::string seats;
    for (const auto& player : GameUnitManager::Instance->Players)
        seats += " " + std::to_string(static_cast<int>(player->GetCurrStateID()));
    throw std::runtime_error(what + " (pointer " + std::to_string(GameUnitManager::Instance->ActionPlayer) +
                             ", states" + seats + ")");
}

int ItemsHeld(const GameUnit& player)
{
    const auto& bag = player.ResourceInfo.ItemContainer;
    return std::accumulate(bag.begin(), bag.end(), 0,
                           [](int sum, const ItemInfo& entry) { return sum + entry.itemNum; });
}

std::string StateName(StateID state)
{
    return std::to_string(static_cast<int>(state));
}

// A winner being set isn't enough: play goes on until that unit has reached its winning state.
bool HasWon()
{
    const GameUnit* winner = GameUnitManager::Instance->Winner;
    return winner && winner->GetCurrStateID() == StateID::UNIT_SID_WIN;
}

} // namespace

Referee::Referee(GameDriver& game) : _game(game), _warningsAtStart(WarningCount())
{
    // The runner holds `this`, so the referee has to stay alive as long as the driver runs frames.
    _game.SetFrameRunner([this] {
        _game.GetEngine().Frame(GameDriver::FRAME_SECONDS);
        CheckFrame();
    });
}

bool Referee::PlayToTheEnd(const std::function<void()>& everySecond)
{
    for (int quietSeconds = 0; !HasWon() && _turns < MOST_TURNS;)
    {
        const int turnsBefore = _turns;
        everySecond();
        _game.RunSeconds(1);
        // A turn that ended within the second sets the count back to 0; the 301st quiet second in
        // a row is a violation.
        quietSeconds = _turns == turnsBefore ? quietSeconds + 1 : 0;
        if (quietSeconds > STANDSTILL_SECONDS)
            Violation("play stands still");
    }
    return HasWon();
}

void Referee::CheckFrame()
{
    if (WarningCount() != _warningsAtStart)
        throw std::runtime_error("the game wrote a warning");
    // Comes before the test for a started game, so that the screens of the setup are noted too.
    NoteScreens();
    if (!GameUnitManager::Instance || !GameUnitManager::Instance->IsInitFinished)
        return;

    // The manager may not exist yet when the referee is made, so it subscribes at the first frame
    // that finds the game ready, and `exchange` keeps it from doing so twice.
    if (!std::exchange(_listening, true))
        GameUnitManager::Instance->HandedOver.AddListener(Bind(this, &Referee::OnHandedOver));
    CheckSeats();
    CheckAreas();
    CheckBankCounter();
    CheckItemUses(_turnSeat);
    CheckLandings();
}

void Referee::CheckSeats() const
{
    const GameUnitManager& manager = *GameUnitManager::Instance;
    // The pointer may be elsewhere only while the seat it is on is holding.
    if (manager.ActionPlayer != _turnSeat && !manager.GetCurrPlayer()->MPlayerFlag.IsHolding)
        Violation("the pointer has left the seat whose turn it is");

    for (const auto& player : manager.Players)
    {
        if (player->CurrMoney < 0)
            Violation(player->PlayerName + " has negative cash");
        const StateID state = player->GetCurrStateID();
        const bool isUnderWay = state == StateID::UNIT_SID_ROLL_DICE || state == StateID::UNIT_SID_MOVE;
        // Stricter than "at most one seat": it must be the one whose turn it is.
        if (isUnderWay && player->ActionIndex != _turnSeat)
            Violation(player->PlayerName + " rolls or moves out of turn");
    }
}

void Referee::CheckAreas()
{
    for (const SceneInventorySlot& area : SceneManager::Instance->Areas())
    {
        if ((area.MAreaStatus == AreaStatus::Sold) != (area.UnderPlayer != nullptr))
            Violation(area.Name + (area.UnderPlayer ? " has an owner but is not sold" : " is sold to nobody"));
    }
}

void Referee::CheckBankCounter() const
{
    const StateID state = GameDriver::Player(_turnSeat).GetCurrStateID();
    if (state == StateID::UNIT_SID_THROW_DICE)
        return;
    const std::string when = " in the state " + StateName(state) + " of seat " + std::to_string(_turnSeat);
    if (_game.Widget("MainUI/LeftFunction/AuctionBtn").Require<Button>().IsLive())
        Violation("the bank's button is live" + when);
    if (AreaUI::IsOutAtTheBank())
        Violation("the list is out at the bank" + when);
}

void Referee::CheckItemUses(int turnSeat)
{
    const GameUnitManager& manager = *GameUnitManager::Instance;
    // Seats count from 1, so entry 0 stays unused. New entries are 0, so a seat's first count
    // isn't taken for a use.
    _itemsHeld.resize(manager.Players.size() + 1);
    for (const auto& player : manager.Players)
    {
        const int held = ItemsHeld(*player);
        if (held < _itemsHeld[player->ActionIndex] && player->ActionIndex != turnSeat)
            Violation(player->PlayerName + " used an item in the turn of seat " + std::to_string(turnSeat));
        _itemsHeld[player->ActionIndex] = held;
    }
}

void Referee::CheckLandings()
{
    // Rent is the only money of its kind, so everyone's together rises by the rent of a landing.
    const auto rentReceived = [](const std::vector<Seat>& seats) {
        return std::accumulate(seats.begin(), seats.end(), 0,
                               [](int sum, const Seat& seat) { return sum + seat.rentReceived; });
    };
    // An empty entry for seat 0, so that the index is the seat.
    std::vector<Seat> seats(1);
    for (const auto& player : GameUnitManager::Instance->Players)
    {
        const PlayerResourceInfo& ledger = player->ResourceInfo;
        seats.push_back({.isOut = player->IsBroken,
                         .isMoving = player->GetCurrStateID() == StateID::UNIT_SID_MOVE,
                         .rentPaid = ledger.Consume,
                         .rentReceived = ledger.Profit,
                         .bonuses = ledger.System});
    }
    const bool isNewRent = !_lastFrame.empty() && rentReceived(seats) != rentReceived(_lastFrame);
    for (std::size_t seat = 1; seat < _lastFrame.size(); ++seat)
    {
        const Seat& before = _lastFrame[seat];
        const Seat& after = seats[seat];
        // Only a seat that was already out in the last frame, and whose move ended in this one,
        // goes on to the tests below.
        if (!before.isOut || !before.isMoving || after.isMoving)
            continue;
        const std::string& name = GameDriver::Player(static_cast<int>(seat)).PlayerName;
        if (after.rentPaid != before.rentPaid || isNewRent)
            Violation(name + ", who was out, settled rent at its landing");
        if (after.bonuses != before.bonuses)
            Violation(name + ", who was out, collected at its landing");
    }
    _lastFrame = std::move(seats);
}

void Referee::OnHandedOver(int from, int to)
{
    // Judged against the seat that is leaving, before `_turnSeat` moves on. This also records the
    // counts, so the check at the end of the frame doesn't blame a use just before the hand-over
    // on the next seat's turn.
    CheckItemUses(from);
    const int seats = GameUnitManager::Instance->PlayerCount();
    // With five seats, seat 5 is followed by 5 % 5 + 1 = 1 and, if seat 1 is broken, by 1 % 5 + 1
    // = 2. Stopping at `_turnSeat` ends the search when everyone else is out.
    int due = _turnSeat % seats + 1;
    while (GameDriver::Player(due).IsBroken && due != _turnSeat)
        due = due % seats + 1;
    if (from != _turnSeat || to != due)
        Violation("the turn went from seat " + std::to_string(from) + " to seat " + std::to_string(to));
    _turnSeat = to;
    ++_turns;
}

void Referee::NoteScreens()
{
    const SceneObject& canvas = _game.Widget(".");
    for (int i = 0; i < canvas.ChildCount(); ++i)
    {
        if (canvas.Child(i).Get<FirstBaseUI>())
            _screens.insert(canvas.Child(i).Name());
    }
}

} // namespace landlux
