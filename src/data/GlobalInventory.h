#pragma once

#include "data/MusicInventory.h"
#include "engine/assets/DataAsset.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landlux
{

enum class ValueType
{
    STRING,
    INT,
    FLOAT,
    DOUBLE,
    SHORT,
    BYTE,
    BOOL,
    LONG,
    CHAR
};

constexpr auto EnumNames(ValueType)
{
    return std::array{"STRING", "INT", "FLOAT", "DOUBLE", "SHORT", "BYTE", "BOOL", "LONG", "CHAR"};
}

struct GlobalInventorySlot
{
    void Read(Fields& fields);

    std::string Key;
    std::string Value;
    ValueType MValueType = ValueType::STRING;
    std::string Describe;
};

/// What the settings screen edits. It is never saved.
struct SettingInventorySlot
{
    void Read(Fields& fields);

    AudioTargetType EnvMusicTarget = AudioTargetType::S_Env_1;

    /// 0 to 1.
    float EnvVolume = 0.6F;
    float OtherVolume = 0.6F;
    bool ButtonAndUISwitch = true;
};

/// Settings by key. Only entries of the types `STRING`, `INT` and `FLOAT` can be looked up.
class GlobalInventory : public DataAsset
{
public:
    /// The seconds of a game day: always there, and positive.
    static constexpr const char* DAY_LENGTH_KEY = "Timer_Hour";

    void Read(Fields& fields) override;
    void InitDicContainer();
    void Clear();

    /// An absent key gives 0, false or nothing.
    int GetSlotIntValue(std::string_view key) const;
    float GetSlotFloatValue(std::string_view key) const;
    bool GetSlotBoolValue(std::string_view key) const;
    const GlobalInventorySlot* GetSlot(std::string_view key) const;
    std::optional<std::string> GetSlotStringValue(std::string_view key) const;

    std::vector<GlobalInventorySlot> Container;
    std::map<std::string, const GlobalInventorySlot*, std::less<>> DicContainer;
    std::map<std::string, int, std::less<>> IntContainer;
    std::map<std::string, float, std::less<>> FloatContainer;
    std::map<std::string, bool, std::less<>> BoolContainer;
    SettingInventorySlot SettingSlot;
};

} // namespace landlux
