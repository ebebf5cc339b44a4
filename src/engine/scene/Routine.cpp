/*
 * Polls a coroutine's current wait and resumes it once that is over.
 */
#include "engine/scene/Routine.h"

namespace landlux
{

Wait Wait::Seconds(float seconds)
{
    // The closure keeps its own countdown: 0.4 with frames of 0.25 leaves 0.15, then -0.1, which
    // ends the wait.
    return {[seconds](float deltaTime) mutable { return (seconds -= deltaTime) <= 0; }};
}

Wait Wait::Until(std::function<bool()> condition)
{
    return {[condition = std::move(condition)](float) { return condition(); }};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(_handle, other._handle);
    return *this;
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

void Routine::Advance(float deltaTime)
{
    promise_type& promise = _handle.promise();
    // A new routine has no wait yet, so its first advance resumes it at once.
    if (IsDone() || (promise.wait.isOver && !promise.wait.isOver(deltaTime)))
        return;

    _handle.resume();
    if (promise.failure)
        std::rethrow_exception(promise.failure);
}

} // namespace landlux
