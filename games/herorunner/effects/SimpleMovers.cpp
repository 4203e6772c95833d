/*
 * Moves scene objects a little each frame and shares no state between the components. Steps are
 * scaled by the frame's game time, so speeds are per second whatever the frame rate. Where a place
 * must be looked up, OnStart reads it once and OnUpdate works from that copy. References that were
 * not set make the step do nothing or fall back, not fail.
 */
#include "games/herorunner/effects/SimpleMovers.h"

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

void AddRotation::Describe(engine::Type<AddRotation>& type) { type.Field("Speed", &AddRotation::Speed); }

void AddRotation::OnUpdate() { transform().Rotate({0, 0, Speed * engine::Time::Delta()}); }

void CameraTurntable::Describe(engine::Type<CameraTurntable>& type) { type.Field("target", &CameraTurntable::target); }

// LookAt comes first, so right() lies square to the line to the target and the step goes round it
// at one unit a second. Without a target the camera slides straight sideways.
void CameraTurntable::OnUpdate() {
    if (target) transform().LookAt(target->position());
    transform().SetPosition(transform().position() + transform().right() * engine::Time::Delta());
}

void MoveToHudElement::Describe(engine::Type<MoveToHudElement>& type) {
    type.Field("WorldObject", &MoveToHudElement::WorldObject)
        .Field("UI_Element", &MoveToHudElement::UI_Element)
        .Field("CanvasRect", &MoveToHudElement::CanvasRect)
        .Field("CanvasObject", &MoveToHudElement::CanvasObject)
        .Field("CameraObject", &MoveToHudElement::CameraObject);
}

// A canvas object's rect replaces any CanvasRect set through the field; without one the field's
// value stays.
void MoveToHudElement::OnStart() {
    if (CanvasObject) CanvasRect = CanvasObject->rect();
}

void MoveToHudElement::OnUpdate() {
    if (!WorldObject || !UI_Element || !CanvasRect || !CameraObject) return;
    const engine::Vec3 view = CameraObject->WorldToViewportPoint(WorldObject->transform().position());
    const engine::Vec2 size = CanvasRect->size();
    // Shifts the origin from the canvas corner to its middle: a view.x of 0.75 on a width of 1920
    // gives 1440 - 960 = 480.
    UI_Element->SetAnchoredPosition({view.x * size.x - size.x * 0.5f, view.y * size.y - size.y * 0.5f});
}

void VFX_Utility_MoveTowardsObject::Describe(engine::Type<VFX_Utility_MoveTowardsObject>& type) {
    type.Field("moveObject", &VFX_Utility_MoveTowardsObject::moveObject)
        .Field("targetObject", &VFX_Utility_MoveTowardsObject::targetObject)
        .Field("speed", &VFX_Utility_MoveTowardsObject::speed)
        .Field("targetPosition", &VFX_Utility_MoveTowardsObject::targetPosition);
}

// Read once, so later moves of the target are not followed. Without a target object the position
// set through the field is used.
void VFX_Utility_MoveTowardsObject::OnStart() {
    if (targetObject) targetPosition = targetObject->transform().position();
}

void VFX_Utility_MoveTowardsObject::OnUpdate() {
    if (!moveObject) return;
    engine::Transform& moving = moveObject->transform();
    moving.SetPosition(engine::MoveTowards(moving.position(), targetPosition, speed * engine::Time::Delta()));
}

void DestroyOnTimer::Describe(engine::Type<DestroyOnTimer>& type) {
    type.Field("timeLeft", &DestroyOnTimer::timeLeft).Field("Destroyed", &DestroyOnTimer::Destroyed);
}

void DestroyOnTimer::OnUpdate() {
    timeLeft -= engine::Time::Delta();
    // Exactly zero still lives: 1 second in steps of 0.25 reaches 0 on the fourth frame and ends
    // on the fifth. The exchange runs only once time is up, and keeps a further update from
    // raising the event again.
    if (timeLeft >= 0 || std::exchange(done, true)) return;
    // Raised before Destroy, so listeners run while the object has not yet been given up.
    Destroyed.Raise();
    engine::Destroy(object());
}

}  // namespace Kestro
