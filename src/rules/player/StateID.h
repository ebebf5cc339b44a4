/*
 * Lists the states between which a unit's machine moves; their values run from 0 to 10 in order.
 */
#pragma once

namespace landlux
{

enum class StateID : int
{
    UNIT_SID_IDLE,
    UNIT_SID_MOVE,
    UNIT_SID_SHOW,
    UNIT_SID_JAIL,
    UNIT_SID_WIN,
    UNIT_SID_FAIL,
    UNIT_SID_THROW_DICE,
    UNIT_SID_ROLL_DICE,
    UNIT_SID_BUY_AREA,
    UNIT_SID_BUILD_BUILDING,
    UNIT_SID_BROKEN
};

} // namespace landlux
