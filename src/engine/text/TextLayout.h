#pragma once

#include "engine/core/Math.h"
#include "engine/text/FontWeight.h"
#include "engine/text/RichText.h"

#include <limits>
#include <span>

namespace landlux
{

struct TextStyle
{
    FontWeight weight = FontWeight::Bold;
    float size = 32;
    float lineSpacing = 1;
};

/// Rich text broken into lines. It is measured from the font's outlines, so it is the same in every window.
class TextLayout
{
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    /// Units by which a line may be too long and still count as fitting.
    static constexpr float TOLERANCE = 1;

    struct Item
    {
        Symbol symbol;
        float size = 0;

        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };

    struct Line
    {
        std::vector<Item> items;
        float width = 0;

        /// Down from the top of the text.
        float baseline = 0;
    };

    /// Lines break at spaces, and inside a word that is wider than `width` by itself. `scale` applies to every size.
    TextLayout(std::span<const Symbol> symbols, const TextStyle& style, float width, float scale = 1);

    const std::vector<Line>& Lines() const { return _lines; }
    Vec2 Size() const { return _size; }
    bool SplitsAWord() const { return _splitsAWord; }

private:
    void AddParagraph(std::span<const Item> items, float width, float emptySize, float spacing);
    void AddLine(std::span<const Item> items, float emptySize, float spacing);

    std::vector<Line> _lines;
    Vec2 _size{0};
    float _nextTop = 0;
    bool _splitsAWord = false;
};

} // namespace landlux
