#pragma once

#include "engine/assets/Json.h"

#include <string>
#include <vector>

namespace landlux
{

/// Picks the properties that an export writes: only the listed ones when `keep` is set, otherwise all but those.
class LimitPropsContractResolver
{
public:
    LimitPropsContractResolver(std::vector<std::string> names, bool keep) : props(std::move(names)), retain(keep) {}

    /// A copy without the unwanted properties, at any depth.
    Json Filter(const Json& value) const;

private:
    bool Writes(const std::string& property) const;

    std::vector<std::string> props;
    bool retain;
};

} // namespace landlux
