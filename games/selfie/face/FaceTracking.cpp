/*
 * Shows the camera's picture as a character's face and lets other objects react to the tracked
 * one. For the character, `OnLateUpdate` picks up the feed's texture and each face update turns
 * the landmarks into a `FaceCutOut` that is written to the material. `m_shouldRecord` links the
 * two: it is true from the first tracked face until the tracking panel shows, and it decides
 * whether the empty face or the cut-out is visible. The remaining components mostly poll once per
 * update: they follow an object, mirror the tracker's state, drive particles by the mouth, or put
 * a fallen prop back.
 */
#include "games/selfie/face/FaceTracking.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/variables/follow/Followers.h"
#include "games/selfie/face/Object3D.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/core/PerLaunch.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kUprightDegrees = 90;
constexpr float kOffTheHeadBelow = -100;
constexpr float kOutOfTheSceneBelow = -1000;
constexpr int kHeadAbove = 4;  ///< The prop's ancestor that is the head, when it sits on one.

struct TrackingSwitch {
    bool enabled = true;
};
engine::PerLaunch<TrackingSwitch> trackingSwitch;

// Gives the zero vector for an index outside the list, because the indices are scene fields and
// the list may hold fewer points, even none.
engine::Vec3 PointOf(const FaceData& face, int index) {
    const std::vector<engine::Vec3>& points = face.trackPoints();
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index] : engine::Vec3{};
}
}  // namespace

// `feedSize` must not be zero on either axis. In a 640 by 480 feed, a nose at (320, 300) above a
// chin at (320, 200) gives an angle of 90, so rotation 0, and adds (0.5, 0.625) to the face
// offset. With a base scale of 1, a face scale of 2 and 0.5 per unit, the scale is 2.
FaceCutOut FaceCutOut::Of(engine::Vec3 nose, engine::Vec3 chin, engine::Vec2 feedSize, engine::Vec3 faceOffset,
                          float baseScale, float faceScale, float scalePerFaceScale) {
    // The direction runs from chin to nose, and `atan2` covers the full circle, so a nose straight
    // above the chin needs no special case.
    const float angle = std::atan2(nose.y - chin.y, nose.x - chin.x);
    return {.offset = {faceOffset.x + nose.x / feedSize.x, faceOffset.y + nose.y / feedSize.y, faceOffset.z, 0},
            .rotation = kUprightDegrees - angle * kDegreesPerRadian,
            .scale = baseScale + faceScale * scalePerFaceScale};
}

void StaticFaceTracking::Describe(engine::Type<StaticFaceTracking>& type) {
    type.Base<FaceController>()
        .Field("faceReplacementDeactivated", &StaticFaceTracking::faceReplacementDeactivated)
        .Field("NEWROT", &StaticFaceTracking::NEWROT)
        .Field("m_scale", &StaticFaceTracking::m_scale)
        .Field("m_faceOffset", &StaticFaceTracking::m_faceOffset)
        .Field("m_faceZOffsetMultiplier", &StaticFaceTracking::m_faceZOffsetMultiplier)
        .Field("m_EmptyFace", &StaticFaceTracking::m_EmptyFace)
        .Field("m_Tracker", &StaticFaceTracking::m_Tracker)
        .Field("p", &StaticFaceTracking::p)
        .Field("p2", &StaticFaceTracking::p2)
        .Field("p3", &StaticFaceTracking::p3);
}

// Without the panel `TrackingLost` stays false, so a face counts as tracked from the first update.
// Without the setup object only an error is logged and the cut-out still works.
void StaticFaceTracking::OnStart() {
    trackingpanel = SharedObjectInventory::Lookup("Lost Tracking Panel");
    const engine::Ref<engine::SceneObject> setup = SharedObjectInventory::Lookup("Setup Face Tracking");
    if (setup)
        m_cameraController = setup->GetComponent<Object3D>();
    else
        Debug::LogError("Couldn't find 'Setup_Face_Tracking'");
    m_renderer = object().GetComponent<engine::Renderer>();
    SetTracker(false);
}

// Switching off also resets the rotation, so a character without a tracked face stands straight
// instead of keeping its last tilt. The position is left as it was.
void StaticFaceTracking::SetTracker(bool enabled) {
    if (!m_Tracker) return;
    m_Tracker->SetEnabled(enabled);
    if (!enabled) m_Tracker->transform().SetRotation(engine::Quat::Identity);
}

void StaticFaceTracking::ShowFeed() {
    if (!m_renderer) return;
    engine::Material& material = m_renderer->material();
    // Compared first, so that the material is written only when its texture differs.
    if (material.mainTexture() != m_cameraTexture) material.SetMainTexture(m_cameraTexture);
}

