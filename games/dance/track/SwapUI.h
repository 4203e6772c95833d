/*
 * Shows one of two sprites in an image. The current state is not stored, so the caller keeps track
 * of it.
 */
#pragma once

#include "platform/ui/Image.h"

namespace Tressol::Nivra::UI {

/// A button's two pictures.
class SwapUI final : public engine::Component {
public:
    static void Describe(engine::Type<SwapUI>& type);

    void NormalState() { imageToSwap->sprite = normal; }
    void HighLighted() { imageToSwap->sprite = highlighted; }

    engine::Ref<engine::Image> imageToSwap;
    engine::Ref<engine::Sprite> normal;
    engine::Ref<engine::Sprite> highlighted;
};

}  // namespace Tressol::Nivra::UI
