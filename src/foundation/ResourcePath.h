#pragma once

#include <string>
#include <string_view>

namespace landlux
{

/// An asset address with a place, "{0}", for the asset's name: `ResourcePath::City_Img_Path.With(area.ID)`.
struct AddressFormat
{
    std::string With(std::string_view name) const;
    std::string With(int number) const { return With(std::to_string(number)); }

    std::string_view pattern;
};

struct ResourcePath
{
    static constexpr AddressFormat Env_Audio_Path{"Assets/Res/Musics/Env/{0}.mp3"};
    static constexpr AddressFormat Sound_Audio_Path{"Assets/Res/Musics/Sounds/{0}.mp3"};
    static constexpr AddressFormat Building_Path{"Assets/Res/Models/Buildings/{0}.prefab"};
    static constexpr AddressFormat Character_Model_Path{"Assets/Res/Models/Charators/{0}.prefab"};
    static constexpr AddressFormat Character_Mat_Path{"Assets/Res/Materials/Charactors/{0}.mat"};
    static constexpr AddressFormat Building_Img_Path{"Assets/Res/Textures/UI/Buildings/{0}.png"};
    static constexpr AddressFormat City_Img_Path{"Assets/Res/Textures/UI/Cities/{0}.png"};
    static constexpr AddressFormat Move_Prefab_Path{"Assets/Res/Models/Scenes/Landlux/StepItems/{0}.prefab"};
    static constexpr AddressFormat Building_Prefab_Path{"Assets/Res/Models/Scenes/Landlux/Buildings/{0}.prefab"};
    static constexpr AddressFormat Default_Materail_Path{""};
    static constexpr AddressFormat UI_EFFECT_PATH{"Assets/Res/Prefabs/Effects/UI/{0}.prefab"};
    static constexpr AddressFormat WORLD_EFFECT_PATH{"Assets/Res/Prefabs/Effects/{0}.prefab"};
    static constexpr AddressFormat ITEM_IMG_PATH{"Assets/Res/Textures/UI/Items/{0}.png"};
    static constexpr AddressFormat ITEM_MODE_PATH{"Assets/Res/Prefabs/Items/{0}.prefab"};
};

} // namespace landlux
