/*
 * Runs the three team stages of the course on one shared base. A stage reads its parameter object,
 * ignores presses until it is activated, and gives the active and the support role to the first
 * runner who claims each, pausing that runner. Taps and releases set flags and hint effects, while
 * the timer, wheels, gate and platform move in Update, which takes milliseconds and returns true
 * once the stage is finished. Completing an obstacle lowers the count and empties the roles for
 * the next claim. Stages 1 and 2 end when the count runs out, stage 3 when both runners have
 * finished.
 */
#include "games/party/minigames/obstacle/ObstacleCourseStages.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/util/Common.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCoursePlayer.h"
#include "platform/physics/Collider.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr float kLeafSpeed = 5;   // Units a second, along the leaf's local z.
constexpr float kLeafTravel = 3;  // How far each leaf of the gate slides.
constexpr float kFullTurn = 360;

/// Within `allowance` of a whole turn, from either side.
bool NearWholeTurn(float angle, float allowance) {
    // Wheel angles can be negative, so they are first brought into the positive turn. With an
    // allowance of 10, an angle of -5 becomes 355 and passes the first test, 8 passes the second,
    // and 10 itself is already outside.
    const float a = angle < 0 ? angle + kFullTurn : angle;
    return (a >= kFullTurn - allowance && a < kFullTurn) || (a >= 0 && a < allowance);
}

}  // namespace

void ObstacleCourseMicrogameParams::Describe(engine::Type<ObstacleCourseMicrogameParams>& type) {
    type.Field("pressTime", &ObstacleCourseMicrogameParams::pressTime)
        .Field("obstacleCount", &ObstacleCourseMicrogameParams::obstacleCount)
        .Field("obstacleObj1", &ObstacleCourseMicrogameParams::obstacleObj1)
        .Field("obstacleObj2", &ObstacleCourseMicrogameParams::obstacleObj2)
        .Field("obstacleObj3", &ObstacleCourseMicrogameParams::obstacleObj3)
        .Field("obstacleObj4", &ObstacleCourseMicrogameParams::obstacleObj4)
        .Field("obstacleFx1", &ObstacleCourseMicrogameParams::obstacleFx1)
        .Field("obstacleFx2", &ObstacleCourseMicrogameParams::obstacleFx2)
        .Field("obstacleFx3", &ObstacleCourseMicrogameParams::obstacleFx3)
        .Field("obstacleFx4", &ObstacleCourseMicrogameParams::obstacleFx4)
        .Field("wheelAccel", &ObstacleCourseMicrogameParams::wheelAccel)
        .Field("maxAngularSpeed", &ObstacleCourseMicrogameParams::maxAngularSpeed);
}

// A wheel.

void ObstacleCourseSlot::Describe(engine::Type<ObstacleCourseSlot>& type) {
    type.Field("angleAllowance", &ObstacleCourseSlot::angleAllowance);
}

void ObstacleCourseSlot::OnCreate() { m_rotatingObj = transform().Find("Rotating"); }

void ObstacleCourseSlot::SetRandInitAngle(float angle) {
    m_currentAngle = angle;
    // Rotate adds to the child's rotation while the stored angle is overwritten, so the two agree
    // only when this is called once, on a wheel that has not been turned yet.
    if (m_rotatingObj) m_rotatingObj->Rotate({angle, 0, 0});
}

void ObstacleCourseSlot::GameUpdate(float dt, float wheelAccel, float maxAngularSpeed) {
    // A finished wheel is frozen, so its angle stays on the mark while the gate opens and
    // afterwards.
    if (m_finished) return;
    const float t = dt / 1000;
    if (m_pressing) {
        m_speed = std::min(m_speed + wheelAccel * t, maxAngularSpeed);
    } else if (m_speed > 0) {
        // A released wheel coasts to a halt at the rate it sped up. The stop is reported once,
        // because with the speed at 0 and no press neither branch runs on the next update.
        m_speed -= wheelAccel * t;
        // Steps of 50 ms at 100 degrees a second squared land exactly on 0: that is a stop too.
        if (m_speed <= 0) {
            m_speed = 0;
            OnFinishedMoving();
        }
    }
    // A pressed wheel turns towards negative angles: at 100 degrees a second, a step of 50 ms adds
    // -5.
    const float turn = -m_speed * t;
    m_currentAngle = std::fmod(m_currentAngle + turn, kFullTurn);  // Keeps the sign: within (-360, 360).
    if (m_rotatingObj) m_rotatingObj->Rotate({turn, 0, 0});
}

