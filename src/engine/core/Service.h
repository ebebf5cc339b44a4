#pragma once

#include <cassert>

namespace landlux
{

/// A part of the engine of which there is one, reached through `T::Get()` for as long as the `Engine` lives.
template <typename T>
class Service
{
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get()
    {
        assert(_live && "make an Engine first");
        return static_cast<T&>(*_live);
    }

protected:
    Service() { _live = this; }
    ~Service() { _live = nullptr; }

private:
    static inline Service* _live = nullptr;
};

} // namespace landlux
