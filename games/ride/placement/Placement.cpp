/*
 * Carries an object from the tray into the world and through later edits. Each frame the manager
 * aims a ray at the ground and tells the tray whether placing is allowed; a chosen tray item is
 * then cloned at that pose and selected a frame later. Selecting, by tray or by tap, lifts the
 * object, freezes its physics and, after a delay, adds the gestures. The overlap sensor decides
 * whether it may be kept. Keeping lowers it and then restores physics, while deleting destroys it;
 * both pass through `Release`, which holds `currentlySelected` for a short grace period.
 */
#include "games/ride/placement/Placement.h"

#include <limits>
#include <utility>

#include "container/Debug.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/play/PlayController.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/GestureMovers.h"
#include "platform/ui/Pointers.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kLift = 2;
constexpr float kPlaceDownSeconds = 0.5f;
// As long as `kPlaceDownSeconds`: `currentlySelected` stays set while the object sinks back, so no
// other selection starts before it has landed.
constexpr float kGraceSeconds = 0.5f;
// As long as `kTapSelectSeconds`, so that the drag gesture arrives when the lift is over and does
// not work against its tween.
constexpr float kGestureDelay = 0.5f;
constexpr float kTapSelectSeconds = 0.5f;
constexpr float kMarkerLift = 0.05f;
constexpr float kMinimumHeading = 0.00001f;
constexpr float kFarthest = std::numeric_limits<float>::max();
// Compared with the item's data name in `TrayHasPlacedItem`, so renaming the item in content
// breaks the match.
constexpr const char* kStartLineName = "Start Line";

bool IsGround(const Collider& collider) { return static_cast<bool>(collider.object().GetComponent<Ground>()); }

/// A rotation about the vertical that looks along the camera's heading; none when it looks straight down.
Quat HeadingOf(const Camera& camera) {
    // Dropping the height keeps a tilted camera from tilting the object: a forward of (0.6, -0.8,
    // 0) becomes (0.6, 0, 0), then (1, 0, 0) once normalized.
    Vec3 flat = camera.transform().forward();
    flat.y = 0;
    // A vector this short has no usable direction, and normalizing it would divide by almost
    // nothing.
    if (flat.Length() <= kMinimumHeading) return Quat::Identity;
    return Quat::LookRotation(flat.Normalized());
}

// UI is told from world objects by its `RectTransform`, so a pointer hit on an object without one
// does not block a tap.
bool PointerOverUi(Vec2 screen) {
    for (const PointerHit& hit : Pointers::HitsAt(screen)) {
        if (hit.object && hit.object->GetComponent<RectTransform>()) return true;
    }
    return false;
}

// A touch wins over the mouse, and the first touch stands for all of them.
Vec2 PointerPosition() { return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Input::MousePosition(); }
}  // namespace

void PlaceableOverlap::Describe(Type<PlaceableOverlap>& type) { type.Field("allow", &PlaceableOverlap::allow); }

void PlaceableOverlap::Count(Collider& other, int change) {
    // Ground is a flag, not part of the count, and it is followed even while `allow` is off.
    // `UpdateMarkers` therefore knows whether a newly lifted object has ground below it.
    if (IsGround(other)) {
        isGround = change > 0;
        return;
    }
    // Triggers are passed over because they are not solid: two solid neighbours and one trigger
    // give a count of 2.
    if (allow && !other.isTrigger) numberOfColliders += change;
}

void PlaceableOverlap::OnTriggerEnter(Collider& other) { Count(other, 1); }
void PlaceableOverlap::OnTriggerExit(Collider& other) { Count(other, -1); }

// What was inside before counting began can leave without driving the count below 0.
void PlaceableOverlap::OnUpdate() {
    // If a neighbour entered while `allow` was off, its exit after the lift takes the count from 0
    // to -1. Left there, the next real overlap would only bring it back to 0 and go unseen.
    if (allow && numberOfColliders < 0) numberOfColliders = 0;
}

