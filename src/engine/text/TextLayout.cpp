#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"

#include <algorithm>

namespace landlux
{

namespace
{

// As shares of the font size. The ascent is the one that centres capitals and digits in their line.
constexpr float LINE_HEIGHT = 1.25F;
constexpr float ASCENT = 0.97F;
constexpr float SPRITE_ADVANCE = 1.15F;
constexpr float GAP_BEFORE_BRACKET = 0.25F;

bool IsSpace(const TextLayout::Item& item)
{
    return item.symbol.code == ' ';
}

/// The font gives these next to no room, so they would cling to a word that they follow directly.
bool IsOpeningBracket(const Symbol& symbol)
{
    return symbol.code == '(' || symbol.code == '[';
}

/// At least one, so that breaking always gets on. Spaces may hang over the end.
std::size_t CountThatFits(std::span<const TextLayout::Item> items, float width)
{
    float taken = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        taken += items[i].advance;
        if (i > 0 && !IsSpace(items[i]) && taken > width + TextLayout::TOLERANCE)
            return i;
    }
    return items.size();
}

/// The index after the last space or the last hyphen within a word; 0 when there is neither.
std::size_t LastBreak(std::span<const TextLayout::Item> items)
{
    for (std::size_t i = items.size(); i > 1; --i)
    {
        if (IsSpace(items[i - 1]) || (items[i - 1].symbol.code == '-' && items[i - 2].symbol.code >= 'A'))
            return i;
    }
    return 0;
}

} // namespace

TextLayout::TextLayout(std::span<const Symbol> symbols, const TextStyle& style, float width, float scale)
{
    std::vector<Item> paragraph;
    for (const Symbol& symbol : symbols)
    {
        if (symbol.code == '\n')
        {
            AddParagraph(paragraph, width, style.size * scale, style.lineSpacing);
            paragraph.clear();
            continue;
        }
        const float size = symbol.size.value_or(style.size) * scale;
        if (IsOpeningBracket(symbol) && !paragraph.empty() && !IsSpace(paragraph.back()))
            paragraph.back().advance += GAP_BEFORE_BRACKET * size;
        const float advance = symbol.sprite ? SPRITE_ADVANCE : Fonts::Get().Advance(symbol.code, style.weight);
        paragraph.push_back({.symbol = symbol, .size = size, .advance = advance * size});
    }
    if (!symbols.empty())
        AddParagraph(paragraph, width, style.size * scale, style.lineSpacing);
}

void TextLayout::AddParagraph(std::span<const Item> items, float width, float emptySize, float spacing)
{
    for (std::size_t count = CountThatFits(items, width); count < items.size(); count = CountThatFits(items, width))
    {
        if (const std::size_t wordStart = LastBreak(items.first(count)))
            count = wordStart;
        else
            _splitsAWord = true;
        AddLine(items.first(count), emptySize, spacing);
        items = items.subspan(count);
    }
    AddLine(items, emptySize, spacing);
}

void TextLayout::AddLine(std::span<const Item> items, float emptySize, float spacing)
{
    while (!items.empty() && IsSpace(items.back()))
        items = items.first(items.size() - 1);

    Line& line = _lines.emplace_back();
    line.items.assign(items.begin(), items.end());
    float tallest = items.empty() ? emptySize : 0;
    for (Item& item : line.items)
    {
        item.x = line.width;
        line.width += item.advance;
        tallest = std::max(tallest, item.size);
    }

    line.baseline = _nextTop + tallest * ASCENT;
    _size = {std::max(_size.x, line.width), _nextTop + tallest * LINE_HEIGHT};
    _nextTop += tallest * LINE_HEIGHT * spacing;
}

} // namespace landlux
