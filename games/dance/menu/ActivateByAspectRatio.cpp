/*
 * Compares the aspect of the main camera, or of the screen if there is no camera, with a limit,
 * and switches its object off on a mismatch.
 */
#include "games/dance/menu/ActivateByAspectRatio.h"

#include <array>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace Tressol::Nivra::UI {
namespace {
// Indexed by the value of AspectRatios, so both must keep the same order and length.
constexpr std::array kRatioMap{1.33f, 1.6f, 1.77f, 2.11f, 2.33f};
}

void ActivateByAspectRatio::Describe(engine::Type<ActivateByAspectRatio>& type) {
    type.Field("ratio", &ActivateByAspectRatio::ratio)
        .Field("activate", &ActivateByAspectRatio::activate)
        .Field("smallerThan", &ActivateByAspectRatio::smallerThan);
}

void ActivateByAspectRatio::OnCreate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const float aspect = camera ? camera->aspect() : engine::Screen::Aspect();
    const float limit = kRatioMap.at(static_cast<int>(ratio));
    const bool isInQuestion = smallerThan ? aspect < limit : aspect > limit;
    // With a limit of 1.77 and both flags true, an aspect of 1.6 keeps the object and 2.11
    // switches it off.
    if (isInQuestion != activate) object().SetActive(false);
}

}  // namespace Tressol::Nivra::UI
