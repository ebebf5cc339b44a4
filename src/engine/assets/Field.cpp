/*
 * Turns one JSON value into a typed C++ value, or throws a `FatalError` that starts with the
 * value's place. Each conversion checks the JSON type first and assigns its result only
 * afterwards, so a failed `Get` leaves the target untouched. `Text` is the shared first step for
 * colours, names, addresses and object paths. A `Field` holds a pointer into the JSON document,
 * which must therefore outlive it.
 */
#include "engine/assets/Field.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/FatalError.h"
#include "engine/scene/SceneObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace landlux
{

namespace
{

// Only integers pass, so 3.0 is refused just as "3" is. The range is compared as `double`, which
// holds the limits of both `int` and `std::uint32_t` exactly; -1 read as `std::uint32_t` is thus
// caught here instead of wrapping round to 4294967295.
template <typename Whole>
Whole WholeNumber(const Json& json, const Field& field)
{
    using Limits = std::numeric_limits<Whole>;
    if (!json.is_number_integer())
        field.Fail("expected a whole number");
    if (json.get<double>() < Limits::min() || json.get<double>() > Limits::max())
        field.Fail("the number is out of range");
    return json.get<Whole>();
}

} // namespace

Field::Field(const Json& json, std::string where, SceneObject* object)
    : _json(&json), _where(std::move(where)), _object(object)
{
}

void Field::Get(bool& value) const
{
    if (!_json->is_boolean())
        Fail("expected true or false");
    value = _json->get<bool>();
}

void Field::Get(int& value) const
{
    value = WholeNumber<int>(*_json, *this);
}

void Field::Get(std::uint32_t& value) const
{
    value = WholeNumber<std::uint32_t>(*_json, *this);
}

void Field::Get(float& value) const
{
    if (!_json->is_number())
        Fail("expected a number");
    value = _json->get<float>();
}

void Field::Get(std::string& value) const
{
    if (!_json->is_string())
        Fail("expected a text");
    value = _json->get<std::string>();
}

void Field::Get(Vec2& value) const
{
    value = Vec2(Numbers(2, 2));
}

void Field::Get(Vec3& value) const
{
    value = Vec3(Numbers(2, 3));
}

void Field::Get(Vec4& value) const
{
    value = Numbers(4, 4);
}

// A lone number fills all four parts, so 2 read as a `Vec3` gives (2, 2, 2). A list shorter than
// `most` leaves the rest at 0, so [3, 4] gives (3, 4, 0).
Vec4 Field::Numbers(int least, int most) const
{
    if (_json->is_number())
        return Vec4(_json->get<float>());

    const int count = static_cast<int>(_json->size());
    if (!_json->is_array() || count < least || count > most ||
        !std::all_of(_json->begin(), _json->end(), std::mem_fn(&Json::is_number)))
        Fail("expected a list of " + std::to_string(most) + " numbers");
    Vec4 numbers(0);
    for (int i = 0; i < count; ++i)
        numbers[i] = (*_json)[static_cast<std::size_t>(i)].get<float>();
    return numbers;
}

void Field::Get(Color& value) const
{
    const std::string text = Text();
    const std::optional<Color> color = Color::FromHex(text);
    if (!color)
        Fail("\"" + text + "\" is no colour: write #RRGGBB or #RRGGBBAA");
    value = *color;
}

// The index becomes the enumerator's value in `Fields::Convert`, so the names must stand in the
// order of the enumerators, counted from 0.
std::size_t Field::IndexAmong(std::span<const char* const> names) const
{
    const std::string name = Text();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        return static_cast<std::size_t>(found - names.begin());

    std::string choices;
    for (const char* choice : names)
        choices += (choices.empty() ? "" : ", ") + std::string(choice);
    Fail("\"" + name + "\" is none of " + choices);
}

std::vector<Field> Field::Elements() const
{
    if (!_json->is_array())
        Fail("expected a list");
    std::vector<Field> elements;
    elements.reserve(_json->size());
    // The size is read before the element is added, so the first place ends in "[0]".
    for (const Json& element : *_json)
        elements.emplace_back(element, _where + "[" + std::to_string(elements.size()) + "]", _object);
    return elements;
}

AssetPtr Field::LoadAsset() const
{
    const std::string address = AssetLoader::ADDRESS_PREFIX + Text();
    try
    {
        return AssetLoader::Get().LoadNow(address);
    }
    catch (const FatalError& error)
    {
        // Failing again puts the place of the reference in front of the asset's own complaint, so
        // the message shows both who asked and what went wrong.
        Fail(error.what());
    }
}

SceneObject& Field::FindObject() const
{
    const std::string path = Text();
    // Outside templates there is no object to start from, and every path fails like one that leads
    // nowhere.
    SceneObject* found = _object ? _object->Find(path) : nullptr;
    if (!found)
        Fail("there is no object at \"" + path + "\"");
    return *found;
}

std::string Field::Text() const
{
    std::string text;
    Get(text);
    return text;
}

void Field::Fail(std::string_view reason) const
{
    throw FatalError(_where + ": " + std::string(reason));
}

} // namespace landlux
