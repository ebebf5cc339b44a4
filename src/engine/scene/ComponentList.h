/*
 * Lets a range-for over base pointers yield `T&`. It owns nothing, so the array behind the span
 * must neither grow nor go away during the walk.
 */
#pragma once

#include <cstddef>
#include <span>

namespace landlux
{

class Component;

/// A view of components that are all of the class `T`.
template <typename T>
class ComponentList
{
public:
    struct Iterator
    {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        // The cast is unchecked: whoever makes the list must ensure that its elements are of the
        // class `T`.
        T& operator*() const { return static_cast<T&>(**place); }
        Iterator& operator++() { return *this = {place + 1}; }
        Iterator operator++(int) { return {place++}; }
        bool operator==(const Iterator&) const = default;

        std::span<Component* const>::iterator place;
    };

    explicit ComponentList(std::span<Component* const> components) : _components(components) {}

    Iterator begin() const { return {_components.begin()}; }
    Iterator end() const { return {_components.end()}; }
    bool empty() const { return _components.empty(); }

private:
    std::span<Component* const> _components;
};

} // namespace landlux
