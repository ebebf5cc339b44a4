/*
 * Takes a command line apart: whatever a command asks for is erased from the list, so the rest is
 * what it did not understand. `Finish` must come last, as it refuses that rest.
 */
#include "playtest/Arguments.h"

#include <algorithm>
#include <charconv>

namespace landlux
{

std::string Arguments::Word(const std::string& meaning)
{
    if (_words.empty() || _words.front().starts_with("--"))
        throw UsageError(meaning + " is missing");
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

bool Arguments::Flag(const std::string& name)
{
    return std::erase(_words, name) > 0;
}

std::optional<std::string> Arguments::Text(const std::string& name)
{
    const auto option = std::ranges::find(_words, name);
    if (option == _words.end())
        return std::nullopt;
    if (option + 1 == _words.end())
        throw UsageError(name + " needs a value");
    // The next word is the value even if it starts with dashes. A second copy of the option stays
    // behind, for `Finish` to refuse.
    std::string value = std::move(option[1]);
    _words.erase(option, option + 2);
    return value;
}

int Arguments::Number(const std::string& name, int fallback, int least, int most)
{
    const std::optional<std::string> text = Text(name);
    if (!text)
        return fallback;
    int number = 0;
    const char* last = text->data() + text->size();
    const auto [end, error] = std::from_chars(text->data(), last, number);
    // The check of `end` refuses "12x", where reading stops after 12; a number too big for an int
    // sets `error`.
    if (error != std::errc() || end != last || number < least || number > most)
        throw UsageError(name + " takes a number from " + std::to_string(least) + " to " + std::to_string(most));
    return number;
}

void Arguments::Finish() const
{
    if (!_words.empty())
        throw UsageError("what is \"" + _words.front() + "\"?");
}

} // namespace landlux
