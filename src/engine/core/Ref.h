#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace landlux
{

/// Base of everything that a `Ref` may point at or that may own a callback. A copy is a new individual.
class Trackable
{
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    std::weak_ptr<const void> Lifetime() const { return _life; }

protected:
    ~Trackable() = default;

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A checked handle: reads as null once its target is gone. `T` may be incomplete where a `Ref<T>` is only declared.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Lifetime() : std::weak_ptr<const void>()) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        assert(Get() && "the target is gone: test the Ref first");
        return *Get();
    }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace landlux
