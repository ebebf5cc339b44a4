/*
 * Declares the playtest commands, which take their options from the arguments and return figures
 * with a verdict.
 */
#pragma once

#include "engine/assets/Json.h"
#include "playtest/Arguments.h"

#include <nlohmann/json.hpp>

namespace landlux
{

struct Report
{
    Json figures;
    // Left true by commands that only measure.
    bool passed = true;
};

// Without a window.
Report RollDice(Arguments& arguments);
Report PlayGames(Arguments& arguments);
Report WatchGrowth(Arguments& arguments);

// In a window.
Report TakeShots(Arguments& arguments);
Report TimeFrames(Arguments& arguments);
Report TimeLaunch(Arguments& arguments);

} // namespace landlux
