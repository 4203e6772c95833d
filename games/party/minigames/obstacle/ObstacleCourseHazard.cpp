/*
 * Runs the hazards of the track pieces and the goal. A segment passes its frame to its hazard,
 * whose clock says when to warn and when to switch between blocking and passable; ChangeState then
 * brings the animation, warning and sound into line. A gap also carries a runner: AttachPlayer
 * starts a boarding time, after which EndCarry runs twice, first to start the carry and then to
 * let the runner off. The goal marks its runner as finished and has the course save the scores.
 */
#include "games/party/minigames/obstacle/ObstacleCourseHazard.h"

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseParams.h"
#include "games/party/minigames/obstacle/ObstacleCoursePath.h"
#include "games/party/minigames/obstacle/ObstacleCoursePlayer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr float kBoardingTime = 0.25f;  // From stepping onto a platform to its carry.
constexpr float kCarryTime = 0.5f;
constexpr float kAlertNearX = 0.5f, kAlertFarX = 10;  // The warning is heard for pieces this far ahead.

}  // namespace

void ObstacleCourseSegment::Describe(engine::Type<ObstacleCourseSegment>& type) {
    type.Field("m_hazard", &ObstacleCourseSegment::m_hazard)
        .Field("respawnPoint", &ObstacleCourseSegment::respawnPoint)
        .Field("endPoint", &ObstacleCourseSegment::endPoint);
}

void ObstacleCourseSegment::GameUpdate(float dt) {
    if (m_hazard) m_hazard->GameUpdate(dt);
}

void ObstacleCourseHazard::Describe(engine::Type<ObstacleCourseHazard>& type) {
    type.Field("type", &ObstacleCourseHazard::type)
        .Field("onPlatformRef", &ObstacleCourseHazard::onPlatformRef)
        .Field("offPlatformRef", &ObstacleCourseHazard::offPlatformRef);
}

// Without a "Params" object the window and warning times are 0 and the blocking time is 1 s. The
// clock is made last, and until it exists GameUpdate and ChangeState do nothing.
void ObstacleCourseHazard::OnStart() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<ObstacleCourseParams>();
    m_warnPivot = transform().Find("WarnPivot");
    // The segment is looked for exactly two levels up. If the hazard sits at another depth
    // m_segment stays null, which silences its sounds and leaves the lane unmoved in a carry.
    if (const engine::Ref<engine::Transform> parent = transform().parent()) {
        if (const engine::Ref<engine::Transform> piece = parent->parent())
            m_segment = piece->object().GetComponent<ObstacleCourseSegment>();
    }
    m_anim = object().GetComponent<engine::Animator>();
    m_windowTime = m_paramObj ? m_paramObj->WindowOf(type) : 0;
    m_active = false;
    const float blockTime = m_paramObj ? m_paramObj->waitTimeObstacle : 1;
    m_clock.emplace(m_windowTime, blockTime, m_paramObj ? m_paramObj->warningTime : 0);
}

void ObstacleCourseHazard::OnDestroy() { ShowWarning(false); }

void ObstacleCourseHazard::GameUpdate(float dt) {
    if (!m_clock) return;
    // From milliseconds to seconds, the unit of the clock and the platform timer.
    const float t = dt / 1000;
    if (!m_paused && m_clock->timer() > 0) {
        const HazardClock::Step step = m_clock->Advance(t, static_cast<bool>(m_warning));
        if (step.warn) ShowWarning(true);
        if (step.changed) ChangeState();
    }
    // Outside the pause check, so a carry goes on while the hazard's own clock is stopped.
    if (m_platformTimer > 0) {
        m_platformTimer -= t;
        if (m_platformTimer <= 0) EndCarry();
    }
}

// Called each time the platform timer runs out: at 0.25 s to start the carry, and 0.5 s later to
// let the runner off.
void ObstacleCourseHazard::EndCarry() {
    if (m_waitingPlayer) {
        if (m_player) m_player->GetOffPlatform();
        return;
    }
    const engine::Ref<ObstacleCourseSegment> segment = m_segment;
    // If either reference point or the lane is missing the path is not moved, but the state still
    // changes and the runner still gets off in time.
    if (segment && segment->path && onPlatformRef && offPlatformRef)
        segment->path->FixPathPosition(onPlatformRef->position(), offPlatformRef->position(), kCarryTime);
    // Called directly, so the hazard switches even while its clock is paused.
    ChangeState();
    m_platformTimer = kCarryTime;
    m_waitingPlayer = true;
}

