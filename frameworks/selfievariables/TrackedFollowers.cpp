/*
 * Drives transforms from something else: two components follow a tracked object's tilt or the
 * camera's direction every frame, while the third moves its target only when a variable is
 * written.
 */
#include "frameworks/selfievariables/TrackedFollowers.h"

#include "frameworks/variables/follow/Followers.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Variables {

void CounterRotate::Describe(engine::Type<CounterRotate>& type) {
    type.Field("TrackedObject", &CounterRotate::TrackedObject).Field("RotZ", &CounterRotate::RotZ);
}

// The search runs once and replaces whatever the field held; if it finds nothing, OnUpdate leaves
// the angles alone.
void CounterRotate::OnCreate() { TrackedObject = engine::SceneObject::Find(kTrackedObjectName); }

void CounterRotate::OnUpdate() {
    if (!TrackedObject) return;
    constexpr float kHalfTurn = 180;
    // A tilt of 30 gives -150, and one of 180 gives 0.
    RotZ = TrackedObject->transform().localEulerAngles().z - kHalfTurn;
    transform().SetLocalEulerAngles({0, 0, RotZ});
}

void Billboard::Describe(engine::Type<Billboard>& type) {
    type.Field("m_camera", &Billboard::m_camera).Method("SetCamera", &Billboard::SetCamera);
}

void Billboard::SetCamera(engine::Camera& camera) { m_camera = camera; }

void Billboard::OnCreate() {
    // A camera that is already set is kept.
    if (!m_camera) m_camera = engine::Camera::Main();
}

void Billboard::OnLateUpdate() {
    const engine::Transform& camera = m_camera->transform();
    // Uses the camera's own direction, not the line from object to camera, so several such objects
    // stay parallel wherever they stand.
    transform().SetRotation(engine::Quat::LookRotation(camera.forward()));
}

void SetPositionFromVariable::Describe(engine::Type<SetPositionFromVariable>& type) {
    type.Field("m_target", &SetPositionFromVariable::m_target)
        .Field("m_position", &SetPositionFromVariable::m_position);
}

void SetPositionFromVariable::OnEnable() {
    // Places the target first, because the listener hears only later writes.
    OnPositionChanged();
    Listen(m_position, *this, &SetPositionFromVariable::OnPositionChanged);
}

void SetPositionFromVariable::OnDisable() {
    StopListening(m_position, *this, &SetPositionFromVariable::OnPositionChanged);
}

void SetPositionFromVariable::OnPositionChanged() { m_target->SetPosition(m_position.Variable()->Value()); }

}  // namespace Variables
