#pragma once

#include "data/BuffSlot.h"

#include <array>
#include <string>

namespace landlux
{

enum class ItemType
{
    fate,
    chance,
    shop
};

/// What cards and shop items have in common.
struct ItemObject
{
    void Read(Fields& fields);

    std::string Name;
    std::string ID;
    ItemType MType;
    std::string Describe;

    /// Never null in a catalogue.
    const BuffSlot* MBuffSlot = nullptr;

protected:
    explicit ItemObject(ItemType type) : MType(type) {}
};

} // namespace landlux
