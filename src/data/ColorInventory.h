/*
 * Declares a catalogue of named colours with an index whose pointers lead into Container, so
 * changing that list invalidates them.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"

#include <map>
#include <string>
#include <vector>

namespace landlux
{

struct ColorInventorySlot
{
    void Read(Fields& fields);

    std::string Name;

    /// `MColor` as "#RRGGBBAA".
    std::string HexStr;
    Color MColor;
    std::string Describe;
};

class ColorInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;
    void InitDicContainer();
    void Clear() { DicContainer.clear(); }

    std::vector<ColorInventorySlot> Container;
    // The transparent comparison allows lookups by string_view without building a string.
    std::map<std::string, const ColorInventorySlot*, std::less<>> DicContainer;
};

} // namespace landlux