bool ObstacleCourseSlot::OnWinningAngle() const { return NearWholeTurn(m_currentAngle, angleAllowance); }

void ObstacleCourseSlot::OnFinishedMoving() {
    if (m_finishMovementCallback) m_finishMovementCallback(m_index);
}

// The turning platform.

void ObstacleCoursePlatform::Describe(engine::Type<ObstacleCoursePlatform>& type) {
    type.Field("angleAllowance", &ObstacleCoursePlatform::angleAllowance);
}

void ObstacleCoursePlatform::OnCreate() {
    m_rotatingObj = transform().Find("Rotating");
    // The cylinder is looked up under the rotating child. It is the point that a carried actor is
    // placed against, so without it nothing is carried.
    if (m_rotatingObj) m_platformObj = m_rotatingObj->Find("Cylinder");
}

void ObstacleCoursePlatform::Turn(float degrees) {
    if (m_rotatingObj) m_rotatingObj->Rotate({0, degrees, 0});
}

void ObstacleCoursePlatform::SetRandInitAngle(float angle) {
    m_currentAngle = angle;
    Turn(angle);
}

void ObstacleCoursePlatform::AddAttachedActor(engine::SceneObject* actor) {
    m_attachedActor = actor ? engine::Ref(*actor) : nullptr;
    // The offset is the world distance at the moment of attaching, so the actor has to be in its
    // place on the platform by then. Passing null detaches the current actor.
    if (actor && m_platformObj) m_offset = actor->transform().position() - m_platformObj->position();
}

bool ObstacleCoursePlatform::OnReceivingAngle(bool exact) const {
    // The exact comparison can hold because GameUpdate stores the target constant itself on
    // arrival, not a sum of steps.
    return exact ? m_currentAngle == kReceivingAngle : NearWholeTurn(m_currentAngle, angleAllowance);
}

bool ObstacleCoursePlatform::OnDeliverAngle(bool exact) const {
    if (exact) return m_currentAngle == kDeliveringAngle;
    // The window is half open: its lower edge counts, its upper edge does not. No wrapping is done
    // here, unlike for the receiving angle, which lies where the turn starts over.
    return m_currentAngle >= kDeliveringAngle - angleAllowance && m_currentAngle < kDeliveringAngle + angleAllowance;
}

void ObstacleCoursePlatform::AlignToReceivingAngle() {
    m_alignAngle = kReceivingAngle;
    m_aligning = true;
    m_alignDirection = m_currentAngle > kDeliveringAngle ? 1.f : -1.f;  // On to a whole turn, or back to 0.
}

void ObstacleCoursePlatform::AlignToDeliveringAngle() {
    m_alignAngle = kDeliveringAngle;
    m_aligning = true;
    // Turns straight towards the target from whichever side the platform is on.
    m_alignDirection = m_currentAngle > kDeliveringAngle ? -1.f : 1.f;
}

