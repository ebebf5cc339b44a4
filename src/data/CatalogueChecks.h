#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Fields.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

namespace landlux
{

std::string Quoted(std::string_view text);

/// An enumeration's member as it is written in a catalogue.
template <typename Enum>
requires std::is_enum_v<Enum> std::string Quoted(Enum value)
{
    return Quoted(EnumNames(value).at(static_cast<std::size_t>(value)));
}

/// Fails when two records give the same `key`.
template <typename Records, typename Key>
void RejectRepeats(const Fields& fields, const Records& records, Key key)
{
    std::set<std::string> seen;
    for (const auto& record : records)
    {
        const std::string name = Quoted(std::invoke(key, record));
        if (!seen.insert(name).second)
            fields.Fail(name + " is listed twice");
    }
}

/// Fails unless there is an asset at `address`.
void RequireAsset(const Fields& fields, const std::string& address);

/// Fails unless there is a template at `address`, with these children under its root.
void RequireTemplate(const Fields& fields, const std::string& address,
                     std::initializer_list<const char*> children = {});

/// Fails for a deck that is too short to deal from, or that has a card twice.
template <typename Cards>
void CheckDeck(const Fields& fields, const Cards& cards)
{
    constexpr std::size_t CARDS_DEALT = 4;
    if (cards.size() < CARDS_DEALT)
        fields.Fail("a deck needs at least four cards");
    RejectRepeats(fields, cards, &Cards::value_type::ID);
}

/// The catalogue of the class `className`, for another that refers to its records. The loader keeps it for the run.
template <typename Catalogue>
const Catalogue& OtherCatalogue(const Fields& fields, const std::string& className)
{
    const std::string address = AssetLoader::ADDRESS_PREFIX + ("Data/" + className + ".json");
    RequireAsset(fields, address);
    const auto catalogue = AssetAs<Catalogue>(AssetLoader::Get().LoadNow(address));
    if (!catalogue)
        fields.Fail(address + " is no " + className);
    return *catalogue;
}

} // namespace landlux
