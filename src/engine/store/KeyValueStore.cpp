/*
 * Holds the texts in memory: the constructor reads them from a JSON file, and changes reach the
 * disk only through `Save`. That writes a draft beside the file and renames it over the old one.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace landlux
{

namespace
{

/// True once the text is on the disk, not merely in a buffer.
bool WriteThrough(const std::filesystem::path& path, const std::string& text)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    // `fflush` empties the program's own buffer into the system, and only then can `fsync` push it
    // to the disk.
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file))
{
    try
    {
        // A missing file yields no text, which the parser rejects by throwing, so it ends up in
        // the same handler as a damaged one.
        _values = nlohmann::json::parse(std::ifstream(_file)).get<decltype(_values)>();
    }
    catch (const std::exception&)
    {
        _values.clear();
    }
}

std::string KeyValueStore::GetString(const std::string& key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? "" : found->second;
}

bool KeyValueStore::Save() const
{
    if (_file.empty())
        return true;

    const std::filesystem::path draft = _file.string() + ".new";
    // With `replace`, bytes that aren't valid UTF-8 become replacement characters; by default
    // `dump` would throw on them.
    const std::string text = nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (WriteThrough(draft, text + "\n") && std::rename(draft.c_str(), _file.c_str()) == 0)
        return true;

    Warn("can't save " + _file.string() + ": " + std::generic_category().message(errno));
    unlink(draft.c_str());
    return false;
}

} // namespace landlux