void ObstacleCoursePlatform::GameUpdate(float dt, float wheelAccel, float maxAngularSpeed) {
    const float t = dt / 1000;
    // Alignment comes before pressing, so a press cannot turn the platform away while it settles.
    // With neither, the platform stands still; it does not coast as a wheel does.
    if (m_aligning) {
        const float d = m_alignDirection;
        m_speed = std::min(m_speed + d * wheelAccel * t, d * maxAngularSpeed);
        float step = m_speed * t;
        const float next = m_currentAngle + step;
        bool arrived = false;
        if (m_alignAngle == kDeliveringAngle) {
            if ((d > 0 && next >= kDeliveringAngle) || (d < 0 && next <= kDeliveringAngle)) {
                // The last step is cut to what is left, so the model ends on the target: with 3
                // degrees to go and a step of 5, it turns by 3.
                step = kDeliveringAngle - m_currentAngle;
                arrived = true;
            }
        } else if (d > 0 && next >= kFullTurn) {
            // The receiving place can be reached from below as a whole turn or from above as 0.
            // From 357, a step of 5 is cut to 3.
            step = kFullTurn - m_currentAngle;
            arrived = true;
        } else if (d < 0 && next <= 0) {
            step = -m_currentAngle;
            arrived = true;
        }
        if (arrived) {
            // Arrival at 360 is stored as the target angle too. Without this the exact tests would
            // miss it, and stage 3 would not leave its aligning phases.
            m_currentAngle = m_alignAngle;
            m_speed = 0;
            m_aligning = false;
        } else {
            m_currentAngle = next;
        }
        // The model turns by the same step that was added to the angle, cut or not, which keeps
        // the two together.
        Turn(step);
    } else if (m_pressing) {
        m_speed = std::min(m_speed + wheelAccel * t, maxAngularSpeed);
        const float step = m_speed * t;
        m_currentAngle = std::fmod(m_currentAngle + step, kFullTurn);
        Turn(step);
    }
    // Done after the turn, so the actor gets the platform's position of this frame. Only the
    // position is written; the actor's own rotation is left alone.
    if (m_attachedActor && m_platformObj)
        m_attachedActor->transform().SetPosition(m_platformObj->position() + m_offset);
}

// The role volumes.

void ObstacleCourseTrigger::Describe(engine::Type<ObstacleCourseTrigger>& type) {
    type.Field("m_triggerType", &ObstacleCourseTrigger::m_triggerType)
        .Field("m_playerId", &ObstacleCourseTrigger::m_playerId);
}

void ObstacleCourseTrigger::OnTriggerEnter(engine::Collider& other) {
    // The runner is searched for upwards from the collider, which may sit on a child object. A
    // collider that belongs to no runner leaves the last entry as it was.
    if (const engine::Ref<ObstacleCoursePlayer> player = other.object().GetComponentInParent<ObstacleCoursePlayer>())
        m_lastEntered = player;
}

// A stage.

ObstacleCourseMicrogame::ObstacleCourseMicrogame(engine::Ref<ObstacleCourseMinigame> minigame, int team,
                                                 const std::string& stageId)
    : m_minigame(std::move(minigame)), m_team(team) {
    // Team numbers in the scene start at 1: team 0 with "Stage1" looks for Stage1Params under
    // MicroGameParams under ObstacleCourseTeam1. If a step of the search fails, the holder is
    // passed on empty.
    engine::Ref<engine::SceneObject> holder;
    if (const auto teamObject = engine::SceneObject::Find("ObstacleCourseTeam" + std::to_string(team + 1))) {
        if (const auto all = Pavo::Common::FindChild(teamObject->transform(), "MicroGameParams")) {
            if (const auto own = Pavo::Common::FindChild(*all, stageId + "Params")) holder = own->object();
        }
    }
    m_paramObj = ParamsOrDefaults<ObstacleCourseMicrogameParams>(holder, "ObstacleCourse", stageId + "Params");
    m_obstaclesCount = m_paramObj->obstacleCount;
}

void ObstacleCourseMicrogame::ActivateMicrogame() {
    // The exchange makes repeated calls harmless: the activation hook runs on the first one only.
    if (std::exchange(m_isActive, true)) return;
    OnActivateMicrogame();
}

void ObstacleCourseMicrogame::OnPlayerTap(int playerId) {
    if (m_isActive) ResolveOnPlayerTap(playerId);
}

void ObstacleCourseMicrogame::OnPlayerRelease(int playerId) {
    if (m_isActive) ResolveOnPlayerRelease(playerId);
}

void ObstacleCourseMicrogame::SetPlayerSupport(ObstacleCoursePlayer& player) {
    // A role that is taken stays with its holder until ResetVariables, and a later runner is
    // turned away without being paused. The role is stored before the hook runs, as is the active
    // one, so that each hook can check whether the other role is filled.
    if (m_supportPlayer) return;
    m_supportPlayer = player;
    player.Pause(true);
    ResolveSetPlayerSupport();
}

