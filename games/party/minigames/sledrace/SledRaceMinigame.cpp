/*
 * Runs a race between two sleds, each steered by two players, in which reaching the goal makes
 * both players on board winners. Init wires sleds, seats, goal and camera together, and the end of
 * the countdown sets the sleds moving. After that each update steps the sleds, reports their
 * progress to the HUD and then moves the camera, which in turn asks for a boost for a sled that
 * has fallen out of view. Hazards, turbos, bounds and the goal act through trigger callbacks on
 * the sled that touches them. Times passed as dt are milliseconds, while the tuning and timers are
 * in seconds.
 */
#include "games/party/minigames/sledrace/SledRaceMinigame.h"

#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/minigames/common/MinigameParams.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace QEL::SledRace {
namespace {

constexpr float kSightDistance = 20;  // How far ahead a bot looks for hazards.
constexpr char kInclined[] = "Inclined";
constexpr std::array<const char*, SledRaceMinigame::kSleds> kTeamObjects{"Team1", "Team2"};

// Stands in wherever a sled finds no "Params" component in the scene.
const SledTuning kDefaultTuning{};

engine::Ref<engine::Animator> AnimatorUnder(const engine::Ref<engine::SceneObject>& rotating, std::string_view seat,
                                            std::string_view anim) {
    // Each missing link in the chain yields null, and the callers check the result before using
    // it.
    const engine::Ref<engine::SceneObject> holder = rotating ? rotating->FindChild(seat) : nullptr;
    const engine::Ref<engine::SceneObject> found = holder ? holder->FindChild(anim) : nullptr;
    return found ? found->GetComponent<engine::Animator>() : nullptr;
}

/// The sled that a collider belongs to, on its object or above it.
engine::Ref<SledRaceTeam> TeamOf(const engine::Collider& collider) {
    return collider.object().GetComponentInParent<SledRaceTeam>();
}

/// A bot steers away from the hazards ahead of its sled by pressing for a while, unless its teammate steers already;
/// on the computer players' sled it misses a press now and then.
class SledRaceBehavior final : public AI::AIBehavior {
public:
    // The tuning is kept by reference, so the object passed in has to outlive the behaviour.
    SledRaceBehavior(SledRaceMinigame& minigame, AI::BaseAI& ai, const SledBotTuning& tuning, bool isAITeam)
        : AIBehavior(minigame, ai), m_minigame(minigame), m_paramObj(tuning), m_isAITeam(isAITeam) {}

    bool ReadyToStart(float) override { return true; }

    bool Update(float dt) override {
        const engine::Ref<SledRaceTeam> team = m_minigame.TeamOf(m_ai.PlayerIndex);
        if (!team || team->TeammateIsSteering(m_ai.PlayerIndex)) return true;
        // While a press lasts the bot does not look ahead again; it holds until the timer runs out
        // and then releases.
        if (m_tapTimer > 0) {
            m_tapTimer -= dt / 1000;
            if (m_tapTimer <= 0) m_ai.Release();
            return true;
        }
        if (!SeesHazardToAvoid(*team)) return true;
        if (!ShouldFail()) m_ai.Tap();
        // The timer also starts after a missed press, which keeps the bot idle for the whole
        // tapTime. Otherwise the chance would be drawn again on the next update and a miss would
        // hardly last.
        m_tapTimer = m_paramObj.tapTime;
        return true;
    }

    // The qualified name is needed because this member hides the free function of the same name;
    // without it the call would look for the member itself.
    bool ShouldFail() const { return SledRace::ShouldFail(m_isAITeam, m_paramObj.failChance, Pavo::Common::Random()); }

private:
    bool SeesHazardToAvoid(const SledRaceTeam& team) const {
        const engine::Transform& sled = team.transform();
        const engine::Vec3 from = sled.position();
        // Only the first thing hit counts, so a hazard behind another collider goes unnoticed
        // until the way to it is clear.
        const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast({from, sled.forward()}, kSightDistance);
        if (!hit) return false;
        const engine::SceneObject& seen = hit->collider->object();
        // The hazard component must sit on the collider's own object; unlike TeamOf, this does not
        // search the parents.
        if (!seen.GetComponent<SledRaceHazard>()) return false;
        // Measured to the centre of the hazard's object and not to the point hit, so its sign
        // tells on which side of the sled's heading the hazard lies. SteersAway weighs it against
        // the seat, since each seat steers one way only.
        const float angle = engine::SignedAngle(sled.forward(), seen.transform().position() - from, engine::Vec3::Up);
        return SteersAway(angle, team.IsPlayerControlingRight(m_ai.PlayerIndex));
    }

