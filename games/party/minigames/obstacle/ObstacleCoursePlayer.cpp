/*
 * Drives a runner as a state machine fed by trigger volumes and timers. Touching a hazard's
 * volumes starts a hit, a platform ride or a bot's wait; GameUpdate counts these down and then
 * steps the lane, so a state change moves the lane in the same frame. A hit passes through Hit,
 * Stunned and StunEnd on one shared timer, m_timer, and ends in RestarMovement. m_hazardRef is
 * shared too: it holds either the hazard a bot waits for or the platform being ridden. Init must
 * come before GameUpdate for the runner to have a lane.
 */
#include "games/party/minigames/obstacle/ObstacleCoursePlayer.h"

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/obstacle/ObstacleCourseHazard.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseParams.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr float kStepSoundMs = 500;
constexpr float kFallDelay = 1;        // From the edge of a gap to the drop.
constexpr float kEdgeStep = -0.15f;    // The lane's slide that carries the runner over the edge,
constexpr float kEdgeStepTime = 0.5f;  // and its time.
constexpr float kRespawnSlideTime = 0.01f;
constexpr float kBoardingSlideTime = 0.15f;
constexpr float kHomeSnap = 0.05f;  // Closer than this to its spot, the runner is left where it is.
constexpr float kHomeSpeed = 1;     // Units a second, back to its spot.

}  // namespace

void ObstacleCoursePlayer::Describe(engine::Type<ObstacleCoursePlayer>& type) {
    type.Field("m_playerId", &ObstacleCoursePlayer::m_playerId);
}

void ObstacleCoursePlayer::Init(int playerId, bool isAi, ObstacleCourseMinigame& game) {
    m_stepTimer = 0;
    m_paramObj = game.paramObj();
    m_playerId = playerId;
    m_isAi = isAi;
    m_game = game;
    m_homeParent = transform().parent();
    if (const engine::Ref<engine::Transform> pivot = Pavo::Common::FindChild(transform(), "Pivot"))
        m_anim = pivot->object().GetComponentInChildren<engine::Animator>();
    // The lane's constructor reads playerId() for its pivot and material and asks the game for the
    // order of pieces, so m_playerId must be set by now.
    m_path = engine::MakeOwned<ObstacleCoursePath>(*this, game.params(), isAi, game);
    m_state = State::Running;
    m_updateAnimation = true;
    if (isAi) m_aiParamObj = ParamsOrDefaults<ObstacleCourseAIParams>(BotParamsHolder(), "ObstacleCourse", "AI");
}

void ObstacleCoursePlayer::OnStart() {
    m_stunFx = EffectUnder(object(), "FxStun");
    m_hitDoorFx = EffectUnder(object(), "FxHit");
    m_hitFallFx = EffectUnder(object(), "FxJumpLose");
    StopEffect(m_stunFx);
    m_rb = object().GetComponent<engine::Rigidbody>();
    // The home spot: Respawn puts the runner back here and FixPosition draws it here while it
    // runs.
    m_startPos = transform().position();
}

// m_anim stays null when no "Pivot" child or no animator under it was found; the runner then plays
// on without animation.
void ObstacleCoursePlayer::SetBool(std::string_view name, bool value) {
    if (m_anim) m_anim->SetBool(name, value);
}

void ObstacleCoursePlayer::Fire(std::string_view trigger) {
    if (m_anim) m_anim->SetTrigger(trigger);
}

void ObstacleCoursePlayer::GameUpdate(float dt) {
    const float t = dt / 1000;
    StepTimers(t);
    PlayFootsteps(dt);
    // The flag limits the animator update to frames after a state change. It also ends the stun
    // effect if that is still showing.
    if (std::exchange(m_updateAnimation, false)) {
        SetBool("isRunning", m_state == State::Running);
        StopEffect(m_stunFx);
    }
    // Zero counts as running, so a stage with a duration of 0 still ends on the next update; -1
    // means idle. Each handler sets the time of the next stage, and the else-if chain takes one
    // stage per frame. With both stun times at 1, about two seconds pass between Respawn and
    // running on.
    if (m_timer >= 0) {
        m_timer -= t;
        if (m_timer <= 0) {
            if (m_state == State::Hit) {
                Respawn();
            } else if (m_state == State::StunEnd) {
                RestarMovement();
            } else if (m_state == State::Stunned) {
                StunEnd();
            }
        }
    }
    if (m_path) m_path->GameUpdate(dt);
    if (m_state == State::Running) FixPosition(dt);
}

