/*
 * Runs the capsule's flight as a chain of phases. Init leads through CloseDoor to Waiting; TakeOff
 * raises the capsule and returns to Waiting; Teleport leads through Landing and OpenDoor to End.
 * GameUpdate first runs down m_timer and only then lets Step act on the phase, so a timer set
 * along with a phase delays that phase.
 */
#include "games/party/board/BigTechCapsule.h"

#include <algorithm>

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

// Waits in seconds, each run down before the next phase acts.
constexpr float kCloseDoor = 0.12f, kTakeOff = 1.8f, kTeleport = 1.2f, kLanded = 0.6f, kOpenDoor = 2.1f;

// Gives null when there is no such child, which Show accepts.
engine::Ref<engine::SceneObject> ChildNamed(const engine::Transform& root, std::string_view name) {
    const engine::Ref<engine::Transform> found = Pavo::Common::FindChild(root, name);
    return found ? engine::Ref<engine::SceneObject>(found->object()) : nullptr;
}

}  // namespace

void BigTechCapsule::Describe(engine::Type<BigTechCapsule>& type) {
    type.Field("m_small", &BigTechCapsule::m_small)
        .Field("m_medium", &BigTechCapsule::m_medium)
        .Field("m_large", &BigTechCapsule::m_large)
        .Field("m_xLarge", &BigTechCapsule::m_xLarge)
        .Field("m_test", &BigTechCapsule::m_test)
        .Method("TakeOff", &BigTechCapsule::TakeOff);
}

void BigTechCapsule::OnCreate() {
    m_animator = object().GetComponent<engine::Animator>();
    m_skinned = ChildNamed(transform(), "SM_CapsuleMoon");
    m_fxPropulse = ChildNamed(transform(), "FxCapsulePropulse");
    m_fxLanding = ChildNamed(transform(), "FxCapsuleLanding");
}

void BigTechCapsule::OnStart() {
    m_shakeValue = 1.2f;
    m_transitionSpeed = 2;
    m_offsetY = 5;
}

void BigTechCapsule::Show(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// The size is clamped to 0 to 3 to fit the four scales, so a size of 5 takes m_xLarge. The avatar
// is kept, to be hidden and shown later.
void BigTechCapsule::Init(PlayerAvatar& avatar) {
    m_capsulePhase = CapsulePhase::Init;
    m_user = avatar;
    const std::array<float, 4> sizes{m_small, m_medium, m_large, m_xLarge};
    const int character = Global::Shared().avatar.at(static_cast<std::size_t>(avatar.playerId()));
    transform().SetLocalScale(
        engine::Vec3(sizes.at(static_cast<std::size_t>(std::clamp(Global::GetCharSize(character), 0, 3)))));
}

// The player vanishes and the shaking starts at once, but the rise waits until the 1.8 seconds
// have passed.
void BigTechCapsule::TakeOff() {
    m_timer = kTakeOff;
    m_canShake = true;
    if (m_user) m_user->Hide(true);
    Show(m_fxPropulse, true);
    m_startPos = transform().position();
    m_targetPos = m_startPos + engine::Vec3(0, m_offsetY, 0);
    m_capsulePhase = CapsulePhase::TakeOff;
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_MARS_PROPULSION, 1);
}

// Takes the point where the descent begins, not where it ends: with an offset of 5, a y of 5 lands
// at 0.
void BigTechCapsule::Teleport(float x, float y, float z) {
    m_timer = kTeleport;
    m_lerpTime = 0;
    transform().SetPosition({x, y, z});
    m_startPos = {x, y, z};
    m_targetPos = m_startPos - engine::Vec3(0, m_offsetY, 0);
    m_capsulePhase = CapsulePhase::Teleport;
}

void BigTechCapsule::Shake() {
    const engine::Vec3 p = engine::Random::OnSphere();
    transform().SetEulerAngles({p.x * m_shakeValue, transform().eulerAngles().y, p.z * m_shakeValue});
}

void BigTechCapsule::GameUpdate(float dt) {
    if (m_canShake) Shake();
    // The frame that uses up the timer still returns, and its surplus is dropped. With frames of
    // 16 ms, 0.12 s lasts eight frames and Step runs in the ninth.
    if (m_timer > 0) {
        m_timer -= dt / 1000;
        return;
    }
    Step(dt / 1000);
}

void BigTechCapsule::Step(float seconds) {
    switch (m_capsulePhase) {
        case CapsulePhase::Init:
            Show(m_skinned, true);
            Show(m_fxPropulse, false);
            Show(m_fxLanding, false);
            m_capsulePhase = CapsulePhase::CloseDoor;
            m_timer = kCloseDoor;
            break;
        case CapsulePhase::CloseDoor:
            if (m_animator) m_animator->SetBool("capsule_open", false);
            m_capsulePhase = CapsulePhase::Waiting;
            break;
        case CapsulePhase::TakeOff:
            m_lerpTime += seconds * m_transitionSpeed;
            // At 2 legs a second, a frame of 125 ms adds 0.25, so the fourth one arrives. The cap
            // at 1 keeps a long frame from overshooting.
            transform().SetPosition(m_startPos + (m_targetPos - m_startPos) * std::min(m_lerpTime, 1.f));
            if (m_lerpTime >= 1) {
                m_canShake = false;
                // Cleared for the next flight, because TakeOff does not reset it.
                m_lerpTime = 0;
                m_capsulePhase = CapsulePhase::Waiting;
            }
            break;
        case CapsulePhase::Teleport:
            // Shaking resumes only after the wait at the top; the descent starts in the next
            // frame.
            m_canShake = true;
            m_capsulePhase = CapsulePhase::Landing;
            break;
        case CapsulePhase::Landing:
            m_lerpTime += seconds * m_transitionSpeed;
            transform().SetPosition(m_startPos + (m_targetPos - m_startPos) * std::min(m_lerpTime, 1.f));
            if (m_lerpTime >= 1) {
                m_timer = kLanded;
                m_lerpTime = 0;
                Show(m_fxPropulse, false);
                Show(m_fxLanding, true);
                if (m_user) m_user->Hide(false);
                m_capsulePhase = CapsulePhase::OpenDoor;
            }
            break;
        case CapsulePhase::OpenDoor:
            if (m_animator) m_animator->SetBool("capsule_open", true);
            // Leaves 2.1 seconds for the open door before End hides the capsule.
            m_timer = kOpenDoor;
            m_canShake = false;
            m_capsulePhase = CapsulePhase::End;
            break;
        // Step does not leave this phase; Init, TakeOff or Teleport has to set another.
        case CapsulePhase::End:
            Show(m_skinned, false);
            Show(m_fxPropulse, false);
            Show(m_fxLanding, false);
            break;
        case CapsulePhase::Waiting: break;
    }
}

}  // namespace QEL::PartyBoard
