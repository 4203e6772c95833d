/*
 * Small scene components that show or hide a target, copy its position, face it, turn on an axis,
 * swap a world icon, or pass trigger callbacks on as events. The Describe functions register
 * fields and methods under string names, so a renamed member still has to answer to the name given
 * there. The components hold no state in common. Their work runs in engine callbacks or in
 * registered methods such as Disable and HubDoorIcon.
 */
#include "games/portals/utilities/SceneHelpers.h"

#include "games/portals/global/GameManager.h"
#include "platform/core/Time.h"

namespace Portals {

using namespace engine;

namespace {
// Degrees per frame, not per second: 60 frames a second give -1.2 degrees a second, 30 frames give
// -0.6.
constexpr float kYStepPerFrame = -0.02f;

bool IsPlayer(const Collider& other) { return other.object().tag() == "Player"; }
}  // namespace

void AnimatorEventHelper::Describe(Type<AnimatorEventHelper>& type) {
    type.Field("DoorEventOpen", &AnimatorEventHelper::DoorEventOpen)
        .Field("DoorEventAjar", &AnimatorEventHelper::DoorEventAjar)
        .Method("OnDoorEventOpen", &AnimatorEventHelper::OnDoorEventOpen)
        .Method("OnDoorEventAjar", &AnimatorEventHelper::OnDoorEventAjar);
}

void DisableTarget::Describe(Type<DisableTarget>& type) {
    type.Field("target", &DisableTarget::target).Method("Disable", &DisableTarget::Disable);
}

void DisableTarget::Disable() { SetActive(target, false); }

void EnableTargetGO::Describe(Type<EnableTargetGO>& type) { type.Field("target", &EnableTargetGO::target); }

void EnableTargetGO::OnEnable() { SetActive(target, true); }

void FollowPosition::Describe(Type<FollowPosition>& type) { type.Field("target", &FollowPosition::target); }

void FollowPosition::OnUpdate() {
    // Only the position is copied, not rotation or scale. A target that moves later in the same
    // frame is followed one frame late.
    if (target) transform().SetPosition(target->transform().position());
}

void LookAtTarget::Describe(Type<LookAtTarget>& type) { type.Field("target", &LookAtTarget::target); }

void LookAtTarget::OnStart() {
    // The main camera replaces a target assigned beforehand; without a main camera the assigned
    // one stays.
    if (const Ref<Camera> camera = Camera::Main()) target = camera->object();
}

void LookAtTarget::OnUpdate() {
    if (target) transform().LookAt(target->transform().position());
}

void GetWorldSprite::Describe(Type<GetWorldSprite>& type) {
    type.Method("ChangeWorldIcon", &GetWorldSprite::ChangeWorldIcon)
        .Method("HubDoorIcon", &GetWorldSprite::HubDoorIcon);
}

void GetWorldSprite::Show(const Ref<Sprite>& icon) {
    // Looked up here as well, so that a call arriving before OnStart still finds the image.
    if (!worldIconIMG) worldIconIMG = GetComponent<Image>();
    if (!worldIconIMG) return;
    worldIconIMG->sprite = icon;
    // Has to follow the sprite assignment, since the native size is that of the sprite now set.
    worldIconIMG->SetNativeSize();
}

void GetWorldSprite::ChangeWorldIcon() {
    const Ref<GameManager> manager = GameManager::Instance();
    // With no active world the icon shown before stays.
    if (manager && manager->activeWorld) Show(manager->activeWorld->worldIcon);
}

void GetWorldSprite::HubDoorIcon() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->currentWorld) Show(manager->currentWorld->worldIcon);
}

void RotateYAxis::OnUpdate() { transform().Rotate({0, kYStepPerFrame, 0}); }

void RotateZAxis::Describe(Type<RotateZAxis>& type) { type.Field("_anglesPerSecond", &RotateZAxis::_anglesPerSecond); }

void RotateZAxis::OnUpdate() {
    const Vec3 angles = transform().localEulerAngles();
    // Adds to z alone and writes x and y back as read. At 90 degrees a second a frame of 0.02
    // seconds adds 1.8 degrees.
    transform().SetLocalEulerAngles({angles.x, angles.y, angles.z + Time::Delta() * _anglesPerSecond});
}

void SpinObject::Describe(Type<SpinObject>& type) { type.Field("spinSpeed", &SpinObject::spinSpeed); }

void SpinObject::OnUpdate() { transform().Rotate({0, spinSpeed * Time::Delta(), 0}); }

void TriggerOrvantEventHelper::Describe(Type<TriggerOrvantEventHelper>& type) {
    type.Field("OnTriggerEnterEvent", &TriggerOrvantEventHelper::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &TriggerOrvantEventHelper::OnTriggerExitEvent)
        .Field("OnTriggerStayEvent", &TriggerOrvantEventHelper::OnTriggerStayEvent);
}

void TriggerOrvantEventHelper::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) OnTriggerEnterEvent.Raise();
}

void TriggerOrvantEventHelper::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) OnTriggerExitEvent.Raise();
}

void TriggerOrvantEventHelper::OnTriggerStay(Collider& other) {
    if (IsPlayer(other)) OnTriggerStayEvent.Raise();
}

void OrvantEventHelper::Describe(Type<OrvantEventHelper>& type) {
    type.Field("OnEnableEvent", &OrvantEventHelper::OnEnableEvent)
        .Field("OnDisableEvent", &OrvantEventHelper::OnDisableEvent);
}

// The look's up is downwards; only the turn about y is kept.
void Billboard::OnLateUpdate() {
    if (!cam) return;
    transform().LookAt(cam->transform().position(), Vec3{0, -1, 0});
    // LookAt also pitches the object, so x and z are cleared afterwards. The angles are local, so
    // a tilt of the parent still shows.
    transform().SetLocalEulerAngles({0, transform().localEulerAngles().y, 0});
}

}  // namespace Portals