void ObstacleCoursePlayer::StepTimers(float t) {
    // The drop waits out kFallDelay so that the lane's short slide can first carry the runner over
    // the edge; gravity then does the rest.
    if (m_falling && m_fallTimer > 0) {
        m_fallTimer -= t;
        if (m_fallTimer <= 0 && m_rb) {
            if (!m_rb->useGravity) {
                m_rb->useGravity = true;
                SetBool("isFalling", false);
            } else {
                PlayEffect(m_hitFallFx);
            }
        }
    }
    if (m_aiWait.Waiting()) {
        // The awaited hazard is forgotten once it opens; the bot runs on a moment later.
        const bool passable = !m_hazardRef || m_hazardRef->IsActive();
        // With the reference gone, later frames count as passable even if the hazard closes again,
        // so the bot's last moment of waiting is not cut off. It also frees OnTriggerStay to board
        // a platform.
        if (passable) m_hazardRef = nullptr;
        if (m_aiWait.Step(t, passable)) Pause(false);
    }
    if (m_platformTimer > 0) {
        m_platformTimer -= t;
        if (m_platformTimer <= 0) GetOnPlatform();
    }
}

void ObstacleCoursePlayer::PlayFootsteps(float dt) {
    if (m_isAi || m_state != State::Running) return;
    // The time is kept through a stop: 400 ms of running, a pause and 100 ms more make one step
    // sound.
    m_stepTimer += dt;
    if (m_stepTimer < kStepSoundMs) return;
    m_stepTimer = 0;
    Pavo::AppSounds::PlaySound(Pavo::Common::RandomInt(1, 2) == 1 ? SoundDemo::HANDLE_SND_OBSTACLE_STEP1
                                                                  : SoundDemo::HANDLE_SND_OBSTACLE_STEP2,
                               1);
}

void ObstacleCoursePlayer::Pause(bool value) {
    // Stored before the state check, so a button pressed during a stun or a ride is remembered:
    // RestarMovement and GetOffPlatform read it and go to Paused instead of Running.
    m_paused = value;
    if (m_state != State::Running && m_state != State::Paused) return;
    m_state = value ? State::Paused : State::Running;
    m_updateAnimation = true;
}

void ObstacleCoursePlayer::RestarMovement() {
    m_state = m_paused ? State::Paused : State::Running;
    m_updateAnimation = true;
}

void ObstacleCoursePlayer::SetFinished(bool winner) {
    // The first call decides between win and lose; later ones change nothing.
    if (std::exchange(m_finished, true)) return;
    StopEffect(m_stunFx);
    SetBool("isFalling", false);
    SetBool("isDizzy", false);
    // A runner that finishes while stunned keeps its state, but m_paused makes its recovery end in
    // Paused.
    Pause(true);
    if (m_path) m_path->HideTraps();
    if (winner) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_OBSTACLE_MATCH, 1);
        Fire("win");
    } else {
        Fire("lose");
    }
}

void ObstacleCoursePlayer::Hit(ObstacleCourseHazard& hazard) {
    // Further volumes touched during a hit must not restart its timer or replace the piece to
    // respawn on.
    if (m_state == State::Hit) return;
    m_segmentRef = hazard.Segment();
    if (hazard.type == HazardType::Fall) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_OBSTACLE_JUMP, 1);
        hazard.Pause(true, true);
        SetBool("isFalling", true);
        m_fallTimer = kFallDelay;
        m_falling = true;
        // Moves the lane by -0.15 - 0 = -0.15 along x, the same way as running does. The hazard is
        // held from here until Respawn releases it.
        if (m_path) m_path->FixPathPosition({kEdgeStep, 0, 0}, {}, kEdgeStepTime);
    } else {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_OBSTACLE_COLLIDE, 1);
        PlayEffect(m_hitDoorFx);
        Fire("isHit2");
    }
    if (!m_isAi) SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, 0);
    SetBool("isDizzy", true);
    SetBool("isRunning", false);
    m_state = State::Hit;
    m_timer = HitTime(hazard.type);
}

void ObstacleCoursePlayer::Respawn() {
    m_state = State::Stunned;
    if (m_falling) {
        // Without this the runner would keep its falling speed and drop again from its home spot.
        if (m_rb) {
            m_rb->useGravity = false;
            m_rb->SetVelocity({});
        }
        PlayEffect(m_hitFallFx);
        // StepTimers needs m_falling, so clearing it also cancels a drop that has not begun.
        m_falling = false;
    }
    // Just the x of both points counts, so how far the runner has dropped does not matter. The
    // slide takes 0.01 seconds, less than a frame at 60 a second, and the lane's update later in
    // this same frame completes it.
    if (m_path && m_segmentRef && m_segmentRef->respawnPoint)
        m_path->FixPathPosition(transform().position(), m_segmentRef->respawnPoint->position(), kRespawnSlideTime);
    transform().SetPosition(m_startPos);
    PlayEffect(m_stunFx);
    if (m_segmentRef && m_segmentRef->m_hazard) m_segmentRef->m_hazard->Pause(false, true);
    m_timer = m_paramObj ? m_paramObj->waitTimeStun : 0;
}

