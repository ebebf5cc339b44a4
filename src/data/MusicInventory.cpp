/*
 * Loads the sound records, checks that the needed cues are covered, and finds a record by its cue.
 * Read does not build the index: until InitDicContainer has run, every lookup gives null. The
 * index points into the two lists, so they must stay unchanged while it is in use.
 */
#include "data/MusicInventory.h"

#include "data/CatalogueChecks.h"

#include <algorithm>

namespace landlux
{

namespace
{

using enum AudioTargetType;

// C_Dice_Click is not in this list, so a catalogue without a record for it is accepted.
constexpr std::array PLAYED_CUES{S_Env_1, S_Env_2, C_Btn_Click, C_Add_Coins, C_Roll_Dice, UI_Open_Close, P_Jump};

} // namespace

void MusicInventorySlot::Read(Fields& fields)
{
    fields.Require("ClipName", ClipName);
    fields.Read("WebGLPath", WebGLPath);
    fields.Require("MAudioTarget", MAudioTarget);
    fields.Read("runtime", runtime);
    fields.Read("runEndTime", runEndTime);
}

void MusicInventory::Read(Fields& fields)
{
    fields.Require("EnvContainer", EnvContainer);
    fields.Require("ClickContainer", ClickContainer);

    // Both lists feed one index, so a cue may occur only once across the two together; checking
    // each list alone would miss a clash between them.
    std::vector<MusicInventorySlot> clips = EnvContainer;
    clips.insert(clips.end(), ClickContainer.begin(), ClickContainer.end());
    RejectRepeats(fields, clips, &MusicInventorySlot::MAudioTarget);
    for (const AudioTargetType cue : PLAYED_CUES)
    {
        if (std::ranges::count(clips, cue, &MusicInventorySlot::MAudioTarget) == 0)
            fields.Fail("the cue " + Quoted(cue) + " has no record");
    }
}

void MusicInventory::InitDicContainer()
{
    for (const auto* clips : {&EnvContainer, &ClickContainer})
    {
        for (const MusicInventorySlot& clip : *clips)
            DicContainer[clip.MAudioTarget] = &clip;
    }
}

const MusicInventorySlot* MusicInventory::GetMusicInventorySlot(AudioTargetType key) const
{
    const auto found = DicContainer.find(key);
    return found == DicContainer.end() ? nullptr : found->second;
}

} // namespace landlux
