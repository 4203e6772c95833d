/*
 * Small scene components that work independently of each other: they fire animations, show or hide
 * objects, hold or turn transforms, spawn test objects, set layers and widen a camera's culling.
 * Some act once at creation or start, others every frame, and one on a trigger contact. The ones
 * that correct a transform do so in the late update, so that they have the last word over changes
 * made in the ordinary update. The keyboard shortcuts all go through DeveloperKey.
 */
#include "games/herorunner/effects/SceneUtilities.h"

#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

using KestroUtils::DeveloperKey;

void AnimCaller::Describe(engine::Type<AnimCaller>& type) {
    type.Field("m_TriggerNameQ", &AnimCaller::m_TriggerNameQ)
        .Field("m_TriggerNameW", &AnimCaller::m_TriggerNameW)
        .Field("m_TriggerNameR", &AnimCaller::m_TriggerNameR)
        .Field("m_TriggerName4", &AnimCaller::m_TriggerName4)
        .Field("m_boolTrigger_1", &AnimCaller::m_boolTrigger_1)
        .Field("m_boolTrigger_2", &AnimCaller::m_boolTrigger_2)
        .Field("m_boolTrigger_3", &AnimCaller::m_boolTrigger_3)
        .Field("m_boolTrigger_4", &AnimCaller::m_boolTrigger_4)
        .Field("m_MyGameObject", &AnimCaller::m_MyGameObject)
        .Field("m_Animator", &AnimCaller::m_Animator);
}

// The key only raises the first flag, so a key press and a flag set from elsewhere take the same
// path. Several flags raised in one frame fire in order, from 1 to 4.
void AnimCaller::OnUpdate() {
    if (DeveloperKey(engine::Key::Space)) m_boolTrigger_1 = true;
    // The table holds pointers, so clearing a request in the loop clears the member itself.
    const std::pair<bool*, const std::string*> requests[] = {{&m_boolTrigger_1, &m_TriggerNameQ},
                                                             {&m_boolTrigger_2, &m_TriggerNameW},
                                                             {&m_boolTrigger_3, &m_TriggerNameR},
                                                             {&m_boolTrigger_4, &m_TriggerName4}};
    for (const auto& [asked, trigger] : requests) {
        // The flag is cleared before the animator is looked up, so a request made while there is
        // none is dropped and does not fire later.
        if (!std::exchange(*asked, false)) continue;
        m_Animator = m_MyGameObject ? m_MyGameObject->GetComponent<engine::Animator>() : nullptr;
        if (m_Animator) m_Animator->SetTrigger(*trigger);
    }
}

void ObjectsVisibility::Describe(engine::Type<ObjectsVisibility>& type) {
    type.Field("m_colliderTag", &ObjectsVisibility::m_colliderTag)
        .Field("m_GameObjects", &ObjectsVisibility::m_GameObjects)
        .Field("m_SetActive", &ObjectsVisibility::m_SetActive);
}

// Acts on entry only: nothing here turns the objects back when the collider leaves. Empty entries
// in the list are skipped.
void ObjectsVisibility::OnTriggerEnter(engine::Collider& other) {
    if (other.object().tag() != m_colliderTag) return;
    for (const engine::Ref<engine::SceneObject>& shown : m_GameObjects) {
        if (shown) shown->SetActive(m_SetActive);
    }
}

void ShadowProjectionManager::Describe(engine::Type<ShadowProjectionManager>& type) {
    type.Field("KestroShadowGlowIntensity", &ShadowProjectionManager::KestroShadowGlowIntensity)
        .Field("ShadowObj", &ShadowProjectionManager::ShadowObj)
        .Field("GlowObj", &ShadowProjectionManager::GlowObj)
        .Field("ShadowLowColor", &ShadowProjectionManager::ShadowLowColor)
        .Field("ShadowHighColor", &ShadowProjectionManager::ShadowHighColor)
        .Field("GlowLowColor", &ShadowProjectionManager::GlowLowColor)
        .Field("GlowHighColor", &ShadowProjectionManager::GlowHighColor);
}

void UtilityLockYTransform::Describe(engine::Type<UtilityLockYTransform>& type) {
    type.Field("lockTransform", &UtilityLockYTransform::lockTransform)
        .Field("newTransform", &UtilityLockYTransform::newTransform);
}

void UtilityLockYTransform::OnLateUpdate() {
    const engine::Vec3 at = transform().localPosition();
    // Only the y of lockTransform is used; x and z stay as they are. The lock is on the local
    // position, so a moving parent still carries the object up and down.
    newTransform = {at.x, lockTransform.y, at.z};
    transform().SetLocalPosition(newTransform);
}

void UtilityLookAtCam::Describe(engine::Type<UtilityLookAtCam>& type) {
    type.Field("lookAtObject", &UtilityLookAtCam::lookAtObject).Field("target", &UtilityLookAtCam::target);
}