void ObstacleCourseMicrogame::SetPlayerActive(ObstacleCoursePlayer& player) {
    if (m_activePlayer) return;
    m_activePlayer = player;
    player.Pause(true);
    ResolveSetPlayerActive();
}

void ObstacleCourseMicrogame::SetTeam(ObstacleCoursePlayer& first, ObstacleCoursePlayer& second) {
    m_players = {first, second};
}

int ObstacleCourseMicrogame::GetPlayerIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_players.size())) return -1;
    const engine::Ref<ObstacleCoursePlayer>& player = m_players[static_cast<std::size_t>(index)];
    return player ? player->playerId() : -1;
}

bool ObstacleCourseMicrogame::IsSupport(int playerId) const {
    return m_supportPlayer && m_supportPlayer->playerId() == playerId;
}

bool ObstacleCourseMicrogame::IsActive(int playerId) const {
    return m_activePlayer && m_activePlayer->playerId() == playerId;
}

void ObstacleCourseMicrogame::ReleaseRoles() {
    // The roles themselves stay set. This has to come before ResetVariables, which drops the
    // references and would leave nobody to release.
    for (const engine::Ref<ObstacleCoursePlayer>& player : {m_activePlayer, m_supportPlayer}) {
        if (player) player->Pause(false);
    }
}

void ObstacleCourseMicrogame::EvaluateFinishStage() {
    // The hook runs before the count drops, so it still sees the obstacle just completed as the
    // current one.
    OnObstacleCompleted();
    // From a count of 2, the first call leaves 1 and returns, and the second finds 1 and finishes
    // the stage. The count therefore has to start at 1 or more.
    if (m_obstaclesCount-- != 1) return;
    m_stageFinished = true;
    OnStageFinished();
}

void ObstacleCourseMicrogame::ResetVariables() {
    m_activePlayer = nullptr;
    m_supportPlayer = nullptr;
}

bool ObstacleCourseMicrogame::Update(float) { return m_stageFinished; }

void ObstacleCourseMicrogame::ActivateFx(bool active, bool value) {
    const engine::Ref<engine::ParticleSystem>& fx = active ? m_paramObj->obstacleFx1 : m_paramObj->obstacleFx2;
    if (!fx) return;
    if (value) {
        fx->Play();
    } else {
        fx->Stop();
        fx->Clear();
    }
}

// The single argument switches the effect on or off; the obstacle is chosen by the count. With two
// obstacles, a count of 2 means the first and its effect, and any other count the second.
void ObstacleCourseMicrogame::ActivateFx(bool value) { ActivateFx(m_obstaclesCount == 2, value); }

// Stage 1: the barrier.

Stage1Microgame::Stage1Microgame(engine::Ref<ObstacleCourseMinigame> minigame, int team)
    : ObstacleCourseMicrogame(std::move(minigame), team, "Stage1") {
    // Only the first barrier is measured, and Update moves both by this height, so the second has
    // to start at the same one.
    if (m_paramObj->obstacleObj1) m_initialY = m_paramObj->obstacleObj1->transform().position().y;
}

void Stage1Microgame::ResolveSetPlayerSupport() {
    // The runners may arrive in either order, so both hooks check for the other role and whichever
    // comes last shows the hint.
    if (m_activePlayer) ActivateFx(true);
}

void Stage1Microgame::ResolveSetPlayerActive() {
    if (m_supportPlayer) ActivateFx(true);
}

void Stage1Microgame::ResolveOnPlayerTap(int playerId) {
    if (!BothRoles() || !IsSupport(playerId)) return;
    // The timer is filled only when it is empty. After a release, the next tap goes on with the
    // time that was left, and the barrier does not start again from the top.
    if (m_pressTimer == 0) m_pressTimer = m_paramObj->pressTime;
    m_isPressing = true;
    ActivateFx(false);
}

void Stage1Microgame::ResolveOnPlayerRelease(int playerId) {
    if (!BothRoles() || !IsSupport(playerId)) return;
    m_isPressing = false;
    ActivateFx(true);
}