void PlaceableObjectController::Describe(Type<PlaceableObjectController>& type) {
    type.Field("rotateImageScale", &PlaceableObjectController::rotateImageScale)
        .Field("placeableOverlap", &PlaceableObjectController::placeableOverlap)
        .Method("Select", &PlaceableObjectController::Select)
        .Method("PlaceDown", &PlaceableObjectController::PlaceDown)
        .Method("DisableColliders", &PlaceableObjectController::DisableColliders)
        .Method("EnableColliders", &PlaceableObjectController::EnableColliders)
        .Method("DisableGravity", &PlaceableObjectController::DisableGravity)
        .Method("EnableGravity", &PlaceableObjectController::EnableGravity);
}

void PlaceableObjectController::OnEnable() {
    // The setup runs on the first enable alone. A second run would overwrite `startingPos`, whose
    // height is the level the object returns to.
    if (std::exchange(wasEnabled, true)) return;
    // Inactive children are gathered too, so parts that are switched on later still follow the
    // freezing and the collider changes.
    rigidbodies = object().GetComponentsInChildren<Rigidbody>(Inactive::Include);
    colliders = object().GetComponentsInChildren<Collider>(Inactive::Include);
    startingPos = transform().localPosition();
    // Triggers stay off for the object's first frame and come back in `DelayColliders`.
    SetTriggers(false);
    StartRoutine(DelayColliders(), "DelayColliders");
}

Routine PlaceableObjectController::DelayColliders() {
    co_await NextFrame();
    SetTriggers(true);
}

void PlaceableObjectController::SetColliders(bool on) {
    for (const Ref<Collider>& collider : colliders) {
        // The sensor's own trigger is left alone. It has to keep reporting overlaps while the
        // object's other colliders are off, or `UpdateMarkers` would have nothing to judge by.
        if (collider && !(collider->isTrigger && collider->object().GetComponent<PlaceableOverlap>())) {
            collider->SetEnabled(on);
        }
    }
}

void PlaceableObjectController::SetTriggers(bool on) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider && collider->isTrigger) collider->SetEnabled(on);
    }
}

void PlaceableObjectController::DisableGravity() {
    for (const Ref<Rigidbody>& body : rigidbodies) {
        // Bodies marked `KeepKinematic` are skipped here and in `EnableGravity`, so they keep the
        // settings they were made with.
        if (!body || body->object().GetComponent<KeepKinematic>()) continue;
        body->useGravity = false;
        body->isKinematic = true;
    }
}

// Unlike `DisableGravity`, this also skips the sensor's body: once frozen by the first lift, it
// stays kinematic and never falls away from its object.
void PlaceableObjectController::EnableGravity() {
    for (const Ref<Rigidbody>& body : rigidbodies) {
        if (!body || body->object().GetComponent<KeepKinematic>() || body->object().GetComponent<PlaceableOverlap>())
            continue;
        body->useGravity = true;
        body->isKinematic = false;
    }
}

void PlaceableObjectController::Select(float duration) {
    // A second call would start another lift and move `startingPos` while the object is already in
    // the air.
    if (isSelected) return;
    const Vec3 at = transform().localPosition();
    // X and z come from where the object is now, the height from its resting level. With
    // `startingPos` (1, 0, 1) and the object at (3, 0, 5), this gives (3, 0, 5) and a lifted point
    // of (3, 2, 5).
    startingPos = {at.x, startingPos.y, at.z};
    // Physics is frozen before the move, so that gravity does not pull against the lift.
    DisableGravity();
    const Vec3 lifted{at.x, startingPos.y + kLift, at.z};
    // A tap lifts over half a second; an object fresh from the tray passes 0 and appears at its
    // lifted height at once.
    if (duration > 0) {
        Tween::LocalMove(transform(), lifted, duration);
    } else {
        transform().SetLocalPosition(lifted);
    }
    if (placeableOverlap) placeableOverlap->allow = true;
    isSelected = true;
}

// Lowers the object to its resting height at the x and z it was dragged to. It counts as
// unselected at once, but gravity and colliders return only when the tween ends.
void PlaceableObjectController::PlaceDown() {
    const Vec3 at = transform().localPosition();
    startingPos = {at.x, startingPos.y, at.z};
    if (placeableOverlap) placeableOverlap->allow = false;
    Tween::LocalMove(transform(), startingPos, kPlaceDownSeconds).OnComplete({*this, [this] {
                                                                                  OnFinishedPlacingDown();
                                                                              }});
    isSelected = false;
}

