/*
 * Turns a UTF-8 string into a flat list of symbols in one pass from left to right. At a '<', what
 * stands before the next '>' is tried as a tag; if it is refused, the '<' goes in as an ordinary
 * character and reading goes on right behind it. Colours and sizes have a stack each, and the tops
 * of both are copied into every symbol as it is added, so the two kinds of tag may overlap without
 * nesting properly.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

namespace landlux
{

namespace
{

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr int LARGEST_SIZE = 1000;

// Leaves the text alone when the prefix doesn't match, so that the callers can try one prefix
// after another.
bool Skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<int> WholeNumber(std::string_view text)
{
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The check of `end` refuses "12px", and an empty text is an error. A minus sign passes, so
    // the callers have to deal with negative numbers.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

/// From what follows `sprite="`.
std::optional<InlineSprite> ReadSprite(std::string_view rest)
{
    // Without a closing quote this takes the whole rest, and the `Skip` below then fails on an
    // empty text.
    const std::string_view set = rest.substr(0, rest.find('"'));
    rest.remove_prefix(set.size());
    const std::optional<int> index = Skip(rest, "\" index=") ? WholeNumber(rest) : std::nullopt;
    if (!index)
        return std::nullopt;
    return InlineSprite{std::string(set), *index};
}

template <typename T>
bool Open(std::vector<T>& nesting, std::optional<T> value)
{
    if (value)
        nesting.push_back(*value);
    return value.has_value();
}

template <typename T>
bool Close(std::vector<T>& nesting)
{
    if (!nesting.empty())
        nesting.pop_back();
    // True even with nothing to close, so that a stray closing tag vanishes instead of showing up
    // as text.
    return true;
}

class Parser
{
public:
    std::vector<Symbol> Parse(std::string_view text)
    {
        while (!text.empty())
        {
            const std::size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1)))
                text.remove_prefix(tagEnd + 1);
            else
                Add({.code = TakeCharacter(text)});
        }
        return std::move(_symbols);
    }

private:
    bool ApplyTag(std::string_view tag)
    {
        if (tag == "/color")
            return Close(_colors);
        if (tag == "/size")
            return Close(_sizes);
        if (Skip(tag, "size="))
        {
            const int size = WholeNumber(tag).value_or(0);
            return size > 0 && size <= LARGEST_SIZE && Open(_sizes, std::optional(static_cast<float>(size)));
        }
        if (Skip(tag, "sprite=\""))
        {
            const std::optional<InlineSprite> sprite = ReadSprite(tag);
            if (sprite)
                Add({.sprite = sprite});
            return sprite.has_value();
        }
        return Open(_colors, Color::FromHex(tag));
    }

    void Add(Symbol symbol)
    {
        if (!_colors.empty())
            symbol.color = _colors.back();
        if (!_sizes.empty())
            symbol.size = _sizes.back();
        _symbols.push_back(std::move(symbol));
    }

    std::vector<Symbol> _symbols;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

} // namespace

char32_t TakeCharacter(std::string_view& text)
{
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return REPLACEMENT_CHARACTER;

    // The shift leaves the payload bits of the lead byte: for a length of 3 the mask is 0x0F,
    // which makes 0x02 of 0xE2.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i)
    {
        // The byte that doesn't belong stays in the text and starts the next character, so a
        // sequence cut short can't swallow a tag behind it.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return REPLACEMENT_CHARACTER;
        code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<Symbol> ParseRichText(std::string_view text)
{
    return Parser().Parse(text);
}

} // namespace landlux