engine::Ref<engine::SceneObject> Stage1Microgame::Barrier() const {
    // The count is still full while the first barrier stands; once it has dropped, the second is
    // meant.
    return m_obstaclesCount == m_paramObj->obstacleCount ? m_paramObj->obstacleObj1 : m_paramObj->obstacleObj2;
}

bool Stage1Microgame::Update(float dt) {
    if (m_isPressing) {
        m_pressTimer -= dt / 1000;
        const float pressTime = m_paramObj->pressTime;
        // Progress from 0 to 1: with a press time of 2 and 0.5 seconds left, p is 0.75 and the
        // barrier stands at minus half its height. A press time of 0 gives 1 at once and avoids
        // the division.
        const float p = pressTime > 0 ? 1 - std::max(m_pressTimer, 0.f) / pressTime : 1;
        if (const engine::Ref<engine::SceneObject> barrier = Barrier()) {
            engine::Vec3 at = barrier->transform().position();
            at.y = m_initialY * (1 - 2 * p);  // From its height down to the same depth under the floor.
            barrier->transform().SetPosition(at);
        }
        if (m_pressTimer <= 0) {
            // The roles are still filled while the completion hook runs; the reset then empties
            // them and ends the press, so an obstacle is completed only once.
            EvaluateFinishStage();
            ResetVariables();
        }
    }
    return ObstacleCourseMicrogame::Update(dt);
}

void Stage1Microgame::ResetVariables() {
    m_isPressing = false;
    m_pressTimer = 0;
    ObstacleCourseMicrogame::ResetVariables();
    // Both effects are stopped by name, since the count has already changed by now and the
    // one-argument form would pick the next obstacle's effect.
    ActivateFx(true, false);
    ActivateFx(false, false);
}

// Stage 2: the wheels and the gate.

Stage2Microgame::Stage2Microgame(engine::Ref<ObstacleCourseMinigame> minigame, int team, float randAngle1,
                                 float randAngle2)
    : ObstacleCourseMicrogame(std::move(minigame), team, "Stage2") {
    const engine::Ref<engine::SceneObject> wheels[] = {m_paramObj->obstacleObj1, m_paramObj->obstacleObj2};
    const float angles[] = {randAngle1, randAngle2};
    for (int index = 0; index < 2; ++index) {
        const auto& wheel = wheels[index];
        engine::Ref<ObstacleCourseSlot> slot = wheel ? wheel->GetComponent<ObstacleCourseSlot>() : nullptr;
        m_slots[static_cast<std::size_t>(index)] = slot;
        if (!slot) continue;
        slot->SetRandInitAngle(angles[index]);
        slot->SetIndex(index);
        // The callback holds the bare address of this stage, so the stage must stay where it was
        // built, and the destructor has to take the callback back from wheels that outlive it.
        slot->SetFinishMovementCallback([this](int stopped) { SlotFinishedMovement(stopped); });
    }
}

Stage2Microgame::~Stage2Microgame() {
    // The wheels stay in the scene after the stage.
    for (const engine::Ref<ObstacleCourseSlot>& slot : m_slots) {
        if (slot) slot->SetFinishMovementCallback(nullptr);
    }
}

// Here the effects belong to the wheels, not to the obstacle count: wheel 0 has the first and
// wheel 1 the second.
void Stage2Microgame::Hint(int slot, bool value) { ActivateFx(slot == 0, value); }

void Stage2Microgame::ResolveSetPlayerActive() { Hint(0, true); }

void Stage2Microgame::ResolveSetPlayerSupport() { Hint(1, true); }

void Stage2Microgame::ResolveOnPlayerTap(int playerId) {
    for (int index = 0; index < 2; ++index) {
        // The active runner works wheel 0 and the support wheel 1. Neither waits for the other
        // role to be filled, and a runner without a role moves nothing.
        if (!(index == 0 ? IsActive(playerId) : IsSupport(playerId))) continue;
        if (const auto& slot = m_slots[static_cast<std::size_t>(index)]) slot->SetPressing(true);
        Hint(index, false);
    }
}