void PlaceableObjectController::OnFinishedPlacingDown() {
    // The landing spot becomes the one that a reset returns to. It is recorded before gravity is
    // back, so physics cannot have shifted the object yet.
    for (const Ref<Resetable>& resetable : object().GetComponentsInChildren<Resetable>()) {
        resetable->ResetOriginalPosition();
    }
    EnableGravity();
    EnableColliders();
}

void SelectionCanvasController::Describe(Type<SelectionCanvasController>& type) {
    type.Field("submitButton", &SelectionCanvasController::submitButton)
        .Field("cancelButton", &SelectionCanvasController::cancelButton)
        .Method("Show", &SelectionCanvasController::Show)
        .Method("Hide", &SelectionCanvasController::Hide);
}

// Blocks the submit button alone; the cancel button stays usable, so a badly placed object can
// still be given up.
void SelectionCanvasController::DisablePlacement() {
    if (submitButton) submitButton->SetInteractable(false);
}

void SelectionCanvasController::EnablePlacement() {
    if (submitButton) submitButton->SetInteractable(true);
}

void WorldSelectionController::Describe(Type<WorldSelectionController>& type) {
    type.Field("isSelected", &WorldSelectionController::isSelected)
        .Field("rotateImage", &WorldSelectionController::rotateImage)
        .Field("disableImage", &WorldSelectionController::disableImage)
        .Field("selectionCanvas", &WorldSelectionController::selectionCanvas)
        .Field("rotationSpeed", &WorldSelectionController::rotationSpeed)
        .Field("layerMaskToIgnore", &WorldSelectionController::layerMaskToIgnore)
        .Method("KeepObject", &WorldSelectionController::KeepObject)
        .Method("DeleteObject", &WorldSelectionController::DeleteObject);
}

void WorldSelectionController::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    if (rotateImage) rotateImage->SetActive(false);
    if (disableImage) disableImage->SetActive(false);
    if (selectionCanvas) selectionCanvas->Hide();
    // Content lists the layers to ignore, while the raycast takes the layers to hit, hence the
    // inversion. It must happen once: a second inversion would restore the original list, which is
    // why `wasEnabled` guards it.
    layerMaskToIgnore = ~layerMaskToIgnore;
}

void WorldSelectionController::OnUpdate() {
    UpdateMarkers();
    SelectByTap();
}

// Shows one of two markers below the selected object and locks the submit button to match. The
// spot is bad when the sensor counts an overlap or is not over ground; an object without a sensor
// can go anywhere.
void WorldSelectionController::UpdateMarkers() {
    if (!currentlySelected) {
        if (rotateImage) rotateImage->SetActive(false);
        if (disableImage) disableImage->SetActive(false);
        return;
    }
    const Ref<PlaceableOverlap> sensor = currentlySelected->placeableOverlap;
    isColliding = sensor && sensor->allow && sensor->numberOfColliders > 0;
    if (sensor && !sensor->isGround) isColliding = true;
    if (rotateImage) rotateImage->SetActive(!isColliding);
    if (disableImage) disableImage->SetActive(isColliding);
    if (selectionCanvas) isColliding ? selectionCanvas->DisablePlacement() : selectionCanvas->EnablePlacement();
    const Vec3 at = currentlySelected->transform().position();
    // Both markers take one height, the one set on selection before the lift. They follow the
    // object in x and z but stay near the ground while it hovers 2 units above.
    const Ref<SceneObject> level = rotateImage ? rotateImage : disableImage;
    for (const Ref<SceneObject>& marker : {rotateImage, disableImage}) {
        if (marker) marker->transform().SetPosition({at.x, level->transform().position().y, at.z});
    }
}

