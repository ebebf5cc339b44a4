#pragma once

#include "engine/assets/DataAsset.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace landlux
{

enum class AudioTargetType
{
    S_Env_1,
    C_Btn_Click,
    C_Add_Coins,
    C_Dice_Click,
    C_Roll_Dice,
    UI_Open_Close,
    P_Jump,
    S_Env_2
};

constexpr auto EnumNames(AudioTargetType)
{
    return std::array{"S_Env_1",     "C_Btn_Click",   "C_Add_Coins", "C_Dice_Click",
                      "C_Roll_Dice", "UI_Open_Close", "P_Jump",      "S_Env_2"};
}

struct MusicInventorySlot
{
    void Read(Fields& fields);

    std::string ClipName;
    std::string WebGLPath;
    AudioTargetType MAudioTarget = AudioTargetType::S_Env_1;

    /// Seconds into the clip at which a sound starts.
    float runtime = 0;
    float runEndTime = 0;
};

/// It has a record for every cue that the game plays.
class MusicInventory : public DataAsset
{
public:
    void Read(Fields& fields) override;
    void InitDicContainer();
    void Clear() { DicContainer.clear(); }

    /// Null when the index has none.
    const MusicInventorySlot* GetMusicInventorySlot(AudioTargetType key) const;

    /// The music tracks, and the sounds.
    std::vector<MusicInventorySlot> EnvContainer;
    std::vector<MusicInventorySlot> ClickContainer;
    std::map<AudioTargetType, const MusicInventorySlot*> DicContainer;
};

} // namespace landlux