    SledRaceMinigame& m_minigame;
    const SledBotTuning& m_paramObj;  ///< Owned by the scene's "AI", which outlives the bots.
    bool m_isAITeam;
    double m_tapTimer = 0;  ///< Seconds a press still lasts.
};

class SledRaceAI final : public AI::BaseAI {
public:
    SledRaceAI(const SledBotTuning& tuning, SledRaceMinigame& minigame, int slot, bool isAITeam)
        : BaseAI(minigame, slot), m_minigame(minigame), m_paramObj(tuning), m_isAITeam(isAITeam) {}

    void CreateBehaviors() override {
        // Hands over this bot's own copy of the tuning, not the component's, so values changed in
        // the scene later do not reach a bot that already exists.
        behaviors.push_back(std::make_unique<SledRaceBehavior>(m_minigame, *this, m_paramObj, m_isAITeam));
    }

private:
    SledRaceMinigame& m_minigame;
    SledBotTuning m_paramObj;
    bool m_isAITeam;
};

}  // namespace

void SledRaceParams::Describe(engine::Type<SledRaceParams>& type) {
    // These pointers name members of SledTuning, the plain struct that the sled's motion takes as
    // an argument, rather than members of the component.
    TunedField(type, "maxSpeed", &SledTuning::maxSpeed);
    TunedField(type, "turboAcceleration", &SledTuning::turboAcceleration);
    TunedField(type, "maxTurboMultiplier", &SledTuning::maxTurboMultiplier);
    TunedField(type, "friction", &SledTuning::friction);
    TunedField(type, "maxAngularSpeed", &SledTuning::maxAngularSpeed);
    TunedField(type, "respawnTime", &SledTuning::respawnTime);
    TunedField(type, "strafeForce", &SledTuning::strafeForce);
    TunedField(type, "outOfCameraSpeedTime", &SledTuning::outOfCameraSpeedTime);
    TunedField(type, "outOfCameraPushBonus", &SledTuning::outOfCameraPushBonus);
}

void SledRaceAIParams::Describe(engine::Type<SledRaceAIParams>& type) {
    TunedField(type, "failChance", &SledBotTuning::failChance);
    TunedField(type, "tapTime", &SledBotTuning::tapTime);
}

// The sled.

void SledRaceTeam::Describe(engine::Type<SledRaceTeam>&) {}

void SledRaceTeam::OnCreate() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<SledRaceParams>();
    m_rotatingObj = object().FindChild("Rotating");
    m_finishFx = EffectUnder(m_rotatingObj, "FxJump");
    m_hitFx = EffectUnder(m_rotatingObj, "FxHit");
    m_leftAnim = AnimatorUnder(m_rotatingObj, "P1C", "P1Anim");
    m_rightAnim = AnimatorUnder(m_rotatingObj, "P2C", "P2Anim");
    // No player has id -1, so a sled answers to nobody until SetPlayerIds seats its pair.
    m_playerIds = {-1, -1};
    m_rb = object().GetComponent<engine::Rigidbody>();
}

void SledRaceTeam::SetMinigame(SledRaceMinigame& minigame) { m_minigame = minigame; }

void SledRaceTeam::SetPlayerIds(int left, int right, engine::Color, engine::Color) { m_playerIds = {left, right}; }

// Sets both the motion's speed and the body's velocity, so the sled leaves at maxSpeed instead of
// building up to it.
void SledRaceTeam::StartRace() {
    const SledTuning& tuning = m_paramObj ? m_paramObj->tuning : kDefaultTuning;
    m_motion.curSpeed = tuning.maxSpeed;
    if (m_rb) m_rb->SetVelocity(transform().forward() * tuning.maxSpeed);
}

void SledRaceTeam::GameUpdate(float dt) {
    const SledTuning& tuning = m_paramObj ? m_paramObj->tuning : kDefaultTuning;
    const float s = dt / 1000;
    const int steer = Steer(m_pressingLeft, m_pressingRight);
    // While the respawn timer runs the sled neither drives nor turns. The update that ends the
    // wait only puts it back; driving resumes with the next one.
    if (m_respawnTimer > 0) {
        m_respawnTimer -= s;
        if (m_respawnTimer <= 0) RespawnToClosestPoint();
        return;
    }
    m_motion.StepBoost(tuning, s);
    if (m_rb) m_rb->AddForce(transform().right() * (tuning.strafeForce * static_cast<float>(steer)));
    m_motion.StepCatchUp(tuning, s);
    // Replaces the whole velocity with one along the sled's heading, so sideways speed left from
    // earlier frames does not add up. It comes after StepBoost and StepCatchUp so that Speed()
    // already includes their changes.
    if (m_rb) m_rb->SetVelocity(transform().forward() * m_motion.Speed());
    m_motion.StepTurn(tuning, steer, s);
    ShowTurn();
}