// The end of a camera drag never selects: only a release where the press was counts as a tap.
void WorldSelectionController::SelectByTap() {
    const Ref<PlayController> play = PlayController::Instance();
    const bool released = Input::MouseUp(0);
    if (play && !play->ArSupported()) {
        if (Input::MouseDown(0)) currentMousePos = Vec3(PointerPosition().x, PointerPosition().y, 0);
        if (released) {
            const Vec3 now(PointerPosition().x, PointerPosition().y, 0);
            // Runs only without AR. The limit is far below one pixel, so moving even one pixel (a
            // squared length of 1) makes the release a drag.
            if ((now - currentMousePos).SqrLength() >= 1e-10f) {
                currentMousePos = now;
                if (!currentlySelected) return;
            }
        }
    }
    if (!released || PointerOverUi(PointerPosition())) return;
    // A tap selects only in edit mode with the tray open. `currentlySelected` also blocks it
    // during the grace period after a keep or delete.
    if (!play || play->currentEditMode != EditMode::On || !play->trayController || !play->trayController->maximized ||
        currentlySelected || !play->currentCamera)
        return;
    const Ray ray = play->currentCamera->ScreenPointToRay(PointerPosition());
    const auto hit = Physics::Raycast(ray, kFarthest, {.layers = layerMaskToIgnore});
    if (!hit || IsGround(*hit->collider)) return;
    Ref<PlaceableObjectController> controller = hit->collider->object().GetComponent<PlaceableObjectController>();
    // The hit collider may belong to a child part, so the search goes on to the parents when its
    // own object has no enabled controller.
    if (!controller || !controller->enabled())
        controller = hit->collider->object().GetComponentInParent<PlaceableObjectController>();
    if (!controller || !controller->enabled()) return;
    SelectPlaceableObject(*controller, kTapSelectSeconds);
}

void WorldSelectionController::SelectPlaceableObject(PlaceableObjectController& objectController, float duration) {
    if (currentlySelected) return;
    // Set before the routine starts, since `AddEditComponents` compares its object with this one
    // after its delay.
    currentlySelected = objectController;
    const Vec3 at = objectController.transform().position();
    for (const Ref<SceneObject>& marker : {rotateImage, disableImage}) {
        if (!marker) continue;
        // `at` was read before the lift, so the markers lie 0.05 above the resting level, clear of
        // the ground's surface.
        marker->transform().SetLocalPosition({at.x, at.y + kMarkerLift, at.z});
        marker->transform().SetLocalScale(Vec3::One * objectController.rotateImageScale);
    }
    StartRoutine(AddEditComponents(objectController), "AddEditComponents");
    objectController.DisableColliders();
    objectController.Select(duration);
    if (selectionCanvas) selectionCanvas->Show();
    isSelected.Raise(true);
}

// Kept or deleted before the gestures came: they never come.
Routine WorldSelectionController::AddEditComponents(Ref<PlaceableObjectController> selected) {
    co_await Seconds(kGestureDelay);
    if (!selected || selected != currentlySelected || !selected->isSelected) co_return;
    selected->object().AddComponent<TwistToRotate>().axis = {0, rotationSpeed, 0};
    DragToMove& drag = selected->object().AddComponent<DragToMove>();
    // Keeps the drag level, so the object stays at its lifted height until `PlaceDown`.
    drag.keepsHeight = true;
    drag.requiredFingers = 1;
}

// Shared end of keeping and deleting. Listeners hear of the release at once, but
// `currentlySelected` is cleared half a second later, so the tap that ended one selection cannot
// begin the next.
void WorldSelectionController::Release() {
    StopRoutines("AddEditComponents");
    StartRoutine(DelayedCurrentlySelectedReset(), "DelayedCurrentlySelectedReset");
    if (selectionCanvas) selectionCanvas->Hide();
    isSelected.Raise(false);
}

void WorldSelectionController::KeepObject() {
    if (!currentlySelected) return;
    AudioManager::Instance().PlaySFX("AR Drop Item");
    Vec3 position;
    Quat rotation = Quat::Identity;
    const Ref<StartingLineController> line = currentlySelected->GetComponent<StartingLineController>();
    if (line && line->startingLinePosition) {
        position = line->startingLinePosition->position();
        rotation = line->startingLinePosition->rotation();
    }
    SceneObject& kept = currentlySelected->object();
    // The gestures go before `PlaceDown` starts its tween, so a finger still on the screen cannot
    // move the object while it sinks.
    if (const Ref<TwistToRotate> twist = kept.GetComponent<TwistToRotate>()) DestroyNow(*twist);
    if (const Ref<DragToMove> drag = kept.GetComponent<DragToMove>()) DestroyNow(*drag);
    currentlySelected->PlaceDown();
    Release();
    // Comes after `Release`, whose event makes `PlayController` show the driving controls;
    // `PlacedStartingLine` then hides them for the race.
    if (line) {
        if (const Ref<PlayController> play = PlayController::Instance()) play->PlacedStartingLine(position, rotation);
    }
}