void ObstacleCourseHazard::ChangeState() {
    if (!m_clock) return;
    // The clock switches first and m_active is copied from it, so the animation and the sound
    // below follow the new state.
    m_clock->Change();
    m_active = m_clock->active();
    if (m_anim) m_anim->SetBool("active", m_active);
    // Clearing the warning at every switch lets the next passable stretch show a new one.
    ShowWarning(false);
    // Heard only on a lane that is not a bot's, for the current piece, while its x is above 0.
    if (m_segment && !m_segment->IsAi() && m_segment->m_isCurrent && m_segment->transform().position().x > 0)
        PlaySound();
}

// Expects m_active to hold the new state already: a door that has just become passable plays
// DOORUP. A gap sounds the same both ways, and type None leaves -1 and plays nothing.
void ObstacleCourseHazard::PlaySound() {
    int sound = -1;
    switch (type) {
        case HazardType::Door:
            sound = m_active ? SoundDemo::HANDLE_SND_OBSTACLE_DOORUP : SoundDemo::HANDLE_SND_OBSTACLE_DOORDOWN;
            break;
        case HazardType::Spikes:
            sound = m_active ? SoundDemo::HANDLE_SND_OBSTACLE_SPIKEUP : SoundDemo::HANDLE_SND_OBSTACLE_SPIKEDOWN;
            break;
        case HazardType::Fall: sound = SoundDemo::HANDLE_SND_OBSTACLE_ROTATE; break;
        case HazardType::None: break;
    }
    if (sound >= 0) Pavo::AppSounds::PlaySound(sound, 1);
}

void ObstacleCourseHazard::ShowWarning(bool show) {
    if (!show) {
        if (m_warning) engine::Destroy(*m_warning);
        // The reference doubles as the flag for a warning being up, both in the check below and in
        // what GameUpdate tells the clock.
        m_warning = nullptr;
        return;
    }
    // A blocking hazard gets no warning, and a second call does not stack another effect on the
    // first.
    if (!m_active || m_warning || !m_warnPivot) return;
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "FxPizzaWarn");
    if (!prefab) return;
    engine::SceneObject& warning = engine::Clone(*prefab, *m_warnPivot);
    warning.transform().SetLocalPosition({});
    warning.transform().SetLocalRotation(engine::Quat::Identity);
    if (const auto particles = warning.GetComponent<engine::ParticleSystem>()) particles->Play();
    m_warning = warning;
    if (!m_segment || m_segment->IsAi()) return;
    const float x = m_segment->transform().position().x;
    // Both limits are exclusive: a piece at x 5 is heard, one at exactly 0.5 or 10 is not.
    if (x > kAlertNearX && x < kAlertFarX) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_OBSTACLE_ALERT, 1);
}

// With updateAnim false the animation keeps its speed, so a pause that froze it has to be lifted
// with updateAnim true.
void ObstacleCourseHazard::Pause(bool value, bool updateAnim) {
    m_paused = value;
    if (updateAnim && m_anim) m_anim->speed = value ? 0.f : 1.f;
}

void ObstacleCourseHazard::AttachPlayer(ObstacleCoursePlayer& player) {
    m_player = player;
    // The boarding time runs out in GameUpdate, so the lane must keep updating this piece for the
    // carry to start.
    m_platformTimer = kBoardingTime;
}

void ObstacleCourseHazard::RestartBlocking() {
    if (m_clock) m_clock->Restart();
    m_player = nullptr;
}

void ObstacleCourseGoal::Describe(engine::Type<ObstacleCourseGoal>&) {}

void ObstacleCourseGoal::OnTriggerEnter(engine::Collider& other) {
    // The collider may belong to a child of the runner, so its parents are searched as well.
    const engine::Ref<ObstacleCoursePlayer> runner = other.object().GetComponentInParent<ObstacleCoursePlayer>();
    if (!runner) return;
    const engine::Ref<ObstacleCourseMinigame> course = runner->game();
    if (!course) return;
    // Must come before SaveScores, which reads the finished flags to rank the runners and then
    // clears them. A runner arriving during the end wait adds no second result, as SaveScores
    // returns early then.
    runner->SetFinished(true);
    course->SaveScores();
}

}  // namespace QEL::ObstacleCourse
