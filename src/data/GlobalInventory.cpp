/*
 * Loads the keyed settings and turns their text values into maps that can be searched by key. Read
 * checks the entries, builds the maps and then uses them to check the day length, so a loaded
 * catalogue is ready for lookups. The string map holds pointers into Container, so Container must
 * not grow, shrink or be reordered while that map is in use.
 */
#include "data/GlobalInventory.h"

#include "data/CatalogueChecks.h"

#include <algorithm>
#include <charconv>

namespace landlux
{

namespace
{

/// Blanks round the number and a plus sign are allowed.
template <typename Number>
std::optional<Number> Parse(std::string_view text)
{
    // For text of blanks only, find_first_not_of gives npos. The min turns that into the full
    // length, and in the next line npos + 1 wraps to 0, so the text ends up empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(' ') + 1));
    if (text.starts_with('+'))
        text.remove_prefix(1);

    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text must be used up: " +12 " gives 12, while "12a", an empty text, or "1.5" read
    // as an int gives nothing.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

// A value-initialised mapped_type is 0, false or a null pointer, so one function serves all the
// maps.
template <typename Index>
typename Index::mapped_type ValueOrZero(const Index& index, std::string_view key)
{
    const auto found = index.find(key);
    return found == index.end() ? typename Index::mapped_type{} : found->second;
}

} // namespace

void GlobalInventorySlot::Read(Fields& fields)
{
    fields.Require("Key", Key);
    fields.Require("Value", Value);
    fields.Read("MValueType", MValueType);
    fields.Read("Describe", Describe);

    // Bad numbers are reported here because InitDicContainer would quietly turn them into 0.
    if (MValueType == ValueType::INT && !Parse<int>(Value))
        fields.Fail(Quoted(Key) + " is " + Quoted(Value) + ", which is no whole number");
    if (MValueType == ValueType::FLOAT && !Parse<float>(Value))
        fields.Fail(Quoted(Key) + " is " + Quoted(Value) + ", which is no number");
}

void SettingInventorySlot::Read(Fields& fields)
{
    fields.Read("EnvMusicTarget", EnvMusicTarget);
    fields.Read("EnvVolume", EnvVolume);
    fields.Read("OtherVolume", OtherVolume);
    fields.Read("ButtonAndUISwitch", ButtonAndUISwitch);
}

void GlobalInventory::Read(Fields& fields)
{
    fields.Require("Container", Container);
    fields.Read("SettingSlot", SettingSlot);

    // Each type has an index of its own, so a key may be used once in each.
    for (const ValueType type : {ValueType::STRING, ValueType::INT, ValueType::FLOAT})
    {
        // The filter works on a copy, since Container must keep the entries of every type.
        std::vector<GlobalInventorySlot> entries = Container;
        std::erase_if(entries, [type](const GlobalInventorySlot& entry) { return entry.MValueType != type; });
        RejectRepeats(fields, entries, &GlobalInventorySlot::Key);
    }

    InitDicContainer();
    // The lookup gives 0 for a key that is missing or has another type, so this one test covers
    // those cases too.
    if (GetSlotIntValue(DAY_LENGTH_KEY) <= 0)
        fields.Fail(Quoted(DAY_LENGTH_KEY) + " must be an INT entry above 0");
}

// Running this again overwrites entries instead of doubling them, but keys that have left
// Container stay until Clear is called.
void GlobalInventory::InitDicContainer()
{
    for (const GlobalInventorySlot& entry : Container)
    {
        if (entry.MValueType == ValueType::STRING)
            DicContainer[entry.Key] = &entry;
        else if (entry.MValueType == ValueType::INT)
            IntContainer[entry.Key] = Parse<int>(entry.Value).value_or(0);
        else if (entry.MValueType == ValueType::FLOAT)
            FloatContainer[entry.Key] = Parse<float>(entry.Value).value_or(0);
    }
}

void GlobalInventory::Clear()
{
    DicContainer.clear();
    IntContainer.clear();
    FloatContainer.clear();
    BoolContainer.clear();
}

int GlobalInventory::GetSlotIntValue(std::string_view key) const
{
    return ValueOrZero(IntContainer, key);
}

float GlobalInventory::GetSlotFloatValue(std::string_view key) const
{
    return ValueOrZero(FloatContainer, key);
}

bool GlobalInventory::GetSlotBoolValue(std::string_view key) const
{
    return ValueOrZero(BoolContainer, key);
}

const GlobalInventorySlot* GlobalInventory::GetSlot(std::string_view key) const
{
    return ValueOrZero(DicContainer, key);
}

// GetSlot searches the STRING entries alone, so the key of an INT or FLOAT entry gives nothing
// here.
std::optional<std::string> GlobalInventory::GetSlotStringValue(std::string_view key) const
{
    const GlobalInventorySlot* entry = GetSlot(key);
    return entry ? std::optional(entry->Value) : std::nullopt;
}

} // namespace landlux
