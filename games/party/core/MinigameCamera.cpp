/*
 * Moves a minigame's camera through two sequences, the flight in before play and the zoom on the
 * winner after it, and turns the characters between their playing pose and facing the camera.
 * GameUpdate drives both: it first waits out a short delay and calls PartyFlow::StartIntro, then,
 * once InitGameTransition has set m_start, runs a timer and the current flight. When either ends,
 * NextStepOnSequence acts on m_phase and sets up what follows. ZoomWinner switches the phase to
 * the outro.
 */
#include "games/party/core/MinigameCamera.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/PartyFlow.h"
#include "games/party/core/SoundDemo.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL {
namespace {

// In seconds, whereas GameUpdate receives milliseconds and converts them.
constexpr float kIntroDelay = 0.1f, kStep = 0.5f, kRotate = 0.5f, kOutroWait = 1.5f, kZoomWait = 2, kZoomed = 1,
                kCelebration = 2, kWinnerEffectSeconds = 5;
constexpr float kStillDegrees = 5;

// The angle between two rotations in degrees. A quaternion and its negative stand for the same
// rotation, hence the absolute value. A dot of 0.7071 gives 2 * 45 = 90 degrees; above 0.999999, a
// turn of less than about 0.16 degrees, the answer is 0.
float TurnAngle(engine::Quat a, engine::Quat b) {
    const float dot = std::abs(engine::Dot(a, b));
    if (dot > 0.999999f) return 0;
    return 2 * std::acos(std::min(dot, 1.f)) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void MinigameCamera::Describe(engine::Type<MinigameCamera>& type) {
    type.Field("gameTransition", &MinigameCamera::gameTransition)
        .Field("waitForOutro", &MinigameCamera::waitForOutro)
        .Field("transitionSpeed", &MinigameCamera::transitionSpeed)
        .Field("startGemTime", &MinigameCamera::startGemTime);
}

void MinigameCamera::Init(BaseMinigame& minigame) {
    // Set before the early return, as a camera without transitions also needs this delay to reach
    // StartIntro().
    m_introTimer = kIntroDelay;
    m_minigame = minigame;
    if (!gameTransition) return;
    if (const engine::Ref<engine::SceneObject> start = engine::SceneObject::Find("CamStartPos")) {
        transform().SetPosition(start->transform().position());
        transform().SetRotation(start->transform().rotation());
    }
    m_startPos = transform().position();
    m_startRot = transform().rotation();
}

// GameIntro calls this when the introduction is over. Setting m_start takes GameUpdate out of its
// waiting branch and into the sequence.
void MinigameCamera::InitGameTransition() {
    m_introTimer = kIntroDelay;
    m_phase = CameraPhase::StartShot;
    m_start = true;
}

// Records two poses of one character, as it stood and facing the camera, and leaves it in the
// second. RotateCharacters later blends between them.
void MinigameCamera::MakePlayerLookAt(int playerId, bool lookAtCamera) {
    m_lookAtCamera = lookAtCamera;
    if (!lookAtCamera || !m_minigame || playerId < 0 || playerId > 3) return;
    const engine::Ref<engine::SceneObject> character = m_minigame->avatarOf(playerId);
    if (!character) return;
    const std::size_t slot = static_cast<std::size_t>(playerId);
    m_originalRot[slot] = character->transform().rotation();
    if (Global::Shared().minigameId != Global::MINIGAME_KAYAKRACE) {
        const engine::Vec3 at = transform().position();
        // Aiming at height 0 below the camera keeps a character that stands at height 0 upright.
        character->transform().LookAt({at.x, 0, at.z});
    }
    // In the kayak race this equals the original rotation, so StartRotateCharacters sees no turn
    // and starts no walk.
    m_helloRot[slot] = character->transform().rotation();
}

void MinigameCamera::StartRotateCharacters() {
    if (m_minigame) {
        for (int slot = 0; slot < 4; ++slot) {
            const std::size_t s = static_cast<std::size_t>(slot);
            const engine::Ref<engine::Animator> animator = m_minigame->animatorOf(slot);
            if (animator && TurnAngle(m_originalRot[s], m_helloRot[s]) > kStillDegrees)
                animator->SetBool("isWalking", true);
        }
    }
    m_introTimer = kRotate;
    m_rotateTimer = kRotate;
    m_rotateCharacters = m_lookAtCamera;
}

void MinigameCamera::ZoomWinner(int playerId, bool lookAtCamera) {
    m_lookAtCamera = lookAtCamera;
    winnerId = playerId;
    m_zoomAsked = true;
    if (gameTransition) {
        // waitForOutro has to be above 0, since GameUpdate advances the phase only when a running
        // timer crosses 0.
        m_introTimer = waitForOutro;
        m_phase = CameraPhase::StartOutro;
    }
    if (Global::Shared().minigameId == Global::MINIGAME_LIGHTINGGEMSHOP && m_lookAtCamera)
        MakePlayerLookAt(playerId, true);
}

void MinigameCamera::FollowWinner(int playerId) {
    if (!m_zoomAsked || playerId == winnerId) return;
    winnerId = playerId;
    if (!gameTransition) return;
    switch (m_phase) {
        // The outro takes the target's shot when it ends.
        case CameraPhase::StartOutro:
        case CameraPhase::WaitOnOutro: return;
        // The shot is taken and the flight is yet to start.
        case CameraPhase::StartZoom: AimAtZoomShot(); return;
        // In the flight to the earlier winner, or there: on to the new one.
        default:
            AimAtZoomShot();
            m_transitionSpeed = transitionSpeed;
            m_transition = true;
            m_lerpTime = 0;
            return;
    }
}

// Only stores the two ends of the flight, for winner 0 towards "CamZoomPos1"; the StartZoom step
// sets it going. The camera must stand still in between, or it would jump back to the stored
// start.
void MinigameCamera::AimAtZoomShot() {
    const engine::Ref<engine::SceneObject> shot =
        engine::SceneObject::Find("CamZoomPos" + std::to_string(winnerId + 1));
    if (!shot) return;
    m_startPos = transform().position();
    m_startRot = transform().rotation();
    m_targetPos = shot->transform().position();
    m_targetRot = shot->transform().rotation();
}

// speed is the share of the way covered per second, so 2 takes half a second. If the scene lacks
// the shot nothing moves, and the timer set beside the call carries the sequence on.
void MinigameCamera::FlyTo(std::string_view shot, float speed) {
    const engine::Ref<engine::SceneObject> target = engine::SceneObject::Find(shot);
    if (!target) return;
    m_startPos = transform().position();
    m_startRot = transform().rotation();
    m_targetPos = target->transform().position();
    m_targetRot = target->transform().rotation();
    m_transitionSpeed = speed;
    m_transition = true;
    m_lerpTime = 0;
}

// Called when the timer runs out and when a flight arrives. During the intro's flights both are
// running, so either can advance the phase, and changing kStep or transitionSpeed alters which
// comes first.
void MinigameCamera::NextStepOnSequence() {
    BaseMinigame* game = m_minigame.Get();
    MinigameHud* hud = game ? game->hud() : nullptr;
    switch (m_phase) {
        case CameraPhase::StartShot:
            m_phase = CameraPhase::WaitOnStartShot;
            m_introTimer = kStep;
            break;
        case CameraPhase::WaitOnStartShot:
            FlyTo("CamMiddlePos", 2 * transitionSpeed);
            m_phase = CameraPhase::MoveToPanoramicShot;
            m_introTimer = kStep;
            break;
        case CameraPhase::MoveToPanoramicShot:
            m_phase = CameraPhase::WaitOnPanoramicShot;
            m_introTimer = kStep;
            break;
        case CameraPhase::WaitOnPanoramicShot:
            FlyTo("CamGamePos", transitionSpeed);
            m_phase = CameraPhase::MoveToGameShot;
            m_introTimer = kStep;
            break;
        case CameraPhase::MoveToGameShot:
            m_phase = CameraPhase::WaitOnGameShot;
            m_introTimer = kStep;
            break;
        case CameraPhase::WaitOnGameShot:
            // End has no step of its own, so this timer runs out without effect and the camera
            // rests until ZoomWinner sets a new phase.
            m_phase = CameraPhase::End;
            m_introTimer = kStep;
            break;
        case CameraPhase::StartOutro:
            m_phase = CameraPhase::WaitOnOutro;
            m_introTimer = kOutroWait;
            break;
        case CameraPhase::WaitOnOutro:
            if (hud) hud->OnShowAlertGlow(false);
            if (gameTransition && game) {
                for (int slot = 0; slot < 4; ++slot) {
                    if (const engine::Ref<engine::Animator> animator = game->animatorOf(slot)) {
                        animator->SetBool("minigameFinished", true);
                        animator->SetBool("isWalking", true);
                    }
                }
                // From here RotateCharacters turns towards the camera. That takes 0.5 of the 2
                // seconds before the zoom, so it is over when the flight needs m_lerpTime, which
                // both write.
                reverse = true;
                m_rotateTimer = kRotate;
                m_rotateCharacters = m_lookAtCamera;
                AimAtZoomShot();
            }
            m_phase = CameraPhase::StartZoom;
            m_introTimer = kZoomWait;
            break;
        case CameraPhase::StartZoom:
            m_transitionSpeed = transitionSpeed;
            m_transition = true;
            m_lerpTime = 0;
            if (hud && game) {
                for (const int w : game->winners) hud->OnApplyBounce(w + 1);
            }
            // No timer is set here, so the flight's arrival is what leads on.
            m_phase = CameraPhase::MoveToZoom;
            break;
        case CameraPhase::MoveToZoom:
            m_phase = CameraPhase::WaitOnZoom;
            m_introTimer = kZoomed;
            break;
        case CameraPhase::WaitOnZoom:
            if (hud) hud->ShowMsgWinner();
            if (game) {
                for (const int w : game->winners) {
                    const auto effect = Pavo::AssetManager::Load<engine::SceneObject>(
                        Pavo::AssetType::GAME_COMMON, "FxWinnerP" + std::to_string(w + 1));
                    const engine::Ref<engine::SceneObject> character = game->avatarOf(w);
                    if (!effect || !character) continue;
                    engine::SceneObject& shown =
                        engine::Clone(*effect, engine::Placement{.position = character->transform().position()});
                    if (const auto particles = shown.GetComponent<engine::ParticleSystem>()) particles->Play();
                    engine::Destroy(shown, kWinnerEffectSeconds);
                }
            }
            m_phase = CameraPhase::End;
            m_introTimer = kCelebration;
            break;
        default: break;
    }
}

void MinigameCamera::RotateCharacters() {
    // m_rotateTimer falls from 0.5 to 0, so t falls from 1 to 0, and either way the goal is
    // reached at 0: the original pose, or the one facing the camera when reverse is set. With 0.25
    // seconds left t is 0.5, half way.
    const float t = 2 * m_rotateTimer;
    m_lerpTime = t;
    BaseMinigame* game = m_minigame.Get();
    for (int slot = 0; game && slot < 4; ++slot) {
        const engine::Ref<engine::SceneObject> character = game->avatarOf(slot);
        if (!character) continue;
        const std::size_t s = static_cast<std::size_t>(slot);
        const float k = std::clamp(t, 0.f, 1.f);
        const engine::Quat rotation = reverse ? engine::Slerp(m_helloRot[s], m_originalRot[s], k)
                                              : engine::Slerp(m_originalRot[s], m_helloRot[s], k);
        // This is the goal of the turn; within 5 degrees of it the walk stops.
        const engine::Quat compared = reverse ? m_helloRot[s] : m_originalRot[s];
        character->transform().SetRotation(rotation);
        if (TurnAngle(rotation, compared) < kStillDegrees) {
            if (const engine::Ref<engine::Animator> animator = game->animatorOf(slot))
                animator->SetBool("isWalking", false);
        }
    }
    // The turn ends only on a call with t at or below 0, where the clamp has just set the goal
    // pose exactly.
    if (t > 0) return;
    m_rotateCharacters = false;
    m_lerpTime = 0;
    if (reverse && game) {
        for (auto w = game->winners.rbegin(); w != game->winners.rend(); ++w)
            SoundDemo::PlayVO(*w, SoundDemo::EVENT_VO_WIN, 0);
    }
}

void MinigameCamera::GameUpdate(float dt) {
    const float seconds = dt / 1000;
    if (!gameTransition || !m_start) {
        // A camera without transitions still comes here after InitGameTransition has refilled the
        // timer; m_start then keeps StartIntro() from being called a second time.
        if (m_start || m_introTimer <= 0) return;
        m_introTimer -= seconds;
        if (m_introTimer <= 0) {
            if (PartyFlow* flow = PartyFlow::Current()) flow->StartIntro();
        }
        return;
    }
    if (m_rotateCharacters) RotateCharacters();
    if (m_rotateTimer > 0) m_rotateTimer -= seconds;
    // A timer at or below 0 is not counted again, so each setting fires once. With frames of 16
    // ms, a delay of 0.1 seconds ends on the seventh.
    if (m_introTimer > 0) {
        m_introTimer -= seconds;
        if (m_introTimer <= 0) NextStepOnSequence();
    }
    if (m_transition) {
        m_lerpTime += m_transitionSpeed * seconds;
        const float k = std::clamp(m_lerpTime, 0.f, 1.f);
        transform().SetRotation(engine::Lerp(m_startRot, m_targetRot, k));
        transform().SetPosition(m_startPos + (m_targetPos - m_startPos) * k);
        if (m_lerpTime >= 1) {
            // Cleared before the next step, which may start a new flight and set both again;
            // clearing afterwards would cancel it.
            m_lerpTime = 0;
            m_transition = false;
            NextStepOnSequence();
        }
    }
}

}  // namespace QEL
