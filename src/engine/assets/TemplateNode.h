#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace landlux
{

/// One object of a template, with its styles, includes and constants worked in.
struct TemplateNode
{
    /// The file and the path in it, for complaints.
    std::string where;
    std::string name;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    /// Class names with their fields.
    std::vector<std::pair<std::string, Json>> components;
    std::vector<std::shared_ptr<const TemplateNode>> children;
};

} // namespace landlux