void SledRaceTeam::ShowTurn() {
    // Turns just the visible child. The sled's own transform keeps its heading, so the forward and
    // right directions used in GameUpdate do not follow fakeSteering.
    if (m_rotatingObj) m_rotatingObj->transform().SetLocalRotation(engine::Quat::Euler(0, m_motion.fakeSteering, 0));
}

void SledRaceTeam::OnPause(bool pause) {
    if (!m_rb) return;
    if (pause) {
        m_pausedVelocity = m_rb->velocity();
    } else {
        m_rb->SetVelocity(m_pausedVelocity);
    }
    m_rb->isKinematic = pause;
}

void SledRaceTeam::Press(int playerId, bool down) {
    // Index 0 is the left seat and 1 the right. Any other id is ignored, which lets the minigame
    // offer each input to both sleds.
    if (playerId == m_playerIds[0]) {
        m_pressingLeft = down;
        if (m_leftAnim) m_leftAnim->SetBool(kInclined, down);
    } else if (playerId == m_playerIds[1]) {
        m_pressingRight = down;
        if (m_rightAnim) m_rightAnim->SetBool(kInclined, down);
    }
}

bool SledRaceTeam::TeammateIsSteering(int playerId) const {
    // Answers with the state of the opposite seat; a player who is not on this sled gets false.
    if (playerId == m_playerIds[0]) return m_pressingRight;
    if (playerId == m_playerIds[1]) return m_pressingLeft;
    return false;
}

void SledRaceTeam::Respawn(engine::Vec3 position) {
    // A second call during the wait changes nothing, so the first position and the running timer
    // are kept.
    if (m_respawnTimer > 0) return;
    m_respawnPosition = position;
    // respawnTime must be above 0, because the sled is moved only when GameUpdate sees this timer
    // run out.
    m_respawnTimer = (m_paramObj ? m_paramObj->tuning : kDefaultTuning).respawnTime;
    if (m_rb) {
        m_rb->SetVelocity({});
        m_rb->SetAngularVelocity({});
    }
    if (m_hitFx) m_hitFx->Play();
}

void SledRaceTeam::RespawnToClosestPoint() {
    // No search takes place here: the position is the one that Respawn stored.
    transform().SetPosition(m_respawnPosition);
    transform().SetLocalRotation(engine::Quat::Identity);
    m_motion.ClearForRespawn();
    // Applied after the motion is cleared, so that the model does not keep the turn it had before
    // the respawn until the next update.
    ShowTurn();
}

void SledRaceTeam::AddOutOfCameraBoost() {
    m_motion.AddOutOfCameraBoost(m_paramObj ? m_paramObj->tuning : kDefaultTuning);
}

void SledRaceTeam::Stop() {
    m_finished = m_stopping = true;
    if (m_rb) m_rb->isKinematic = true;
}

void SledRaceTeam::OnFinish() {
    if (m_finishFx) m_finishFx->Play();
}

// Takes the track to run from x = 0 towards the goal: with the goal at 200, a sled at 50 has
// covered 0.25. The value is not clamped, and without a goal the distance is 0 and so is the
// ratio.
float SledRaceTeam::GetRatio() const { return m_totalDistance != 0 ? transform().position().x / m_totalDistance : 0; }

// The track's areas.

void SledRaceHazard::Describe(engine::Type<SledRaceHazard>& type) {
    type.Field("speedPenalty", &SledRaceHazard::speedPenalty);
}

void SledRaceHazard::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<SledRaceTeam> team = TeamOf(other);
    if (!team) return;
    const engine::Ref<engine::SceneObject> inside = &other.object();
    // Entries are collider objects, not sleds. An object already inside adds no second penalty,
    // while a sled with colliders on two objects pays once for each.
    if (std::ranges::find(m_insideTeams, inside) != m_insideTeams.end()) return;
    m_insideTeams.push_back(inside);
    team->OnHazard(speedPenalty);
}

void SledRaceHazard::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<SledRaceTeam> team = TeamOf(other);
    if (!team) return;
    const auto inside = std::ranges::find(m_insideTeams, engine::Ref<engine::SceneObject>(&other.object()));
    // An exit without a recorded entry gives nothing back, so each penalty added on entering is
    // taken off exactly once: 5 on the way in, -5 on the way out.
    if (inside == m_insideTeams.end()) return;
    m_insideTeams.erase(inside);
    team->OnHazard(-speedPenalty);
}

