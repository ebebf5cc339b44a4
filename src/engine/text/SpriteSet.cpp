/*
 * Finds the picture for a sprite in a text by loading the asset that its set names and indexing
 * into its list.
 */
#include "engine/text/SpriteSet.h"

#include "engine/assets/AssetLoader.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

#include <utility>

namespace landlux
{

SpritePtr SpriteSet::Find(const InlineSprite& sprite)
{
    AssetLoader& loader = AssetLoader::Get();
    const std::string address = std::string(AssetLoader::ADDRESS_PREFIX) + "UI/" + sprite.set + ".json";
    const auto set = loader.Contains(address) ? AssetAs<SpriteSet>(loader.LoadNow(address)) : nullptr;
    // A text may ask for index -1, which `cmp_less` alone would let through, as it is less than
    // any size.
    if (set && sprite.index >= 0 && std::cmp_less(sprite.index, set->_sprites.size()))
        return set->_sprites[static_cast<std::size_t>(sprite.index)];

    WarnOnce(address + ": there is no sprite " + std::to_string(sprite.index));
    return nullptr;
}

void SpriteSet::Read(Fields& fields)
{
    fields.Require("sprites", _sprites);
}

} // namespace landlux
