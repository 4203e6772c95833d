/*
 * Switches groups of HUD buttons and the point counter on and off, and steers a marker along the
 * screen's edge toward an object outside the camera's view. The marker needs Init to name its
 * object first; after that OnUpdate does the rest each frame, using the current camera of
 * PlayController. While the object is in view the marker is transparent and its pulse is finished.
 * Once it leaves the view the marker is placed, turned, shown and pulsed.
 */
#include "games/ride/ui/Hud.h"

#include <cmath>
#include <utility>

#include "container/Debug.h"
#include "games/ride/play/PlayController.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void HudController::Describe(Type<HudController>& type) {
    type.Field("cameraSwapButton", &HudController::cameraSwapButton)
        .Field("settingsButton", &HudController::settingsButton)
        .Field("navigationButtons", &HudController::navigationButtons)
        .Field("pointCounter", &HudController::pointCounter)
        .Method("HideAllNavButtons", &HudController::HideAllNavButtons)
        .Method("ShowAllNavButtons", &HudController::ShowAllNavButtons)
        .Method("ShowCameraSwap", &HudController::ShowCameraSwap)
        .Method("ShowPointCounter", &HudController::ShowPointCounter);
}

// The settings button stays, also when it is one of the navigation buttons.
void HudController::HideAllNavButtons() {
    if (!navigationButtons) return;
    for (const Ref<Transform>& button : navigationButtons->transform().Children()) {
        button->object().SetActive(false);
        // Runs after each child is hidden, so a settings button among the children is back on when
        // the loop ends, whatever its place in the order.
        if (settingsButton) settingsButton->SetActive(true);
    }
}

void HudController::ShowAllNavButtons() {
    if (!navigationButtons) return;
    for (const Ref<Transform>& button : navigationButtons->transform().Children()) button->object().SetActive(true);
}

void HudController::ShowCameraSwap(bool value) {
    if (cameraSwapButton) cameraSwapButton->SetActive(value);
}

void HudController::ShowPointCounter(bool value) {
    if (pointCounter) pointCounter->object().SetActive(value);
}

void OffScreenDirectionIndicator::Describe(Type<OffScreenDirectionIndicator>& type) {
    type.Field("pulse", &OffScreenDirectionIndicator::pulse)
        .Field("icon", &OffScreenDirectionIndicator::icon)
        .Method("StartPulse", &OffScreenDirectionIndicator::StartPulse)
        .Method("StopPulse", &OffScreenDirectionIndicator::StopPulse);
}

void OffScreenDirectionIndicator::OnEnable() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    SetVisible(false);
}

// Works through alpha alone and leaves the object's active state as it is.
void OffScreenDirectionIndicator::SetVisible(bool visible) {
    if (canvasGroup) canvasGroup->alpha = visible ? 1.f : 0.f;
}

void OffScreenDirectionIndicator::Init(SceneObject& obj) {
    Debug::Log("OffScreenDirectionIndicator Inited: " + engine::Strings::Excerpt(obj.name()));
    watchObject = obj;
}

void OffScreenDirectionIndicator::StartPulse() {
    if (!pulse) return;
    // Brings a running pulse to its end first, so the restart begins from a finished tween.
    pulse->Complete();
    pulse->Restart();
}

void OffScreenDirectionIndicator::StopPulse() {
    if (pulse) pulse->Complete();
}

void OffScreenDirectionIndicator::OnUpdate() {
    const Ref<PlayController> play = PlayController::Instance();
    if (!play || !play->currentCamera || !watchObject) return;
    const Camera& camera = *play->currentCamera;
    const Vec3 target = watchObject->transform().position();
    screenPos = camera.WorldToViewportPoint(target);
    if (screenPos.x >= 0 && screenPos.x <= 1 && screenPos.y >= 0 && screenPos.y <= 1) {
        SetVisible(false);
        StopPulse();
        pulseStarted = false;
        return;
    }
    // Moves the origin to the screen's centre, with the edges at -1 and 1. The longer of the two
    // distances then scales the point back onto the edge: a viewport point of (1.5, 0.75) gives x
    // 2, y 0.5 and max 2, so onScreenPos is (1, 0.625). Out of view means that one distance
    // exceeds 1, so the division by max cannot meet zero.
    const float x = (screenPos.x - 0.5f) * 2, y = (screenPos.y - 0.5f) * 2;
    max = std::abs(std::abs(x) > std::abs(y) ? x : y);
    onScreenPos = {x / (2 * max) + 0.5f, y / (2 * max) + 0.5f};
    transform().SetPosition(
        {onScreenPos.x * static_cast<float>(Screen::Width()), onScreenPos.y * static_cast<float>(Screen::Height()), 0});
    const Vec3 local = camera.transform().InverseTransformPoint(target);
    // A target to the camera's right gives 90 and one straight above gives 180. Less the 90 below,
    // the marker's rotation is 0 for right and 90 for up.
    const float angle = std::atan2(-local.x, -local.y) * -kDegreesPerRadian;
    transform().SetEulerAngles({0, 0, angle - 90});
    // Reads back the rotation set just above, so it must come after it. The sum comes to zero or
    // whole turns, which keeps the icon upright while the marker turns.
    if (icon) icon->SetEulerAngles({0, 0, angle - (transform().eulerAngles().z + 90)});
    SetVisible(true);
    // Starts the pulse on the first frame out of view, not on each one; the branch for a visible
    // target clears the flag again.
    if (!std::exchange(pulseStarted, true)) StartPulse();
}

}  // namespace QBTrundleLine