void StaticFaceTracking::ShowCutOut() {
    if (m_EmptyFace) m_EmptyFace->SetActive(false);
    if (m_renderer) m_renderer->SetEnabled(true);
    SetTracker(true);
    ShowFeed();
}

void StaticFaceTracking::OnLateUpdate() {
    // Tried again on each late update until the feed shows a texture, and `updateFromFaceData`
    // does nothing before that. Once found, the texture is kept and not looked up again.
    if (!m_cameraTexture)
        if (const engine::Ref<engine::SceneObject> feed = SharedObjectInventory::Lookup("Camera Feed"))
            if (const engine::Ref<engine::Renderer> shown = feed->GetComponent<engine::Renderer>()) {
                m_cameraTexture = shown->material().mainTexture();
                // A shifted or turned cut-out can sample outside the picture. Clamping repeats the
                // edge there, where wrapping would bring in the opposite side.
                if (m_cameraTexture) m_cameraTexture->wrap = engine::TextureWrap::Clamp;
            }
    // While a face is being followed with replacement on, neither branch applies and what
    // `ShowCutOut` set stays.
    if (faceReplacementDeactivated) {
        ShowFeed();
        if (m_EmptyFace) m_EmptyFace->SetActive(false);
        if (m_renderer) m_renderer->SetEnabled(true);
    } else if (!m_shouldRecord) {
        if (m_EmptyFace) m_EmptyFace->SetActive(true);
        if (m_renderer) m_renderer->SetEnabled(false);
    }
}

// Has two phases. While waiting, the first tracked face only places the cut-out and sets
// `m_shouldRecord`; the next update shows it. With replacement off the waiting phase is skipped,
// so the material is placed and shown at once.
void StaticFaceTracking::updateFromFaceData(const FaceData& face) {
    if (!m_cameraTexture) return;
    if (!faceReplacementDeactivated && !m_shouldRecord) {
        // Waiting for a face: the empty one shows until the tracker holds one.
        if (m_renderer) m_renderer->SetEnabled(false);
        if (m_EmptyFace) m_EmptyFace->SetActive(true);
        SetTracker(false);
        // The material is placed before the renderer is switched on, so the cut-out does not
        // appear with values from an earlier face.
        if (!TrackingLost()) {
            UpdateFace(face);
            m_shouldRecord = true;
        }
        return;
    }
    UpdateFace(face);
    ShowCutOut();
    // Cleared only after this face was shown; the next late update then swaps in the empty face,
    // unless replacement is off.
    if (TrackingLost()) m_shouldRecord = false;
}

void StaticFaceTracking::UpdateFace(const FaceData& face) {
    if (m_cameraController) m_rot = m_cameraController->GetRot();
    if (!m_renderer || !m_cameraTexture) return;
    // The landmarks are in feed pixels, so the size must come from the feed's own texture for the
    // offsets to come out as fractions of the picture.
    const engine::Vec2 feed{static_cast<float>(m_cameraTexture->width()),
                            static_cast<float>(m_cameraTexture->height())};
    const FaceCutOut cut = FaceCutOut::Of(PointOf(face, p), PointOf(face, p3), feed, m_faceOffset, m_scale, face.scale,
                                          m_faceZOffsetMultiplier);
    engine::Material& material = m_renderer->material();
    material.SetVector("_Offset", cut.offset);
    material.SetFloat("_Rotation", cut.rotation);
    material.SetFloat("_Scale", cut.scale);
}

void TrackPlayerHeadPosition::Describe(engine::Type<TrackPlayerHeadPosition>& type) {
    type.Field("target", &TrackPlayerHeadPosition::target)
        .Field("UseX", &TrackPlayerHeadPosition::UseX)
        .Field("UseY", &TrackPlayerHeadPosition::UseY)
        .Field("UseZ", &TrackPlayerHeadPosition::UseZ)
        .Field("PosX", &TrackPlayerHeadPosition::PosX)
        .Field("PosY", &TrackPlayerHeadPosition::PosY)
        .Field("PosZ", &TrackPlayerHeadPosition::PosZ);
}

// The flags choose axes of the source, not of the result: `useY` picks the height, which ends up
// in z. With all three set, a target at (4, 5, 6) gives (4, -6, 5).
engine::Vec3 TrackPlayerHeadPosition::Followed(engine::Vec3 own, engine::Vec3 target, bool useX, bool useY, bool useZ) {
    const engine::Vec3 source{useX ? target.x : own.x, useY ? target.y : own.y, useZ ? target.z : own.z};
    return {source.x, -source.z, source.y};
}

// Replaces any target that was set in the scene.
void TrackPlayerHeadPosition::OnCreate() { target = engine::SceneObject::Find("Tracked Object"); }

