#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <random>

namespace landlux
{

class GameDriver;

/// Presses, double-taps and drags at random moments, mostly on live widgets, while loads take random times.
class Monkey
{
public:
    Monkey(GameDriver& game, std::uint32_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// From 0 up to, but without, `bound`.
    int Below(int bound) { return static_cast<int>(_random() % static_cast<unsigned>(bound)); }

    /// Waits a little, then makes one gesture.
    void Act();

    /// Presses the closing button of whichever dialog is in front, if any.
    void CloseADialog();

private:
    Vec2 AnyPixel();
    std::optional<Vec2> PixelOnALiveWidget();

    GameDriver& _game;
    std::mt19937 _random;
};

} // namespace landlux
