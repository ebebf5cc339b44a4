/*
 * Limits real time before scaling it, so a negative reading counts as zero.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace landlux
{

void Clock::BeginFrame(float realSeconds)
{
    _unscaledDeltaTime = std::clamp(realSeconds, 0.0F, LONGEST_FRAME);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
}

} // namespace landlux
