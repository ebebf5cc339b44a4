#pragma once

#include <nlohmann/json_fwd.hpp>

namespace landlux
{

/// Keeps the order in which keys were written. Include <nlohmann/json.hpp> only where its inside is needed.
using Json = nlohmann::ordered_json;

} // namespace landlux