void WorldSelectionController::DeleteObject() {
    if (!currentlySelected) return;
    AudioManager::Instance().PlaySFX("AR Delete Item");
    if (currentlySelected->GetComponent<StartingLineController>()) {
        if (const Ref<PlayController> play = PlayController::Instance(); play && play->trayController) {
            // Clears the tray's record of a placed start line, which `TrayHasPlacedItem` set.
            play->trayController->startWasPlaced = false;
        }
    }
    Destroy(currentlySelected->object());
    Release();
}

Routine WorldSelectionController::DelayedCurrentlySelectedReset() {
    co_await Seconds(kGraceSeconds);
    currentlySelected = nullptr;
}

void PlaceableObjectManager::Describe(Type<PlaceableObjectManager>& type) {
    type.Field("trayController", &PlaceableObjectManager::trayController)
        .Field("worldSelectionController", &PlaceableObjectManager::worldSelectionController);
}

void PlaceableObjectManager::OnEnable() {
    if (std::exchange(wasEnabled, true) || !trayController) return;
    trayController->trayItemSelected.Add(*this, &PlaceableObjectManager::TrayHasPlacedItem);
}

void PlaceableObjectManager::OnUpdate() {
    const Ref<PlayController> play = PlayController::Instance();
    if (!play || !play->currentCamera || !trayController) return;
    placementPoseIsValid = false;
    // The crosshair lies on an overlay canvas, whose units are the screen's pixels.
    Vec2 aim{};
    if (trayController->placementCrosshair) {
        const Vec3 at = trayController->placementCrosshair->transform().position();
        aim = {at.x, at.y};
    }
    const auto hit = Physics::Raycast(play->currentCamera->ScreenPointToRay(aim), kFarthest);
    // The nearest hit decides: an object standing under the crosshair stops the ray and forbids
    // placing, even with ground behind it. `placementPose` then keeps its last good value, unused
    // while `allowPlacement` is false.
    if (!hit || !IsGround(*hit->collider)) {
        trayController->allowPlacement = false;
        return;
    }
    placementPose.position = hit->point;
    placementPoseIsValid = true;
    placementPose.rotation = HeadingOf(*play->currentCamera);
    trayController->allowPlacement = placementPoseIsValid;
}

void PlaceableObjectManager::TrayHasPlacedItem(TrayItem& trayItem) {
    if (!trayController || !trayItem.placeableObjectData || !trayItem.placeableObjectData->template_) return;
    if (!trayController->allowPlacement) {
        trayController->AlertInvalidPosition();
        return;
    }
    const PlaceableObjectData& data = *trayItem.placeableObjectData;
    Debug::Log(engine::Strings::Excerpt(data.name) + " selected");
    trayController->Collapse();
    objectToPlace = Clone(*data.template_, Placement{{}, placementPose.position, placementPose.rotation});
    const Ref<PlaceableObjectController> placed = objectToPlace->GetComponent<PlaceableObjectController>();
    if (placed) placed->DisableColliders();
    if (data.name == kStartLineName) {
        trayController->startWasPlaced = true;
        if (trayController->startTrayItem) trayController->startTrayItem->DisableTrayItem();
    }
    if (placed) StartRoutine(SelectNewPlacedObject(placed), "SelectNewPlacedObject");
}

Routine PlaceableObjectManager::SelectNewPlacedObject(Ref<PlaceableObjectController> placed) {
    co_await NextFrame();
    // `Select` takes its resting height from `startingPos.y`, which `OnEnable` records, so the
    // clone must have been enabled before this call. The wait also means it may be gone by now,
    // hence the check.
    if (placed && worldSelectionController) worldSelectionController->SelectPlaceableObject(*placed, 0);
}

}  // namespace QBTrundleLine
