/*
 * Turns a pattern and its arguments into text by copying the literal stretches and replacing each
 * brace place. `Formatted` walks the pattern and hands a place to `Filled`, which splits off
 * format and width, has `Written` render the argument and `Aligned` pad it. Number formats are
 * first parsed into a `NumberStyle`, which `Styled` then applies. An empty result at any stage
 * travels up to `FormatText`, which warns and returns the raw pattern.
 */
#include "presentation/TextFormat.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace landlux
{

namespace
{

constexpr int MOST_DIGITS = 30;
constexpr int WIDEST = 1000;

/// Empty where the pattern is malformed.
using Result = std::optional<std::string>;

struct NumberStyle
{
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// The whole text must be a number from `least` to `most`, both included. Empty text, a leading
// plus or space, and trailing characters all give nothing.
std::optional<int> ParseInt(std::string_view text, int least, int most)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < least || value > most)
        return std::nullopt;
    return value;
}

/// Takes what follows the first `separator` off the end of `text`.
std::optional<std::string_view> CutOff(std::string_view& text, char separator)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// Only the count of zeros matters, not their place: "0.##" gives one whole digit and zero to two
// decimals.
std::optional<NumberStyle> ParsePicture(std::string_view whole)
{
    const std::string_view decimals = CutOff(whole, '.').value_or("");
    if (whole.find_first_not_of("0#,") != std::string_view::npos ||
        decimals.find_first_not_of("0#") != std::string_view::npos || decimals.size() > MOST_DIGITS)
        return std::nullopt;

    return NumberStyle{.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                       .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                       .mostDecimals = static_cast<int>(decimals.size()),
                       .grouped = whole.find(',') != std::string_view::npos};
}

// `format` must not be empty, since its first character is read unchecked.
std::optional<NumberStyle> ParseStyle(std::string_view format)
{
    const int letter = std::toupper(static_cast<unsigned char>(format.front()));
    if (letter != 'N' && letter != 'F' && letter != 'P' && letter != 'D')
        return ParsePicture(format);

    const std::optional<int> count =
        format.size() == 1 ? (letter == 'D' ? 1 : 2) : ParseInt(format.substr(1), 0, MOST_DIGITS);
    if (!count)
        return std::nullopt;
    if (letter == 'D')
        return NumberStyle{.leastWholeDigits = std::max(1, *count)};
    return NumberStyle{
        .leastDecimals = *count, .mostDecimals = *count, .grouped = letter == 'N', .percent = letter == 'P'};
}

/// Puts commas into the digits that `text` begins with, after a minus sign if there is one.
std::string GroupThousands(std::string text)
{
    constexpr std::size_t GROUP = 3;
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    // Going from the right keeps the positions still to come valid: "1234567" gets a comma at 4,
    // then at 1, and stops there.
    while (end > first + GROUP)
        text.insert(end -= GROUP, 1, ',');
    return text;
}

/// The shortest text that reads back as the same number, without an exponent.
template <typename Number>
std::string Plain(Number value)
{
    // Room for the longest case: a float near 3.4e38, scaled by 30 decimals and a percentage, has
    // 71 digits.
    std::array<char, 128> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
    return {buffer.data(), written.ptr};
}

void PadWithZeros(std::string& digits, int least)
{
    digits.insert(0, static_cast<std::size_t>(std::max(0, least - static_cast<int>(digits.size()))), '0');
}

// Works on a whole number of units and puts the point in last. For 0.256 in "P1" the units are
// 256, which become "25.6%"; for 2.5 in "0.##" they are 250, which lose one zero and become "2.5".
std::string Styled(double value, const NumberStyle& style)
{
    if (!std::isfinite(value))
        return Plain(value);

    // In units of the last decimal; halves go away from zero.
    const double units = std::round(std::abs(value) * std::pow(10.0, style.mostDecimals + (style.percent ? 2 : 0)));
    // Zero starts without digits, so the padding alone decides: "0.00" shows "0.00", while "#"
    // shows nothing.
    std::string text = units == 0 ? "" : Plain(units);
    PadWithZeros(text, style.leastWholeDigits + style.mostDecimals);

    int decimals = style.mostDecimals;
    for (; decimals > style.leastDecimals && text.ends_with('0'); --decimals)
        text.pop_back();
    if (decimals > 0)
        text.insert(text.end() - decimals, '.');
    // A value that rounds to zero gets no minus sign.
    if (value < 0 && units != 0)
        text.insert(text.begin(), '-');
    if (style.percent)
        text += '%';
    return style.grouped ? GroupThousands(text) : text;
}

std::string SpacedList(std::string text)
{
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + 1))
        text.insert(comma + 1, 1, ' ');
    return text;
}

