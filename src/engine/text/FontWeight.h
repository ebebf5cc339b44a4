/*
 * Names the weights, whose values index `EnumNames` and the font files in `Fonts.cpp`.
 */
#pragma once

#include <array>

namespace landlux
{

enum class FontWeight
{
    Bold,
    Medium
};

constexpr auto EnumNames(FontWeight)
{
    return std::array{"bold", "medium"};
}

} // namespace landlux
