#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"

namespace landlux
{

/// Calls `answer` after a moment, as a server would: never in the frame in which it was asked.
template <typename... Params, typename... Args>
Routine StandInAnswer(Callback<Params...> answer, Args... args)
{
    constexpr float ANSWER_SECONDS = 0.25F;
    co_await Wait::Seconds(ANSWER_SECONDS);
    answer(args...);
}

} // namespace landlux
