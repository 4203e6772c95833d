/*
 * Registers the image, its two sprites and both toggle methods under their names, so that they can
 * be reached through the type description.
 */
#include "games/herosar/widgets/ToggleSprite.h"

#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void ToggleSprite::Describe(Type<ToggleSprite>& type) {
    type.Field("image", &ToggleSprite::image)
        .Field("onSprite", &ToggleSprite::onSprite)
        .Field("offSprite", &ToggleSprite::offSprite)
        .Method("SetToggle", &ToggleSprite::SetToggle)
        .Method("FlipToggle", &ToggleSprite::FlipToggle);
}

}  // namespace com::lantermoss::kestroar
