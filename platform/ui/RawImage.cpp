/*
 * Lists each raw image with the UI service, where a camera's window is looked up, and can fit the
 * rectangle to the texture's pixels.
 */
#include "platform/ui/RawImage.h"

#include <cmath>

#include "platform/ui/internal/UiService.h"

namespace engine {

RawImage::RawImage() { Use<UiService>().rawImages.Add(*this); }

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    // With the anchors together the size delta is the whole size: a 512 by 256 texture with a
    // uvRect of -0.5 by 1 gives 256 by 256.
    rect().SetAnchorMax(rect().anchorMin());
    rect().SetSizeDelta(texture->size() * Vec2{std::abs(uvRect.width), std::abs(uvRect.height)});
}

}  // namespace engine
