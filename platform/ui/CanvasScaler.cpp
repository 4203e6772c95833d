/*
 * Derives the pixels of a canvas unit from the screen and a reference resolution, and fits the
 * canvas again when a setter changes either input or the way they are matched. Canvas::Fit calls
 * back into ScaleFor, so setters store their value before Refit.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("screenMatch", &CanvasScaler::screenMatch, &CanvasScaler::SetScreenMatch)
        .Property("match", &CanvasScaler::match, &CanvasScaler::SetMatch)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void CanvasScaler::SetReferenceResolution(Vec2 size) {
    reference = size;
    Refit();
}

void CanvasScaler::SetScreenMatch(ScreenMatch value) {
    mode = value;
    Refit();
}

void CanvasScaler::SetMatch(float value) {
    heightShare = Math::Clamp01(value);
    Refit();
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    const float across = pixels.x / reference.x;
    const float up = pixels.y / reference.y;
    // For 1600 by 600 pixels on a reference of 800 by 600 the ratios are 2 and 1: an even blend
    // gives about 1.41, Expand 1 and Shrink 2.
    float scale = std::pow(across, 1 - heightShare) * std::pow(up, heightShare);
    if (mode == ScreenMatch::Expand) scale = std::min(across, up);
    if (mode == ScreenMatch::Shrink) scale = std::max(across, up);
    // Canvas::Fit divides by this, so a zero reference or an empty screen must not yield zero or
    // infinity.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::Refit() {
    if (!IsActiveAndEnabled()) return;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace engine
