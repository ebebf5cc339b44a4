#pragma once

#include "data/BuffSlot.h"

namespace landlux
{

/// A buff that one player holds.
struct PlayerBuff
{
    /// It has hops, throws or investments left.
    bool HasEffect() const { return CurrCumulativePoint < MBuffSlot->Times; }

    /// It may still change a price: unlike `HasEffect`, this holds through the turn that used it up.
    bool IsInForce() const
    {
        const StepOrThrowType lifetime = MBuffSlot->MStepOrThrow;
        return lifetime != StepOrThrowType::Default &&
               (lifetime == StepOrThrowType::Right_Now || CurrCumulativePoint <= MBuffSlot->Times);
    }

    const BuffSlot* MBuffSlot = nullptr;

    /// The events counted against its `Times` so far.
    int CurrCumulativePoint = 0;
};

} // namespace landlux
