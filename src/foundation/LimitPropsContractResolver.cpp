#include "foundation/LimitPropsContractResolver.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace landlux
{

Json LimitPropsContractResolver::Filter(const Json& value) const
{
    if (!value.is_structured())
        return value;

    Json filtered(value.type());
    for (const auto& entry : value.items())
    {
        if (value.is_array())
            filtered.push_back(Filter(entry.value()));
        else if (Writes(entry.key()))
            filtered[entry.key()] = Filter(entry.value());
    }
    return filtered;
}

bool LimitPropsContractResolver::Writes(const std::string& property) const
{
    return (std::ranges::find(props, property) != props.end()) == retain;
}

} // namespace landlux
