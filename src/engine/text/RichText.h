#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landlux
{

struct InlineSprite
{
    /// The name of a `SpriteSet`.
    std::string set;
    int index = 0;
};

/// A character or a sprite, with what the tags round it ask for.
struct Symbol
{
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
    std::optional<InlineSprite> sprite;
};

/// Takes the UTF-8 character that starts the text off it; a damaged one, as far as it goes, is the replacement
/// character.
char32_t TakeCharacter(std::string_view& text);

/// Reads UTF-8 with the tags that `Label` lists. Anything else between angle brackets is text, and a damaged byte
/// becomes the replacement character.
std::vector<Symbol> ParseRichText(std::string_view text);

} // namespace landlux
