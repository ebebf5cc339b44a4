#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace landlux
{

/// `co_await Wait::Seconds(0.4F);`
struct Wait
{
    /// Scaled time.
    static Wait Seconds(float seconds);
    static Wait Until(std::function<bool()> condition);

    /// Asked once a frame, with the frame's scaled time.
    std::function<bool(float)> isOver;
};

/// A function that can wait for later frames. It does nothing until `Behaviour::StartRoutine` takes it.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& next)
        {
            wait = next;
            return {};
        }

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on to the next wait if the present one is over.
    void Advance(float deltaTime);
    bool IsDone() const { return _handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace landlux
