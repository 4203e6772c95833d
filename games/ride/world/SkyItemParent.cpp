/*
 * Shows or hides its own object by the camera mode that the `PlayController` reports, and keeps it
 * visible wherever AR isn't available.
 */
#include "games/ride/world/SkyItemParent.h"

#include <utility>

#include "games/ride/play/PlayController.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
// A scene without a `PlayController` counts as one without AR.
bool WithoutAr() {
    const Ref<PlayController> play = PlayController::Instance();
    return !play || !play->ArSupported();
}
}  // namespace

void SkyItemParent::Describe(Type<SkyItemParent>& type) {
    // A caller by name passes the mode as a number, which is cast back to `CameraMode` here.
    type.Method("Show", &SkyItemParent::Show).Method("OnCameraModeChanged", [](SkyItemParent& sky, int mode) {
        sky.OnCameraModeChanged(static_cast<CameraMode>(mode));
    });
}

void SkyItemParent::OnEnable() {
    const Ref<PlayController> play = PlayController::Instance();
    // The controller is tested first, so an enabling without one doesn't use up the single
    // subscription. As the object switches itself off and on, the flag keeps it from subscribing
    // twice.
    if (!play || std::exchange(wasEnabled, true)) return;
    play->OnCameraModeChange.Add(*this, &SkyItemParent::OnCameraModeChanged);
    // The event reports changes only, so the present mode has to be applied by hand.
    OnCameraModeChanged(play->currentCameraMode);
}

void SkyItemParent::OnCameraModeChanged(CameraMode mode) {
    object().SetActive(mode == CameraMode::Explore || WithoutAr());
}

// `Show(false)` hides the sky only where AR is supported.
void SkyItemParent::Show(bool visible) { object().SetActive(visible || WithoutAr()); }

}  // namespace QBTrundleLine
