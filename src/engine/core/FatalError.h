#pragma once

#include <stdexcept>

namespace landlux
{

/// Something the program can't go on from, such as a damaged asset. `main` shows the one-line message and ends with
/// status 1.
class FatalError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace landlux
