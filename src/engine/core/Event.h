#pragma once

#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace landlux
{

/// A list of listeners. One that is removed during a call is not called; one that is added waits for the next.
template <typename... Args>
class Event
{
public:
    void AddListener(Callback<Args...> listener)
    {
        std::erase_if(_listeners, [](const auto& held) { return !*held; });
        _listeners.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
    }

    void RemoveListener(const Callback<Args...>& listener)
    {
        std::erase_if(_listeners, [&](const auto& held) { return *held == listener; });
    }

    void RemoveAllListeners() { _listeners.clear(); }

    void Invoke(Args... args) const
    {
        const std::vector<std::weak_ptr<Callback<Args...>>> walk(_listeners.begin(), _listeners.end());
        for (const auto& entry : walk)
        {
            if (const auto listener = entry.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Callback<Args...>>> _listeners;
};

} // namespace landlux