Result Written(const TextArg& arg, std::string_view format)
{
    if (const auto* text = std::get_if<std::string>(&arg))
    {
        if (format == "L")
            return SpacedList(*text);
        return format.starts_with('N') ? GroupThousands(*text) : *text;
    }

    const int* whole = std::get_if<int>(&arg);
    // A float is printed as a float here; widened to double, 0.1 would come out as
    // 0.10000000149011612.
    if (format.empty() || format == "L")
        return whole ? std::to_string(*whole) : Plain(std::get<float>(arg));

    const std::optional<NumberStyle> style = ParseStyle(format);
    if (!style)
        return std::nullopt;
    return Styled(whole ? static_cast<double>(*whole) : std::get<float>(arg), *style);
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes. Text wider than `width` is
// kept whole.
std::string Aligned(const std::string& text, int width)
{
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
    const int missing = std::abs(width) - static_cast<int>(std::ranges::count_if(text, startsCharacter));
    const std::string blanks(static_cast<std::size_t>(std::max(0, missing)), ' ');
    return width > 0 ? blanks + text : text + blanks;
}

/// `place` is what stands between the braces.
Result Filled(std::string_view place, const TextArgs& args)
{
    // The format has to come off first, because a picture may hold a comma of its own:
    // "0,-8:#,0.0" splits into "#,0.0", then "-8", then "0".
    const std::string_view format = CutOff(place, ':').value_or("");
    const std::optional<int> width = ParseInt(CutOff(place, ',').value_or("0"), -WIDEST, WIDEST);
    // Without arguments the upper limit is -1, so every index fails.
    const std::optional<int> index = ParseInt(place, 0, static_cast<int>(args.size()) - 1);
    if (!width || !index)
        return std::nullopt;

    const Result text = Written(args[static_cast<std::size_t>(*index)], format);
    return text ? Result(Aligned(*text, *width)) : std::nullopt;
}

Result Formatted(std::string_view rest, const TextArgs& args)
{
    std::string text;
    while (true)
    {
        const std::size_t brace = rest.find_first_of("{}");
        text += rest.substr(0, brace);
        if (brace == std::string_view::npos)
            return text;
        rest.remove_prefix(brace);

        if (rest.starts_with("{{") || rest.starts_with("}}"))
        {
            text += rest.front();
            rest.remove_prefix(2);
            continue;
        }

        const std::size_t close = rest.find('}');
        // A closing brace at the front is a single one that no place has opened.
        if (close == 0 || close == std::string_view::npos)
            return std::nullopt;
        const Result filled = Filled(rest.substr(1, close - 1), args);
        if (!filled)
            return std::nullopt;
        text += *filled;
        rest.remove_prefix(close + 1);
    }
}

} // namespace

std::string FormatText(std::string_view pattern, const TextArgs& args)
{
    if (Result text = Formatted(pattern, args))
        return std::move(*text);

    std::string unformatted(pattern);
    WarnOnce("the text \"" + unformatted + "\" is malformed, or names an argument that it is not given");
    return unformatted;
}

} // namespace landlux
