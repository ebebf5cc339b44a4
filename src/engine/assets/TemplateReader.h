#pragma once

#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace landlux
{

struct TemplateNode;

/// Reads the JSON assets, and knows the constants and styles that they share. Everything here throws `FatalError`.
class TemplateReader
{
public:
    explicit TemplateReader(std::filesystem::path root) : _root(std::move(root)) {}

    void AddStyles(const std::string& address);

    /// The file as it is written.
    Json ReadJson(const std::string& address) const;
    void ReplaceConstants(Json& json, const std::string& address) const;
    std::shared_ptr<const TemplateNode> ReadTemplate(const std::string& address) const;

private:
    Json Expand(Json entry, const std::string& where, int depth) const;
    Json BaseOf(const Json& entry, const std::string& where, int depth) const;

    std::filesystem::path _root;
    std::map<std::string, Json> _constants;
    std::map<std::string, Json> _styles;
};

} // namespace landlux
