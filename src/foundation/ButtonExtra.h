#pragma once

#include "engine/core/Event.h"

#include <type_traits>
#include <utility>

namespace landlux
{

/// Binds a handler to a widget's event so that one press never runs it twice.
struct ButtonExtra
{
    /// A button has one handler: this one takes the place of all others.
    static void AddListenerOnlyOne(Event<>& event, Callback<> handler)
    {
        event.RemoveAllListeners();
        event.AddListener(std::move(handler));
    }

    /// A toggle or a slider keeps its other handlers.
    template <typename T>
    static void AddListenerOnlyOne(Event<T>& event, std::type_identity_t<Callback<T>> handler)
    {
        event.RemoveListener(handler);
        event.AddListener(std::move(handler));
    }
};

} // namespace landlux
