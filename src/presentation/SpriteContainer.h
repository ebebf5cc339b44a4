#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace landlux
{

/// The "on" and "off" pictures between which a screen swaps a widget.
class SpriteContainer : public Component
{
public:
    const SpritePtr& SpriteFor(bool enabled) const { return enabled ? EnableSprite : DisableSprite; }

    void Read(Fields& fields) override;

    SpritePtr EnableSprite;
    SpritePtr DisableSprite;
};

} // namespace landlux
