#pragma once

#include "engine/assets/Json.h"

#include <string>
#include <vector>

namespace landlux
{

/// Picks the properties that an export writes: only the listed ones when `retain` is set, otherwise all but those.
class LimitPropsContractResolver
{
public:
    LimitPropsContractResolver(std::vector<std::string> props, bool retain) : _props(std::move(props)), _retain(retain)
    {
    }

    /// A copy without the unwanted properties, at any depth.
    Json Filter(const Json& value) const;

private:
    bool Writes(const std::string& property) const;

    std::vector<std::string> _props;
    bool _retain;
};

} // namespace landlux
