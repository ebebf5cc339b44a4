#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace landlux
{

class GameDriver;

/// Watches every frame of a game for what must always hold, and throws `std::runtime_error` at the first violation.
class Referee : public Trackable
{
public:
    /// Takes over the driver's frames. Make it at launch.
    explicit Referee(GameDriver& game);

    /// Runs until the winner celebrates, calling `everySecond` meanwhile. False for a game that moves but won't end.
    bool PlayToTheEnd(const std::function<void()>& everySecond);

    int Turns() const { return _turns; }
    const std::set<std::string>& ScreensSeen() const { return _screens; }

private:
    void CheckFrame();
    void CheckSeats() const;
    static void CheckAreas();

    /// The bank's counter serves the throw state of the seat whose turn it is, and nothing else.
    void CheckBankCounter() const;

    /// Only the seat whose turn it is uses items. Judged at every hand-over as well, for the uses just before it.
    void CheckItemUses(int turnSeat);

    /// A seat that was out before its move ended settles no landing: it pays no rent, nobody is paid by it, and it
    /// collects no start bonus. One ruined by that very rent was still in when the frame began.
    void CheckLandings();
    void OnHandedOver(int from, int to);
    void NoteScreens();

    GameDriver& _game;
    int _warningsAtStart;
    int _turns = 1;
    int _turnSeat = 1;
    bool _listening = false;

    /// By seat, from 1: the items held when last judged.
    std::vector<int> _itemsHeld;

    /// What a seat was at the end of the last frame, for the landings of this one.
    struct Seat
    {
        bool isOut = false;
        bool isMoving = false;
        int rentPaid = 0;
        int rentReceived = 0;
        int bonuses = 0;
    };

    /// By seat, from 1.
    std::vector<Seat> _lastFrame;
    std::set<std::string> _screens;
};

} // namespace landlux