void Stage2Microgame::ResolveOnPlayerRelease(int playerId) {
    for (int index = 0; index < 2; ++index) {
        if (!(index == 0 ? IsActive(playerId) : IsSupport(playerId))) continue;
        const auto& slot = m_slots[static_cast<std::size_t>(index)];
        if (!slot) continue;
        slot->SetPressing(false);
        // The wheel may still coast after the release, so this is a first answer;
        // SlotFinishedMovement sets the hint again from the angle where the wheel stops.
        if (!slot->OnWinningAngle()) Hint(index, true);
    }
}

void Stage2Microgame::SlotFinishedMovement(int index) {
    if (index < 0 || index > 1) return;
    const auto& slot = m_slots[static_cast<std::size_t>(index)];
    Hint(index, !slot || !slot->OnWinningAngle());
}

bool Stage2Microgame::SlideLeaf(const engine::Ref<engine::SceneObject>& leaf, float step, float limit) {
    // A missing leaf counts as open, so it does not hold up the gate.
    if (!leaf) return true;
    engine::Vec3 at = leaf->transform().localPosition();
    // The sign of the limit gives the direction. At 5 units a second, an update of 100 ms moves a
    // leaf by 0.5, from 0 to 3 in six updates. The clamp puts it exactly on the limit, which is
    // what makes the equality test below work.
    at.z = limit > 0 ? std::min(at.z + step, limit) : std::max(at.z - step, limit);
    leaf->transform().SetLocalPosition(at);
    return at.z == limit;
}

bool Stage2Microgame::Update(float dt) {
    for (const engine::Ref<ObstacleCourseSlot>& slot : m_slots) {
        if (slot) slot->GameUpdate(dt, m_paramObj->wheelAccel, m_paramObj->maxAngularSpeed);
    }
    const bool bothOnMark =
        std::ranges::all_of(m_slots, [](const auto& slot) { return slot && slot->OnWinningAngle(); });
    // The wheels stay on the mark after the gate has opened and the waiting flag is cleared; the
    // finished test keeps that from opening it a second time. The first wheel can be read here
    // because bothOnMark requires both to exist.
    if (!m_waitingForOpenning && bothOnMark && !m_slots[0]->finished()) {
        for (const auto& slot : m_slots) slot->SetFinished();
        m_waitingForOpenning = true;
    }
    if (m_waitingForOpenning) {
        const float step = kLeafSpeed * dt / 1000;
        // Both results are stored before they are combined. Joined directly in the condition, the
        // second leaf would not move until the first had arrived.
        const bool left = SlideLeaf(m_paramObj->obstacleObj3, step, kLeafTravel);
        const bool right = SlideLeaf(m_paramObj->obstacleObj4, step, -kLeafTravel);
        if (left && right) {
            EvaluateFinishStage();
            ResetVariables();
        }
    }
    return ObstacleCourseMicrogame::Update(dt);
}

void Stage2Microgame::ResetVariables() {
    ObstacleCourseMicrogame::ResetVariables();
    m_waitingForOpenning = false;
    ActivateFx(true, false);
    ActivateFx(false, false);
}

bool Stage2Microgame::IsOnWinningAngle(const ObstacleCoursePlayer& player) const {
    const int id = player.playerId();
    if (IsActive(id)) return m_slots[0] && m_slots[0]->OnWinningAngle();
    if (IsSupport(id)) return m_slots[1] && m_slots[1]->OnWinningAngle();
    return false;
}

// Stage 3: the turning platform.

Stage3Microgame::Stage3Microgame(engine::Ref<ObstacleCourseMinigame> minigame, int team, float randAngle)
    : ObstacleCourseMicrogame(std::move(minigame), team, "Stage3") {
    if (m_paramObj->obstacleObj1) m_platform = m_paramObj->obstacleObj1->GetComponent<ObstacleCoursePlatform>();
    if (m_platform) m_platform->SetRandInitAngle(randAngle);
}

bool Stage3Microgame::TakesPresses(int playerId) const {
    // Presses count only in the two phases where the platform waits to be turned. Aligning starts
    // only when it is not pressed, so no release is missed while taps are refused.
    return BothRoles() && IsSupport(playerId) && m_platform &&
           (m_phase == PlatformPhases::Receiving || m_phase == PlatformPhases::Delivering);
}

