/*
 * Switches an image between two sprites and keeps no state of its own, so the picture on show is
 * the state.
 */
#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace com::lantermoss::kestroar {

/// Shows one of two pictures.
class ToggleSprite final : public engine::Component {
public:
    static void Describe(engine::Type<ToggleSprite>& type);

    void SetToggle(bool state) { image->sprite = state ? onSprite : offSprite; }
    // Any picture other than onSprite counts as off, so the first flip turns it on.
    void FlipToggle() { SetToggle(image->sprite != onSprite); }

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> onSprite, offSprite;
};

}  // namespace com::lantermoss::kestroar
