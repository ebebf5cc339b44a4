#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <map>
#include <string>

namespace landlux
{

/// Texts that outlive a run. A damaged file reads as empty.
class KeyValueStore : public Service<KeyValueStore>
{
public:
    /// With an empty path nothing is read or written.
    explicit KeyValueStore(std::filesystem::path file);

    /// Empty when absent.
    std::string GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value) { _values[key] = std::move(value); }
    void DeleteAll() { _values.clear(); }

    /// Replaces the file in one step. A failure is reported and leaves the old file whole.
    bool Save() const;

private:
    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
};

} // namespace landlux
