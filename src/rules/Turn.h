#pragma once

namespace landlux
{

/// A turn as the dialogs see it: the seat that the pointer names, and the hand-overs before it. What a dialog offers in
/// one turn serves that turn alone; a shortfall that lends the pointer to a payer is a turn of its own meanwhile.
struct Turn
{
    int seat = 0;
    int handOvers = 0;

    bool operator==(const Turn&) const = default;
};

} // namespace landlux
