#pragma once

#include <array>

namespace landlux
{

enum class BuildingType
{
    /// No building.
    Default,
    Restaurant,
    Hotel,
    Store,
    BleachHotel,
    Street_Food,
    Flower_Base,
    Cotton_Base
};

constexpr auto EnumNames(BuildingType)
{
    return std::array{"Default",     "Restaurant",  "Hotel",       "Store",
                      "BleachHotel", "Street_Food", "Flower_Base", "Cotton_Base"};
}

/// Its value is the number of stars.
enum class BuildingLevelType
{
    /// No building.
    Default,
    One_Level,
    Two_Level,
    Three_Level,
    Four_Level,
    Five_Level
};

constexpr auto EnumNames(BuildingLevelType)
{
    return std::array{"Default", "One_Level", "Two_Level", "Three_Level", "Four_Level", "Five_Level"};
}

enum class SystemBuildingType
{
    Hospital = 1
};

/// These charge every piece that hops onto their plot, not only one that stops there.
constexpr bool ChargesOnEntering(BuildingType type)
{
    return type == BuildingType::Store || type == BuildingType::Street_Food;
}

/// These hand out their owner and pass buffs on the areas that suit them.
constexpr bool IsFlowerOrCottonBase(BuildingType type)
{
    return type == BuildingType::Flower_Base || type == BuildingType::Cotton_Base;
}

} // namespace landlux
