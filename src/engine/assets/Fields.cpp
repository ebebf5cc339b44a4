/*
 * Hands out the values of one JSON object by key and remembers each key that was found and asked
 * for. `RejectUnknown` compares that list with the object, so it must run after the last read.
 */
#include "engine/assets/Fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace landlux
{

Fields::Fields(Field field) : _field(std::move(field))
{
    if (!_field._json->is_object())
        Fail("expected an object");
}

std::optional<Field> Fields::Take(std::string_view key)
{
    const auto found = _field._json->find(key);
    if (found == _field._json->end())
        return std::nullopt;
    _taken.emplace_back(key);
    // The key joins the place, as in "file > key", and the scene object is passed on so that
    // nested values can still resolve paths.
    return Field(*found, _field._where + " > " + found.key(), _field._object);
}

void Fields::RejectUnknown() const
{
    for (auto entry = _field._json->begin(); entry != _field._json->end(); ++entry)
    {
        if (std::ranges::find(_taken, entry.key()) == _taken.end())
            Fail("unknown field \"" + entry.key() + "\"");
    }
}

} // namespace landlux
