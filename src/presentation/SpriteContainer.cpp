/*
 * Loads the two pictures that `SpriteFor` chooses between.
 */
#include "presentation/SpriteContainer.h"

#include "engine/assets/Fields.h"

namespace landlux
{

void SpriteContainer::Read(Fields& fields)
{
    fields.Read("EnableSprite", EnableSprite);
    fields.Read("DisableSprite", DisableSprite);
}

} // namespace landlux