void Stage3Microgame::ResolveOnPlayerTap(int playerId) {
    if (!TakesPresses(playerId)) return;
    m_platform->SetPressing(true);
    ActivateFx(false);
}

void Stage3Microgame::ResolveOnPlayerRelease(int playerId) {
    if (!TakesPresses(playerId)) return;
    m_platform->SetPressing(false);
    // The phase decides which window counts, and the hint returns only if the platform was
    // released outside it.
    const bool onAngle =
        m_phase == PlatformPhases::Receiving ? m_platform->OnReceivingAngle(false) : m_platform->OnDeliverAngle(false);
    if (!onAngle) ActivateFx(true);
}

void Stage3Microgame::ResolveSetPlayerSupport() {
    if (m_activePlayer) ActivateFx(true);
}

void Stage3Microgame::ResolveSetPlayerActive() {
    m_waitingForDetach = false;
    if (m_supportPlayer) ActivateFx(true);
}

bool Stage3Microgame::Update(float dt) {
    if (!m_platform) return ObstacleCourseMicrogame::Update(dt);
    // The platform moves first, so an arrival is acted on in the same update. The phases then run
    // in a circle: receive, align, deliver, align, and back to receiving for the next crossing.
    m_platform->GameUpdate(dt, m_paramObj->wheelAccel, m_paramObj->maxAngularSpeed);
    switch (m_phase) {
        case PlatformPhases::Receiving:
            // Tested on each update and not only on a release, so a random start angle inside the
            // window begins aligning without a tap.
            if (m_platform->OnReceivingAngle(false) && !m_platform->IsPressed()) {
                m_phase = PlatformPhases::AlignReceiving;
                m_platform->AlignToReceivingAngle();
            }
            break;
        case PlatformPhases::AlignReceiving:
            if (m_platform->OnReceivingAngle(true)) {
                m_waitingForDetach = true;
                m_phase = PlatformPhases::Delivering;
                if (m_activePlayer) m_activePlayer->Pause(false);  // Onto the platform.
                // SetPlayerActive refuses a runner while the role is held, so it is emptied here
                // to let one be taken again during the delivery. The support keeps its role until
                // the crossing is complete.
                m_activePlayer = nullptr;
            }
            break;
        case PlatformPhases::Delivering:
            if (m_platform->OnDeliverAngle(false) && !m_platform->IsPressed()) {
                m_phase = PlatformPhases::AlignDelivering;
                m_platform->AlignToDeliveringAngle();
            }
            break;
        case PlatformPhases::AlignDelivering:
            if (m_platform->OnDeliverAngle(true)) {
                m_phase = PlatformPhases::Receiving;
                m_platform->SetPressing(false);
                // The count drops before the hook here, and reaching 0 does not end the stage. It
                // still selects the effect: going from 2 to 1 moves the hints to the second one.
                --m_obstaclesCount;
                OnObstacleCompleted();
                ResetVariables();
            }
            break;
    }
    // An empty place in the team counts as not home, so SetTeam must have filled both. The
    // exchange makes the finish hook run once, although this stays true on later updates.
    const bool teamHome =
        std::ranges::all_of(m_players, [](const auto& player) { return player && player->IsFinished(); });
    if (teamHome && !std::exchange(m_stageFinished, true)) OnStageFinished();
    return ObstacleCourseMicrogame::Update(dt);
}

void Stage3Microgame::ResetVariables() {
    ObstacleCourseMicrogame::ResetVariables();
    ActivateFx(true, false);
    ActivateFx(false, false);
}

bool Stage3Microgame::IsOnReceivingAngle(const ObstacleCoursePlayer& player) const {
    // Answers for the support only, since that runner turns the platform, and uses the tolerant
    // window, not the exact angle.
    return IsSupport(player.playerId()) && m_platform && m_platform->OnReceivingAngle(false);
}

bool Stage3Microgame::IsOnDeliveringAngle(const ObstacleCoursePlayer& player) const {
    return IsSupport(player.playerId()) && m_platform && m_platform->OnDeliverAngle(false);
}

}  // namespace QEL::ObstacleCourse