void ObstacleCoursePlayer::StunEnd() {
    StopEffect(m_stunFx);
    SetBool("isFalling", false);
    SetBool("isDizzy", false);
    m_state = State::StunEnd;
    m_timer = m_paramObj ? m_paramObj->waitTimeStunEnd : 0;
}

void ObstacleCoursePlayer::AttachToPlatform(ObstacleCourseHazard& hazard) {
    if (!hazard.IsActive()) return;
    m_hazardRef = hazard;
    hazard.Pause(true, false);
    // Waiting has no entry in the m_timer chain, stops the scroll and makes Pause record the wish
    // alone. The state lasts until GetOffPlatform.
    m_state = State::Waiting;
    if (m_path && hazard.onPlatformRef)
        m_path->FixPathPosition(transform().position(), hazard.onPlatformRef->position(), kBoardingSlideTime);
    // Equal to the slide's time, so the runner is attached when the platform has come under it.
    m_platformTimer = kBoardingSlideTime;
}

void ObstacleCoursePlayer::GetOnPlatform() {
    m_platformTimer = 0;
    if (!m_hazardRef) return;
    m_hazardRef->AttachPlayer(*this);
    if (const engine::Ref<engine::Transform> board = m_hazardRef->onPlatformRef) {
        transform().SetParent(board);
        const engine::Vec3 local = transform().localPosition();
        // Centres the runner on the board in x and z and keeps its height; as a child of the board
        // it is carried along.
        transform().SetLocalPosition({0, local.y, 0});
    }
    m_updateAnimation = true;
}

// The hazard is told to restart before its reference is dropped, and dropping it lets the next
// platform be boarded. An offset left by the ride is worked off by FixPosition once the runner
// runs.
void ObstacleCoursePlayer::GetOffPlatform() {
    if (m_hazardRef) m_hazardRef->RestartBlocking();
    m_state = m_paused ? State::Paused : State::Running;
    transform().SetParent(m_homeParent);
    m_updateAnimation = true;
    m_hazardRef = nullptr;
}

void ObstacleCoursePlayer::AICheck(ObstacleCourseHazard& hazard) {
    if (!m_aiParamObj) return;
    const float r = Pavo::Common::Random();
    // One random draw decides each entry into the volume. When the bot stops, m_hazardRef tells
    // StepTimers which hazard to watch.
    if (!m_aiWait.Check(m_aiParamObj->tuning, hazard.type, r)) return;
    Pause(true);
    m_hazardRef = hazard;
}

void ObstacleCoursePlayer::FixPosition(float dt) {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 way = m_startPos - at;
    const float length = way.Length();
    // Also keeps the division below away from a zero length.
    if (length <= kHomeSnap) return;
    // At 0.5 units from home, a 20 ms frame moves 0.02 units, or 4% of the way; the minimum stops
    // it from overshooting.
    transform().SetPosition(at + way * (std::min(dt / 1000 * kHomeSpeed, length) / length));
}

engine::Ref<ObstacleCourseHazard> ObstacleCoursePlayer::OwnHazardOf(engine::Collider& other, bool& foreign) const {
    const engine::Ref<ObstacleCourseHazard> hazard = other.object().GetComponentInParent<ObstacleCourseHazard>();
    const engine::Ref<ObstacleCourseSegment> segment = hazard ? hazard->Segment() : nullptr;
    // A hazard without a piece cannot be matched to a lane and counts as the runner's own.
    // `foreign` is set on every call, and a null result with it false means there was no hazard
    // above the volume.
    foreign = segment && m_path && segment->path != engine::Ref(*m_path);
    return foreign ? nullptr : hazard;
}

void ObstacleCoursePlayer::OnTriggerEnter(engine::Collider& other) {
    if (m_finished) return;
    bool foreign = false;
    const engine::Ref<ObstacleCourseHazard> hazard = OwnHazardOf(other, foreign);
    if (foreign || !hazard) return;
    const std::string& name = other.object().name();
    // A paused hazard does not knock the runner down; boarding pauses the hazard as well.
    if (name == "FailCollider" && !hazard->IsPaused()) Hit(*hazard);
    if (name == "PlatformTrigger" && m_state == State::Running) AttachToPlatform(*hazard);
    if (name == "AICollider" && m_isAi) AICheck(*hazard);
}

// Entering fires once, so a runner that arrived while the platform was away, or while it was not
// running, gets its chance here. The cheap tests come first because this repeats for as long as
// the volumes overlap.
void ObstacleCoursePlayer::OnTriggerStay(engine::Collider& other) {
    if (m_finished || m_hazardRef || m_state != State::Running || other.object().name() != "PlatformTrigger") return;
    bool foreign = false;
    if (const engine::Ref<ObstacleCourseHazard> hazard = OwnHazardOf(other, foreign)) AttachToPlatform(*hazard);
}

}  // namespace QEL::ObstacleCourse
