#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/text/RichText.h"

namespace landlux
{

/// The square pictures that text may hold: the set "X" is assets/UI/X.json, with a list of "sprites".
class SpriteSet : public DataAsset
{
public:
    /// Null, with one warning, for an unknown set or index.
    static SpritePtr Find(const InlineSprite& sprite);

    void Read(Fields& fields) override;

private:
    std::vector<SpritePtr> _sprites;
};

} // namespace landlux
