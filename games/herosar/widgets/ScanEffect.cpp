/*
 * Sweeps a bar from above the canvas centre to the same distance below it, while a grid layer is
 * shifted the opposite way.
 */
#include "games/herosar/widgets/ScanEffect.h"

#include "platform/core/Type.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kReachInCanvasHeights = 0.75f;
constexpr float kSweepSeconds = 1;
}  // namespace

void ScanEffect::Describe(Type<ScanEffect>& type) {
    type.Field("gridLayer", &ScanEffect::gridLayer).Field("shiftFactor", &ScanEffect::shiftFactor);
}

Tween ScanEffect::ScanTween(const RectTransform& parentCanvas) {
    // A canvas 1000 high gives a sweep from 750 to -750.
    const float reach = kReachInCanvasHeights * parentCanvas.size().y;
    rect().SetAnchoredPosition({0, reach});
    return Tween::AnchoredMoveY(rect(), -reach, kSweepSeconds).SetEase(Ease::Linear);
}

void ScanEffect::OnLateUpdate() {
    // For a grid parented to the bar, a factor of 1 cancels the movement; at 0.5, a bar at 200
    // leaves the grid 100 off.
    if (gridLayer) gridLayer->SetAnchoredPosition({0, -rect().anchoredPosition().y * shiftFactor});
}

}  // namespace com::lantermoss::kestroar
