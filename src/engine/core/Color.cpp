/*
 * Converts colours to and from hex text by way of one byte a channel, and mixes them channel by
 * channel.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace landlux
{

std::optional<Color> Color::FromHex(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* last = text.data() + text.size();
    // Parsing must reach the end of the text, which rejects a stray character such as the G in
    // "#12G456".
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last)
        return std::nullopt;
    // Appends full alpha, so FF8000 becomes FF8000FF and the shifts below fit both forms.
    if (!hasAlpha)
        bits = bits << 8U | 0xFFU;

    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const
{
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string text;
    for (const float channel : {r, g, b, a})
    {
        // Rounds to the nearest byte: 0.5 gives 127.5, hence 128, written "80".
        const auto byte = static_cast<std::size_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
        text += {DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return text;
}

Color Lerp(Color from, Color to, float t)
{
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace landlux
