#include "foundation/ResourcePath.h"

namespace landlux
{

std::string AddressFormat::With(std::string_view name) const
{
    constexpr std::string_view PLACE = "{0}";
    std::string address(pattern);
    if (const std::size_t at = address.find(PLACE); at != std::string::npos)
        address.replace(at, PLACE.size(), name);
    return address;
}

} // namespace landlux
