/*
 * Makes the two states callable by name, so content can switch the button's picture as well as
 * code can.
 */
#include "games/dance/track/SwapUI.h"

#include "platform/render/Sprite.h"

namespace Tressol::Nivra::UI {

void SwapUI::Describe(engine::Type<SwapUI>& type) {
    type.Field("imageToSwap", &SwapUI::imageToSwap)
        .Field("normal", &SwapUI::normal)
        .Field("highlighted", &SwapUI::highlighted)
        .Method("NormalState", &SwapUI::NormalState)
        .Method("HighLighted", &SwapUI::HighLighted);
}

}  // namespace Tressol::Nivra::UI