void SledRaceTurbo::Describe(engine::Type<SledRaceTurbo>& type) { type.Field("turboTime", &SledRaceTurbo::turboTime); }

void SledRaceTurbo::OnTriggerEnter(engine::Collider& other) {
    // Keeps no record of who is inside, so every collider of a sled that enters adds the time
    // again.
    if (const engine::Ref<SledRaceTeam> team = TeamOf(other)) team->AddTurbo(turboTime);
}

void SledRaceOutOfBounds::Describe(engine::Type<SledRaceOutOfBounds>& type) {
    type.Field("m_respawnPoint", &SledRaceOutOfBounds::m_respawnPoint);
}

void SledRaceOutOfBounds::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<SledRaceTeam> team = TeamOf(other);
    // A zone without a respawn point has no effect, and a sled already waiting to come back is
    // left to its first respawn.
    if (!team || team->IsRespawning() || !m_respawnPoint) return;
    team->Respawn(m_respawnPoint->transform().position());
}

void SledRaceGoal::Describe(engine::Type<SledRaceGoal>&) {}

void SledRaceGoal::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<SledRaceTeam> team = TeamOf(other);
    // A sled that Init has not connected has no minigame to report to and is ignored.
    if (team && team->minigame()) team->minigame()->OnPlayersFinish(*team);
}

// The camera.

void SledCamera::Describe(engine::Type<SledCamera>& type) {
    type.Field("m_maxZoom", &SledCamera::m_maxZoom)
        .Field("m_distForZoomOut", &SledCamera::m_distForZoomOut)
        .Field("m_outOfCameraDistance", &SledCamera::m_outOfCameraDistance);
}

void SledCamera::SetMinigame(SledRaceMinigame& minigame) { m_minigame = minigame; }

void SledCamera::OnStart() {
    // The camera's place in the scene serves as its offset for a leader at x = 0, and its height
    // as the level from which it rises.
    m_offset = transform().position();
    m_initY = m_offset.y;
}

void SledCamera::GameUpdate(float) {
    // Both sleds are needed to frame the race; with one missing the camera stays where the scene
    // put it.
    if (m_targetPlayers.size() < SledRaceMinigame::kSleds || !m_targetPlayers[0] || !m_targetPlayers[1]) return;
    const engine::Vec3 first = m_targetPlayers[0]->transform().position();
    const engine::Vec3 second = m_targetPlayers[1]->transform().position();
    // A tie counts the first sled as leader, so the gap passed to RiseFor is never negative.
    const bool firstLeads = first.x >= second.x;
    const engine::Vec3 leader = firstLeads ? first : second;
    const engine::Vec3 trailing = firstLeads ? second : first;
    const CameraRise rise = RiseFor(leader.x - trailing.x, m_distForZoomOut, m_outOfCameraDistance, m_maxZoom);
    // Asked for again on each update in which the trailing sled is out of view, not just once when
    // it drops out.
    if (rise.trailingOutOfView && m_minigame) m_minigame->OnActorsOutOfZoom(*m_targetPlayers[firstLeads ? 1 : 0]);
    // Follows the leader along x but the middle of both sleds across the track: with an x offset
    // of -8, a leader at x = 30 and z = 2 and a second sled at z = -4 put the camera at x = 22, z
    // = -1.
    transform().SetPosition({m_offset.x + leader.x, m_initY + rise.rise, (first.z + second.z) / 2});
}

// The minigame.

SledRaceMinigame::SledRaceMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                                   int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

void SledRaceMinigame::Init() {
    const engine::Ref<SledRaceParams> params =
        ParamsOrDefaults<SledRaceParams>(engine::SceneObject::Find("Params"), "Sled race", "Params");
    m_tuning = params->tuning;
    BaseMinigame::Init();
    for (std::size_t sled = 0; sled < kSleds; ++sled) {
        const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find(kTeamObjects.at(sled));
        m_teams.at(sled) = holder ? holder->GetComponentInChildren<SledRaceTeam>() : nullptr;
        // A missing sled is logged and the race goes on without it, which is why the loops over
        // the sleds test for null.
        if (!m_teams.at(sled)) Pavo::AppLog::Error(std::string("Sled race: no sled under ") + kTeamObjects.at(sled));
    }
    const engine::Ref<engine::SceneObject> goal = engine::SceneObject::Find("SledGoal");
    // Without a goal the distance becomes 0, which GetRatio turns into a progress of 0.
    const float goalX = goal ? goal->transform().position().x : 0;
    for (int sled = 0; sled < kSleds; ++sled) {
        const engine::Ref<SledRaceTeam> racer = team(sled);
        if (!racer) continue;
        racer->SetMinigame(*this);
        // Each sled's left seat, then its right.
        const int left = sled == 0 ? 0 : 3, right = sled == 0 ? 1 : 2;
        // Slots 0 and 1 share the first sled, slots 3 and 2 the second. SeatOf has to agree with
        // this, or TeamOf would hand a bot a sled on which it has no seat.
        racer->SetPlayerIds(left, right, GetColor(left), GetColor(right));
        racer->m_totalDistance = goalX;
    }
    if (const engine::Ref<engine::SceneObject> camera = engine::SceneObject::Find("Main Camera"))
        m_camera = camera->GetComponent<SledCamera>();
    if (!m_camera) return;
    m_camera->SetMinigame(*this);
    for (const engine::Ref<SledRaceTeam>& racer : m_teams) {
        if (racer) m_camera->AddTargetPlayer(racer->object());
    }
}

void SledRaceMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTeams(true);
}

std::unique_ptr<AI::BaseAI> SledRaceMinigame::CreateAi(int playerIndex) {
    const engine::Ref<SledRaceAIParams> params =
        ParamsOrDefaults<SledRaceAIParams>(BotParamsHolder(), "Sled race", "AI");
    const std::optional<BotSeat> seat = BotSeatFor(humans(), playerIndex);
    // An index for which BotSeatFor gives no seat counts as not being on the computer players'
    // sled.
    return std::make_unique<SledRaceAI>(params->tuning, *this, playerIndex, seat && seat->aiTeam);
}

engine::Ref<SledRaceTeam> SledRaceMinigame::TeamOf(int playerId) const {
    // A bot given null here skips its turn, so an unknown id does no harm to the lookup in SeatOf.
    if (playerId < 0 || playerId >= kPlayers) return nullptr;
    return team(SeatOf(playerId).sled);
}

void SledRaceMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    for (const engine::Ref<SledRaceTeam>& racer : m_teams) {
        if (racer) racer->StartRace();
    }
}

void SledRaceMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    // The base class is updated even during a pause; the sleds and the camera are not.
    if (isPaused) return;
    if (started) {
        for (int sled = 0; sled < kSleds; ++sled) {
            const engine::Ref<SledRaceTeam> racer = team(sled);
            if (!racer) continue;
            racer->GameUpdate(dt);
            if (m_hudGame) m_hudGame->SetTeamProgress(sled, racer->GetRatio());
        }
    }
    // Outside the started check, so the camera already frames the sleds before the race runs. It
    // comes after the sleds so that it sees a respawn made in the same update.
    if (m_camera) m_camera->GameUpdate(dt);
}

void SledRaceMinigame::SetPaused(bool pause) {
    BaseMinigame::SetPaused(pause);
    for (const engine::Ref<SledRaceTeam>& racer : m_teams) {
        if (racer) racer->OnPause(pause);
    }
}

void SledRaceMinigame::OnPlayerTap(int playerId) {
    // A press made before the race runs is dropped and not remembered, so a player who holds on
    // through the countdown has to press again.
    if (!started) return;
    for (const engine::Ref<SledRaceTeam>& racer : m_teams) {
        if (racer) racer->OnPlayerTap(playerId);
    }
}

void SledRaceMinigame::OnPlayerRelease(int playerId) {
    if (!started) return;
    for (const engine::Ref<SledRaceTeam>& racer : m_teams) {
        if (racer) racer->OnPlayerRelease(playerId);
    }
}

void SledRaceMinigame::OnActorsOutOfZoom(engine::SceneObject& sled) {
    // The camera knows its targets only as scene objects, so the sled is looked up again here.
    if (const engine::Ref<SledRaceTeam> racer = sled.GetComponent<SledRaceTeam>()) racer->AddOutOfCameraBoost();
}

void SledRaceMinigame::OnPlayersFinish(SledRaceTeam& finisher) {
    // Keeps a sled that reaches the goal outside a running race from adding winners.
    if (!started) return;
    finisher.OnFinish();
    // The winners are recorded before OnStop ends the game. For the second sled these are slots 3
    // and 2, in seat order.
    OnPlayersFinish(finisher.playerIds()[0], finisher.playerIds()[1]);
    for (const engine::Ref<SledRaceTeam>& racer : m_teams) {
        // The finisher is stopped along with the other sled, so neither moves on behind the end of
        // the game.
        if (racer) racer->Stop();
    }
    OnStop();
}

void SledRaceMinigame::OnPlayersFinish(int id1, int id2) {
    winners.push_back(id1);
    winners.push_back(id2);
}

void SledRaceMinigame::OnStop() {
    BaseMinigame::OnStop();
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::SledRace
