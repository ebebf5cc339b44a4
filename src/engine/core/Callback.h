#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace landlux
{

/// Whom a callback belongs to and what it calls: enough to drop it with its owner and to find it again in a list.
struct Binding
{
    std::optional<Ref<const Trackable>> owner;
    std::type_index type = typeid(void);
    std::array<char, 2 * sizeof(void*)> method{};

    bool operator==(const Binding&) const = default;
};

/// What `Bind` and `Unowned` return; it converts to any `Callback` whose arguments the function accepts.
template <typename Function>
struct Bound
{
    Binding binding;
    Function function;
};

/// A call to make later. Calling one that is empty, or whose owner is gone, does nothing.
template <typename... Args>
class Callback
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Callback(Bound<Function> bound) : _binding(std::move(bound.binding)), _function(std::move(bound.function))
    {
    }

    explicit operator bool() const { return _function && (!_binding.owner || *_binding.owner); }

    /// Same owner and same method (or the same lambda); bound arguments are not compared.
    bool operator==(const Callback& other) const { return _binding == other._binding; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The callee may overwrite the field that holds this very callback.
        const auto function = _function;
        function(std::forward<Args>(args)...);
    }

    /// A callback of the same owner that hands this one what `convert` makes of its argument.
    template <typename From, typename Convert>
    Callback<From> Through(Convert convert) const
    {
        auto call = [self = *this, convert](From from) { self(convert(from)); };
        return Bound<decltype(call)>{_binding, std::move(call)};
    }

private:
    Binding _binding;
    std::function<void(Args...)> _function;
};

/// Calls `method` on `owner` with copies of `leading`, then the callback's own arguments.
template <std::derived_from<Trackable> Owner, typename Method, typename... Leading>
requires std::is_member_function_pointer_v<Method>
auto Bind(Owner* owner, Method method, Leading... leading)
{
    Binding binding{Ref<const Trackable>(owner), typeid(Method)};
    static_assert(sizeof method <= sizeof binding.method);
    std::memcpy(binding.method.data(), &method, sizeof method);
    auto call = std::bind_front(method, owner, std::move(leading)...);
    return Bound<decltype(call)>{std::move(binding), std::move(call)};
}

/// Calls `lambda` for as long as `owner` lives.
template <typename Lambda>
requires std::is_class_v<Lambda> Bound<Lambda> Bind(const Trackable* owner, Lambda lambda)
{
    return {{Ref<const Trackable>(owner), typeid(Lambda)}, std::move(lambda)};
}

/// For a function that touches nothing that can go away, or only through a `Ref`.
template <typename Function>
Bound<Function> Unowned(Function function)
{
    Binding binding{std::nullopt, typeid(Function)};
    if constexpr (std::is_pointer_v<Function>)
        std::memcpy(binding.method.data(), &function, sizeof function);
    return {std::move(binding), std::move(function)};
}

} // namespace landlux
