#include "engine/core/Log.h"

#include <iostream>
#include <set>

namespace landlux
{

namespace
{

int warningCount = 0;

} // namespace

void Warn(std::string_view message)
{
    ++warningCount;
    std::cerr << "landlux: " << message << '\n';
}

void WarnOnce(const std::string& message)
{
    static std::set<std::string> written;
    if (written.insert(message).second)
        Warn(message);
}

int WarningCount()
{
    return warningCount;
}

} // namespace landlux
