/*
 * Holds the behaviour of several world objects that work independently of each other: remembering
 * and restoring a pose, dropping an umbrella and drifting. Each keeps its state in its own fields
 * and records or looks up what it needs on enabling, before its other events use it.
 * `Resetable::ResetAll` is the one call that acts on many objects at once.
 */
#include "games/ride/world/WorldObjects.h"

#include <utility>

#include "games/ride/vehicle/DriveSchemes.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/scene/Scenes.h"

namespace QBTrundleLine {

using namespace engine;

void StartingLineController::Describe(Type<StartingLineController>& type) {
    type.Field("startingLinePosition", &StartingLineController::startingLinePosition);
}

void Resetable::Describe(Type<Resetable>& type) {
    // `ResetAll` ignores the instance it is called on, so by name any one `Resetable` resets them
    // all.
    type.Method("ResetObject", &Resetable::ResetObject)
        .Method("ResetOriginalPosition", &Resetable::ResetOriginalPosition)
        .Method("ResetAll", [](Resetable&) { ResetAll(); });
}

void Resetable::OnEnable() {
    // A later enabling must not record again, or an object that was knocked away would take that
    // place as its original one.
    if (std::exchange(recorded, true)) return;
    rb = GetComponent<Rigidbody>();
    ResetOriginalPosition();
}

void Resetable::ResetOriginalPosition() {
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    originalLocalPosition = transform().localPosition();
    originalLocalRotation = transform().localRotation();
}

// Pose and velocities come back; `isKinematic` and `useGravity` of the body stay as they are.
void Resetable::ResetObject() {
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
    transform().SetLocalPosition(originalLocalPosition);
    transform().SetLocalRotation(originalLocalRotation);
    // The world pose is set last and so decides when the parent has moved. With an unrotated,
    // unscaled parent at x = 5 and a recorded local x of 1, the recorded world x is 6; after the
    // parent moves to 7 the local step gives 8, and this one brings it back to 6.
    transform().SetPosition(originalPosition);
    transform().SetRotation(originalRotation);
}

void Resetable::ResetAll() {
    for (const Ref<Resetable>& resetable : FindComponents<Resetable>()) resetable->ResetObject();
}

void HotDogStandController::Describe(Type<HotDogStandController>& type) {
    type.Field("umbrella", &HotDogStandController::umbrella);
}

void HotDogStandController::OnEnable() {
    // Without an umbrella both references stay empty, and a collision then changes nothing.
    if (!umbrella) return;
    umbrellaBody = umbrella->GetComponent<Rigidbody>();
    umbrellaCollider = umbrella->GetComponent<MeshCollider>();
}

void HotDogStandController::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || !collision.collider->object().GetComponentInParent<VehicleController>()) return;
    // The collider turns convex before the body is released, because physics engines commonly
    // accept a concave mesh only on bodies that they don't simulate.
    if (umbrellaCollider) umbrellaCollider->convex = true;
    if (umbrellaBody) {
        umbrellaBody->isKinematic = false;
        umbrellaBody->useGravity = true;
    }
}

void AddToLocalPosition::Describe(Type<AddToLocalPosition>& type) {
    type.Field("speed", &AddToLocalPosition::speed).Field("diff", &AddToLocalPosition::diff);
}

void AddToLocalPosition::OnEnable() {
    if (!std::exchange(recorded, true)) newZoom = transform().localPosition();
}

void AddToLocalPosition::OnUpdate() {
    // The default `diff` is 0, so the object stands still until a positive one is set.
    if (diff <= 0) return;
    newZoom = transform().localPosition() + Vec3{0, 0, 1} * diff;
    // The share is held within 0 to 1, so a long frame can't carry the object past `newZoom`.
    transform().SetPosition(Lerp(transform().position(), newZoom, Math::Clamp01(speed * Time::Delta())));
}

}  // namespace QBTrundleLine