void TrackPlayerHeadPosition::OnUpdate() {
    const engine::Vec3 own = transform().localPosition();
    // Without its target it follows itself.
    const engine::Vec3 followed = target ? target->transform().localPosition() : own;
    // These hold the chosen source position before its axes are swapped, so they differ from the
    // local position set below.
    PosX = UseX ? followed.x : own.x;
    PosY = UseY ? followed.y : own.y;
    PosZ = UseZ ? followed.z : own.z;
    transform().SetLocalPosition(Followed(own, followed, UseX, UseY, UseZ));
}

void SetPositionFromTracking::Describe(engine::Type<SetPositionFromTracking>& type) {
    type.Field("m_tracker", &SetPositionFromTracking::m_tracker);
}

void SetPositionFromTracking::OnUpdate() {
    if (m_tracker) m_tracker->SetTransformFromTrackingData(transform());
}

void SetActiveIfTrackerActive::Describe(engine::Type<SetActiveIfTrackerActive>& type) {
    type.Field("m_tracker", &SetActiveIfTrackerActive::m_tracker)
        .Field("m_gameObject", &SetActiveIfTrackerActive::m_gameObject);
}

void SetActiveIfTrackerActive::OnUpdate() {
    if (!m_tracker || !m_gameObject) return;
    if (m_gameObject->activeSelf() != m_tracker->IsTrackerActive())
        m_gameObject->SetActive(m_tracker->IsTrackerActive());
}

void ToggleFaceTracking::Describe(engine::Type<ToggleFaceTracking>& type) {
    type.Field("m_enableFaceTracking", &ToggleFaceTracking::m_enableFaceTracking);
}

bool ToggleFaceTracking::FaceTrackingEnabled() { return trackingSwitch->enabled; }

// The switch is shared, so the component created last decides. Changing the field afterwards does
// not reach the switch.
void ToggleFaceTracking::OnCreate() { trackingSwitch->enabled = m_enableFaceTracking; }

void PlayParticlesFromFaceData::Describe(engine::Type<PlayParticlesFromFaceData>& type) {
    type.Base<FaceController>().Field("m_target", &PlayParticlesFromFaceData::m_target);
}

void PlayParticlesFromFaceData::updateFromFaceData(const FaceData& face) {
    if (!m_target) return;
    const bool stopped = !m_target->IsPlaying();
    const bool open = face.isMouthOpen();
    const auto said = [](bool value) { return value ? "True" : "False"; };
    Debug::Log(std::string("Mouth Open") + said(open));
    Debug::Log(std::string("Not playing") + said(stopped));
    Debug::Log(std::string("Should Play Particles") + said(stopped && open));
    // An open mouth with particles already playing changes nothing, so the effect is not restarted
    // on each update.
    if (stopped && open)
        m_target->Play(engine::WithChildren::No);
    else if (!open)
        m_target->Stop(engine::WithChildren::Yes);
}

void ReturnBanana::Describe(engine::Type<ReturnBanana>& type) {
    type.Field("m_target", &ReturnBanana::m_target).Field("returnPos", &ReturnBanana::returnPos);
}

void ReturnBanana::OnUpdate() {
    if (!m_target) return;
    engine::Transform& prop = m_target->transform();
    engine::Ref<engine::Transform> up = prop;
    // Stops early at the root, leaving `up` null, which sends a shallow prop to the second branch
    // below.
    for (int i = 0; i < kHeadAbove && up; ++i) up = up->parent();
    // Both velocities are overwritten, otherwise the speed gathered in the fall would carry the
    // prop off again.
    const auto putBack = [&](engine::Vec3 velocity, engine::Vec3 localPosition) {
        m_target->SetVelocity(velocity);
        m_target->SetAngularVelocity({});
        prop.SetEulerAngles({-90, 0, 0});
        prop.SetLocalPosition(localPosition);
    };
    // The head is recognised by depth and name together, so adding a level between prop and head,
    // or renaming it, moves the prop to the other branch.
    if (up && up->object().name() == "head") {
        if (const engine::Ref<engine::ConstantForce> pull = m_target->object().GetComponent<engine::ConstantForce>())
            pull->force = {0, -20, 0};
        if (prop.parent()) prop.parent()->SetLocalEulerAngles({0, 180, -11});
        // On a head the limit is -100 and the prop returns almost to its parent's origin with a
        // small upward speed. Elsewhere it is -1000, and the prop goes to `returnPos`, also in its
        // parent's space, at speed 50.
        if (m_target->position().y < kOffTheHeadBelow) putBack({0, 1, 0}, {0, 0.01f, 0});
    } else if (m_target->position().y < kOutOfTheSceneBelow) {
        putBack({0, 50, 0}, returnPos);
    }
}

}  // namespace Selfie
