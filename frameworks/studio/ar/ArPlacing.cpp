/*
 * Works out where a world would stand and drives the two small UI pieces shown meanwhile. The
 * FindPlacementPose that takes pointers checks that the AR camera and raycaster exist, then hands
 * over to the one that takes references, which casts the ray. Both write the pose only on success,
 * so a caller can keep one pose from frame to frame and go by the returned bool.
 */
#include "frameworks/studio/ar/ArPlacing.h"

#include "container/Debug.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Pointers.h"

namespace Studio {

using namespace engine;

namespace {
// A flattened view direction no longer than this counts as straight up or down, with no heading to
// normalise.
constexpr float kMinimumHeading = 0.00001f;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Only hits on objects with a RectTransform count as UI, so a pointer hit on a scene object does
// not block placing.
bool OverUi(Vec2 screen) {
    for (const PointerHit& hit : Pointers::HitsAt(screen)) {
        if (hit.object && hit.object->GetComponent<RectTransform>()) return true;
    }
    return false;
}
}  // namespace

void ARPlacingModalController::Describe(Type<ARPlacingModalController>& type) {
    type.Field("onSubmit", &ARPlacingModalController::onSubmit)
        .Method("Continue", &ARPlacingModalController::Continue)
        .Method("Kill", &ARPlacingModalController::Kill);
}

void ARPlacingModalController::Continue() {
    Debug::Log("Continue");
    onSubmit.Raise();
}

void PlaceMessageUIController::Describe(Type<PlaceMessageUIController>& type) {
    type.Field("animationToShow", &PlaceMessageUIController::animationToShow)
        .Field("OnMessage", &PlaceMessageUIController::OnMessage)
        .Field("OffMessage", &PlaceMessageUIController::OffMessage)
        .Method("UpdateOn", &PlaceMessageUIController::UpdateOn)
        .Method("UpdateOff", &PlaceMessageUIController::UpdateOff);
}

// Starts each showing in the "not found" look, so a caller has to activate the object first and
// report a found floor afterwards.
void PlaceMessageUIController::OnEnable() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    SetActive(OnMessage, false);
    SetActive(OffMessage, true);
}

void PlaceMessageUIController::Update(bool found) {
    SetActive(animationToShow, found);
    if (canvasGroup) canvasGroup->alpha = 1;
    SetActive(OnMessage, found);
    SetActive(OffMessage, !found);
}

bool FindPlacementPose(const Camera& camera, const ArRaycaster& raycaster, ArPlaneArea area, Pose& pose) {
    const Vec3 centre = camera.ViewportToScreenPoint({0.5f, 0.5f, 0});
    const std::vector<ArHit> hits = raycaster.Raycast({centre.x, centre.y}, area);
    if (hits.empty()) return false;
    pose.position = hits.front().pose.position;
    // Dropping the height keeps the world upright: a forward of (0, -0.8, 0.6) becomes (0, 0,
    // 0.6), then (0, 0, 1). Looking straight down leaves length 0, which gets the identity
    // rotation instead of a division by zero.
    Vec3 heading = camera.transform().forward();
    heading.y = 0;
    pose.rotation = heading.Length() <= kMinimumHeading ? Quat::Identity : Quat::LookRotation(heading.Normalized());
    return true;
}

bool FindPlacementPose(const ArOrigin* origin, const ArRaycaster* raycaster, Pose& pose) {
    const Ref<Camera> camera = origin ? origin->object().GetComponentInChildren<Camera>() : nullptr;
    if (!camera || !raycaster) return false;
    return FindPlacementPose(*camera, *raycaster, ArPlaneArea::WithinPolygon, pose);
}

bool TouchBeganOffUi() {
    // GetTouch(0) needs at least one touch. Only that first touch is looked at, so a second finger
    // landing while the first rests does not count.
    if (Input::TouchCount() == 0) return false;
    const Touch& touch = Input::GetTouch(0);
    return touch.phase == TouchPhase::Began && !OverUi(touch.position);
}

}  // namespace Studio
