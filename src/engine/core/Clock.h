#pragma once

#include "engine/core/Service.h"

namespace landlux
{

/// Frame time, in seconds.
class Clock : public Service<Clock>
{
public:
    /// A stall or a dragged window never advances a frame by more than this, before the time scale.
    static constexpr float LONGEST_FRAME = 0.1F;

    void BeginFrame(float realSeconds);

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

    /// Scaled time since the first frame.
    double Time() const { return _time; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    double _time = 0;
};

} // namespace landlux
