#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace landlux
{

/// sRGB with straight alpha, each channel from 0 to 1. Opaque white unless told otherwise.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    /// "RRGGBBAA" in upper case, without the '#'.
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

} // namespace landlux