// The search by name runs once. If no object is called "camera", a target that was already set
// stays in use.
void UtilityLookAtCam::OnStart() {
    lookAtObject = engine::SceneObject::Find("camera");
    if (lookAtObject) target = lookAtObject->transform();
}

void UtilityLookAtCam::OnLateUpdate() {
    if (target) transform().LookAt(target->position());
}

void VFXTestObjectSpawner::Describe(engine::Type<VFXTestObjectSpawner>& type) {
    type.Field("IsSpawningFromTimer", &VFXTestObjectSpawner::IsSpawningFromTimer)
        .Field("timeRemaining", &VFXTestObjectSpawner::timeRemaining)
        .Field("timerLength", &VFXTestObjectSpawner::timerLength)
        .Field("prefab", &VFXTestObjectSpawner::prefab);
}

// The copy appears at the spawner's position with an identity rotation, so turning the spawner has
// no effect on it.
void VFXTestObjectSpawner::Spawn() {
    if (prefab) engine::Clone(*prefab, engine::Placement{nullptr, transform().position(), engine::Quat{}});
}

// The key spawns whether or not the timer runs, and does not restart the timer.
void VFXTestObjectSpawner::OnUpdate() {
    if (DeveloperKey(engine::Key::X)) Spawn();
    if (!IsSpawningFromTimer) return;
    // The frame that brings the time to zero still returns, and the next one spawns. With a
    // timerLength of 1 and frames of 0.25 seconds, four frames count down and the fifth spawns. A
    // timeRemaining of zero at the start spawns at once.
    if (timeRemaining > 0) {
        timeRemaining -= engine::Time::Delta();
        return;
    }
    timeRemaining = timerLength;
    Spawn();
}

void TagLayerSetter::Describe(engine::Type<TagLayerSetter>& type) {
    type.Field("wantedTag", &TagLayerSetter::wantedTag)
        .Field("wantedLayer", &TagLayerSetter::wantedLayer)
        .Field("allChild", &TagLayerSetter::allChild);
}

// An empty tag or layer name means leave it alone. The tag goes to this object only, while the
// layer can also go to its descendants.
void TagLayerSetter::OnCreate() {
    if (!wantedTag.empty()) object().SetTag(wantedTag);
    if (wantedLayer.empty()) return;
    const int layer = engine::Layers::Named(wantedLayer);
    // A negative number means that no layer has this name, so the object keeps its own.
    if (layer < 0) return;
    object().SetLayer(layer);
    if (!allChild) return;
    // Inactive descendants are skipped and keep their layer, and objects added later are not
    // reached, since this runs once.
    for (const engine::Ref<engine::SceneObject>& each : engine::Descendants(object(), engine::Inactive::Skip)) {
        each->SetLayer(layer);
    }
}

void DisableFrustrumCulling::Describe(engine::Type<DisableFrustrumCulling>& type) {
    type.Field("cam", &DisableFrustrumCulling::cam);
}

void DisableFrustrumCulling::OnStart() {
    cam = GetComponent<engine::Camera>();
    Widen();
}

// On the first enable the camera may not have been looked up yet, and OnStart() then does the
// widening. Later enables must repeat it because OnDisable() takes it away.
void DisableFrustrumCulling::OnEnable() {
    if (cam) Widen();
}

void DisableFrustrumCulling::Widen() {
    // Half of the box's side, and its depth.
    constexpr float kHalfSide = 150, kNear = 0.001f, kFar = 99999;
    // The camera multiplies it by its own world-to-view matrix each time it culls.
    if (cam) {
        // The box is 300 units wide and high and almost 100000 deep, so objects well outside the
        // picture still count as visible. Only the culling projection is set here, not the one
        // used for drawing.
        cam->SetCullingProjection(
            engine::Mat4::Orthographic(-kHalfSide, kHalfSide, -kHalfSide, kHalfSide, kNear, kFar));
    }
}

void DisableFrustrumCulling::OnDisable() {
    // An empty value removes the projection set by Widen().
    if (cam) cam->SetCullingProjection(std::nullopt);
}

void Stay::Describe(engine::Type<Stay>& type) { type.Field("initialPosition", &Stay::initialPosition); }

void Stay::OnStart() { initialPosition = transform().position(); }

// Holds the world position, so the object stays put even when its parent moves. Its rotation is
// left free.
void Stay::OnLateUpdate() { transform().SetPosition(initialPosition); }

void UtilityPlayableDirectorController::Describe(engine::Type<UtilityPlayableDirectorController>& type) {
    type.Field("winningCutscene", &UtilityPlayableDirectorController::winningCutscene);
}

// The key press is logged even when no cutscene is set, which tells an unset field apart from a
// key that was not noticed.
void UtilityPlayableDirectorController::OnUpdate() {
    if (!DeveloperKey(engine::Key::Space)) return;
    engine::Log::Info("space key was pressed");
    if (winningCutscene) winningCutscene->Play();
}

}  // namespace Kestro
