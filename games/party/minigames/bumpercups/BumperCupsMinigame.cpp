/*
 * Runs an arena contest in which turning cups dash, bounce off each other and the walls, and earn
 * points at a moving flower. The minigame passes taps, releases and frames to the cup components;
 * a cup asks it for the current speeds and hands its points back through SetScore. CupMotion
 * decides the movement, which is then written to the rigidbody, while collisions and triggers come
 * in from the physics engine. The flower follows a few states of its own, and a separate component
 * builds the ring of walls. The round is closed by ResolveWinners, Finish and OnStop, in that
 * order.
 */
#include "games/party/minigames/bumpercups/BumperCupsMinigame.h"

#include <limits>

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace QEL::BumperCups {
namespace {

constexpr int kFinalBonusAwards = 3;   // Everybody's bonus at the end, in awards.
constexpr float kSearchStep = 0.025f;  // Seconds between a bot's looks.
constexpr float kSightHeight = 0.5f;
constexpr float kVoiceChance = 0.25f;
constexpr float kFlowerWaitAfterTime = 1;
/// Walls of one arena ring: one a degree of it is already finer than any cup can tell apart.
constexpr int kMostTriggers = 360;

void StopIfPlaying(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx && fx->IsPlaying()) fx->Stop();
}

void PlayIfStopped(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx && !fx->IsPlaying()) fx->Play();
}

/// A bot waits, then looks ahead of its cup for the flower or for another cup, and dashes at what it sees by chance.
class BumperCupsAIBehavior final : public AI::AIBehavior {
public:
    BumperCupsAIBehavior(BumperCupsMinigame& minigame, AI::BaseAI& ai, const BumperCupsBotTuning& bot)
        : AIBehavior(minigame, ai), m_minigame(minigame), m_paramObj(bot) {}

    // Called from OnStartGame; until then m_player is null and Lockdown sees nothing.
    void TakeCup() { m_player = m_minigame.GetPlayer(m_ai.PlayerIndex); }

    bool ReadyToStart(float) override { return m_minigame.Started(); }
    // Begins a turn by letting go of the tap that the last OnFinish left held. The cup drops taps
    // while it is held, so without this release the bot would dash just once.
    void OnStart() override {
        if (m_hold) {
            m_hold = false;
            m_ai.Release();
        }
        m_waitForSearch = Pavo::Common::Random(m_paramObj.randomWaitMin, m_paramObj.randomWaitMax);
        // One draw fixes the target for the whole turn: the flower if it is within chance1,
        // otherwise another cup.
        m_lookForFlower = Pavo::Common::Random() <= m_paramObj.chance1;
    }
    bool Update(float dt) override {
        if (m_waitForSearch > 0) {
            m_waitForSearch -= dt / 1000;
            return false;
        }
        // Spaces out the raycasts: at 60 frames a second the bot looks in every third frame.
        m_waitForSearch = kSearchStep;
        // The roll is drawn only with the target in sight. When it fails, the bot simply looks
        // again after the next step.
        return Lockdown() && BotPushes(m_paramObj.chanceToPush, Pavo::Common::Random(0, 100));
    }
    // Taps and keeps the button down until the next OnStart. With a hold still open no second tap
    // is sent.
    void OnFinish() override {
        if (std::exchange(m_hold, true)) return;
        m_ai.Tap();
    }

private:
    // Casts one ray straight ahead from half a unit above the cup's position. That single hit
    // decides, so a bot after the flower gets false when a cup or a wall is what the ray finds.
    bool Lockdown() const {
        if (!m_player) return false;
        const engine::Transform& cup = m_player->transform();
        const engine::Ray sight{cup.position() + engine::Vec3::Up * kSightHeight, cup.forward()};
        const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(sight, m_paramObj.distance);
        if (!hit) return false;
        engine::SceneObject& seen = hit->collider->object();
        return m_lookForFlower ? static_cast<bool>(seen.GetComponent<BumperCupBigFlowers>())
                               : static_cast<bool>(seen.GetComponent<BumperCupsPlayer>());
    }

    BumperCupsMinigame& m_minigame;
    const BumperCupsBotTuning& m_paramObj;
    engine::Ref<BumperCupsPlayer> m_player;
    bool m_hold = false;
    bool m_lookForFlower = false;
    float m_waitForSearch = 0;  ///< Seconds.
};

class BumperCupsAI final : public AI::BaseAI {
public:
    BumperCupsAI(const BumperCupsBotTuning& tuning, BumperCupsMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_paramObj(tuning) {}
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<BumperCupsAIBehavior>(m_minigame, *this, m_paramObj));
    }

private:
    void OnStartGame() override {
        // The cast is unchecked and holds because CreateBehaviors adds no other type; a second
        // kind of behavior would need a test here.
        for (const std::unique_ptr<AI::AIBehavior>& behavior : behaviors)
            static_cast<BumperCupsAIBehavior&>(*behavior).TakeCup();
    }

    BumperCupsMinigame& m_minigame;
    // A copy, since CreateAi fills its tuning in a local variable; the behaviors refer to this
    // member.
    BumperCupsBotTuning m_paramObj;
};

}  // namespace

// The cup.

void BumperCupsPlayer::Describe(engine::Type<BumperCupsPlayer>&) {}

void BumperCupsPlayer::Init(BumperCupsMinigame& minigame, int index) {
    m_minigame = minigame;
    m_playerId = index;
}

// Takes gravity and drag off the body, so that its speed comes from CupMotion, and starts the
// heading at the cup's yaw in the scene. Frames and collisions are ignored until m_started is set
// at the end.
void BumperCupsPlayer::OnStart() {
    m_rigidbody = object().GetComponent<engine::Rigidbody>();
    if (m_rigidbody) {
        m_rigidbody->useGravity = false;
        m_rigidbody->drag = 0;
        m_rigidbody->angularDrag = std::numeric_limits<float>::infinity();
    }
    m_fxHit = EffectUnder(object(), "FxCupHit");
    m_fxBounce = EffectUnder(object(), "FxCupBounce");
    m_fxSparkles = EffectUnder(object(), "FxSparklesInPlayer");
    StopIfPlaying(m_fxSparkles);
    m_motion = CupMotion(transform().eulerAngles().y);
    m_award = {};
    m_started = true;
}

// Changes the total as well as returning it, so a caller must not repeat the call for the same
// award.
int BumperCupsPlayer::Score(int add) {
    m_score += add;
    return m_score;
}

void BumperCupsPlayer::OnPlayerTap() {
    // One dash for each press: further taps are dropped until a release clears the hold.
    if (m_motion.Held()) return;
    m_motion.Hold(true);
    Dash();
}

void BumperCupsPlayer::Dash() {
    if (m_motion.Dash(m_minigame->CurrentDashVelocity())) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DRAG_MUG, 1);
}

// The order counts: the body first gets its forward speed, then a rebound from Brake may replace
// it, and the turn after that shapes the velocity of the next frame.
void BumperCupsPlayer::GameUpdate(float dt) {
    if (!m_started) return;
    const float s = dt / 1000;
    UpdateVelocity();
    const std::optional<engine::Vec3> rebound =
        m_motion.Brake(m_minigame->DecelerationRatePerSecond(), m_minigame->BrakeRatePerSecond(), s);
    if (rebound && m_rigidbody) m_rigidbody->SetVelocity(*rebound);
    Rotate(s);
    if (m_award.Step(s)) m_minigame->SetScore(m_playerId, Score(m_minigame->ScoreToAdd()));
}

// After a hit the body is left alone, or the forward speed would overwrite the rebound.
void BumperCupsPlayer::UpdateVelocity() {
    if (!m_motion.IsHit() && m_rigidbody) m_rigidbody->SetVelocity(transform().forward() * m_motion.Speed());
}

// The heading lives in CupMotion, which also tells whether the cup turns in this frame; on false
// the transform is not touched.
void BumperCupsPlayer::Rotate(float s) {
    if (!m_motion.Rotate(m_minigame->CurrentSpeedRotate(), s)) return;
    const engine::Vec3 euler = transform().eulerAngles();
    transform().SetRotation(engine::Quat::Euler(-euler.x, m_motion.Heading(), -euler.z));
}

// False without an avatar, so OnCollisionEnter can use the animator after this test. Also false in
// the two hit states, so a hit animation that is running is not triggered again.
bool BumperCupsPlayer::CanAnimation() const {
    const engine::Ref<engine::Animator> avatar = m_minigame->GetAnimator(m_playerId);
    if (!avatar) return false;
    const std::string state = avatar->CurrentState(0).name;
    return state != "BumperCup_Hit2" && state != "BumperCup_Hit1";
}

// Stops the effect before moving it, so that a new contact shows it from the start at the new
// point.
void BumperCupsPlayer::PlayAt(const engine::Ref<engine::ParticleSystem>& fx, engine::Vec3 point) {
    if (!fx) return;
    StopIfPlaying(fx);
    fx->transform().SetPosition(point);
    fx->Play();
}

// The response depends on what was hit: with a cup the bounce speed comes from both cups' speeds,
// and anything else counts as a wall with a bounce speed of its own. Either path returns the
// animation trigger to set at the end.
void BumperCupsPlayer::OnCollisionEnter(const engine::Collision& collision) {
    if (!m_minigame || !m_started) return;
    engine::SceneObject& other = collision.object();
    // Points from the other object to this cup, so away from the contact.
    const engine::Vec3 direction = transform().position() - other.transform().position();
    const std::string_view trigger = [&]() -> std::string_view {
        if (const engine::Ref<BumperCupsPlayer> cup = other.GetComponent<BumperCupsPlayer>()) {
            if (cup->CanPlayFxHit()) PlayAt(m_fxHit, collision.point);
            const float bounce = m_minigame->CurrentCupBounceVelocity();
            m_motion.Bounce(direction, CupBounceSpeed(bounce, m_motion.Speed(), cup->motion().Speed()));
            // About one cup hit in four brings a voice line.
            if (Pavo::Common::Random() <= kVoiceChance)
                SoundDemo::PlayVO(m_playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_BUMPERCUPS);
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CRASH_MUG, 1);
            return "mg_cup_hit1";
        }
        PlayAt(m_fxBounce, collision.point);
        m_motion.Bounce(direction, m_minigame->CurrentWallBounceVelocity());
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_GRAB_MUG, 1);
        return "mg_cup_hit2";
    }();
    // Clears what the physics step left on the body; the rebound is written later, when Brake
    // returns it in GameUpdate.
    if (m_rigidbody) m_rigidbody->SetVelocity({});
    // CanAnimation has made sure that the animator is there.
    if (CanAnimation()) m_minigame->GetAnimator(m_playerId)->SetTrigger(trigger);
}

void BumperCupsPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!m_minigame || !m_minigame->Started() || !other.object().GetComponent<BumperCupBigFlowers>()) return;
    m_award.Enter();
    PlayIfStopped(m_fxSparkles);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_BELL_MUG, 1);
}

// Unlike the entry this does not ask whether the game runs, so an award under way can still end
// after the round.
void BumperCupsPlayer::OnTriggerExit(engine::Collider& other) {
    if (!other.object().GetComponent<BumperCupBigFlowers>()) return;
    m_award.Leave();
    StopIfPlaying(m_fxSparkles);
}

// The motion state and the body each hold a speed, so both have to be cleared for the cup to
// stand.
void BumperCupsPlayer::Finish() {
    m_motion.Stop();
    if (m_rigidbody) m_rigidbody->SetVelocity({});
    StopIfPlaying(m_fxSparkles);
}

// The flower.

void BumperCupBigFlowers::Describe(engine::Type<BumperCupBigFlowers>&) {}

void BumperCupBigFlowers::Init(BumperCupsMinigame& minigame) { m_minigame = minigame; }

// Puts the flower on its first mark with the start mark as target. The velocity is set to zero, so
// the flower rests until the minigame sets one, and a velocity set before this would be lost.
void BumperCupBigFlowers::OnStart() {
    m_rigidbody = object().GetComponent<engine::Rigidbody>();
    if (m_rigidbody) {
        m_rigidbody->mass = 0;
        m_rigidbody->useGravity = false;
        m_rigidbody->drag = 0;
        m_rigidbody->angularDrag = std::numeric_limits<float>::infinity();
    }
    m_fxFlowerSparkle = EffectUnder(object(), "FxFlowerSparkle");
    // A mark missing from the scene gives the origin.
    const auto at = [](const std::string& name) {
        const engine::Ref<engine::SceneObject> mark = engine::SceneObject::Find(name);
        return mark ? mark->transform().position() : engine::Vec3{};
    };
    m_initPosition = at("FlowerInitPosition");
    m_startPosition = at("FlowerStartPosition");
    transform().SetPosition(m_initPosition);
    m_target = m_startPosition;
    m_pathIndex = 0;
    for (int point = 0; point < kPathPoints; ++point)
        m_pathPosition[static_cast<std::size_t>(point)] = at("FlowerPathPosition" + std::to_string(point + 1));
    m_velocity = 0;
    m_minimumThreshold = 0.125f;
    m_ready = true;
}

// Varies x and z, scaled by m_bounds, and keeps the height of the start mark.
engine::Vec3 BumperCupBigFlowers::GetTargetPosition() const {
    const engine::Vec3 inside = engine::Random::InsideSphere();
    return {inside.x * m_bounds, m_startPosition.y, inside.z * m_bounds};
}

// Moves the flower towards m_target first and then lets the state pick the next target, so a state
// steers by changing m_target and never the position.
void BumperCupBigFlowers::GameUpdate(float dt) {
    if (!m_ready) return;
    const float s = dt / 1000;
    engine::Vec3 position = transform().position();
    // Covers a share of the way left: at a velocity of 2 a frame of 0.02 s takes 4% of it. The
    // clamp keeps a long frame from carrying the flower past the target.
    position += (m_target - position) * std::clamp(s * m_velocity, 0.f, 1.f);
    transform().SetPosition(position);
    // The steps shrink as the flower gets near, so it counts as arrived within 0.125 and need not
    // land exactly.
    const bool arrived = (m_target - position).Length() < m_minimumThreshold;
    switch (m_state) {
        case MarshmallowFlowersState::Idle: break;
        case MarshmallowFlowersState::Patrol:
            if (!arrived) break;
            // The index moves on after its use, so the patrol begins at the first path point and
            // wraps round after the last.
            m_target = m_pathPosition[static_cast<std::size_t>(m_pathIndex)];
            m_pathIndex = (m_pathIndex + 1) % kPathPoints;
            break;
        case MarshmallowFlowersState::Time:
            if (m_waitForChangeTarget > 0) {
                m_waitForChangeTarget -= s;
                break;
            }
            // Filled again for a later pass through this state.
            m_waitForChangeTarget = kFlowerWaitAfterTime;
            m_state = MarshmallowFlowersState::Distance;
            m_target = GetTargetPosition();
            break;
        case MarshmallowFlowersState::Distance:
            if (arrived) m_target = GetTargetPosition();
            break;
        case MarshmallowFlowersState::End:
            // The second leg of the way out: EndGame aims at the start mark, and from there the
            // flower returns to its first one.
            if (arrived) m_target = m_initPosition;
            break;
    }
}

void BumperCupBigFlowers::EnableSparkle() { PlayIfStopped(m_fxFlowerSparkle); }

void BumperCupBigFlowers::DisableSparkle() { StopIfPlaying(m_fxFlowerSparkle); }

void BumperCupBigFlowers::EndGame() {
    m_state = MarshmallowFlowersState::End;
    DisableSparkle();
    m_target = m_startPosition;
}

// The arena's builder.

void BumperCupsTriggerBounds::Describe(engine::Type<BumperCupsTriggerBounds>& type) {
    type.Field("triggersAmount", &BumperCupsTriggerBounds::triggersAmount)
        .Field("triggersSize", &BumperCupsTriggerBounds::triggersSize)
        .Field("isTrigger", &BumperCupsTriggerBounds::isTrigger)
        .Field("startAngle", &BumperCupsTriggerBounds::startAngle)
        .Field("endAngle", &BumperCupsTriggerBounds::endAngle)
        .Field("height", &BumperCupsTriggerBounds::height)
        .Field("radius", &BumperCupsTriggerBounds::radius);
}

void BumperCupsTriggerBounds::CleanObjectsChild() {
    for (const engine::Ref<engine::Transform>& child : transform().Children()) engine::DestroyNow(child->object());
}

// Rebuilds the ring by spacing walls evenly along the arc. From 0 to 360 degrees with 36 walls the
// step is 10 degrees, and wall 9 stands at 90 degrees, at x = radius and z = 0, turned by the same
// angle. No wall is put at endAngle itself, so a full circle does not get two in one place.
void BumperCupsTriggerBounds::SetTriggerObject() {
    if (triggersAmount > kMostTriggers) {
        Pavo::AppLog::Error(
            fmt::format("BumperCupsTriggerBounds: a ring holds at most {} walls, not {}; the walls stay", kMostTriggers,
                        triggersAmount));
        return;
    }
    CleanObjectsChild();
    // Zero or less leaves an empty ring, and the division below never sees a zero.
    if (triggersAmount <= 0) return;
    m_angleStep = (endAngle - startAngle) / static_cast<float>(triggersAmount);
    for (int k = 0; k < triggersAmount; ++k) {
        m_angle = startAngle + static_cast<float>(k) * m_angleStep;
        engine::SceneObject& wall = engine::SceneObject::Create("trigger_" + std::to_string(k));
        // Parented first, because the position and angles that follow are local to the ring.
        wall.transform().SetParent(transform(), engine::Keep::Local);
        const float radians = m_angle * engine::Math::kDegToRad;
        wall.transform().SetLocalPosition({std::sin(radians) * radius, height, std::cos(radians) * radius});
        const engine::Vec3 euler = wall.transform().localEulerAngles();
        wall.transform().SetLocalEulerAngles({euler.x, m_angle, euler.z});
        engine::BoxCollider& box = wall.AddComponent<engine::BoxCollider>();
        box.size = triggersSize;
        box.isTrigger = isTrigger;
    }
}

// The minigame.

BumperCupsMinigame::BumperCupsMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                       engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

// The tuning is read before the rest, since the clock and the first spin speed come from it.
// Without a BumperCupsParams component m_tuning keeps its defaults.
void BumperCupsMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params")) {
        if (const auto found = params->GetComponent<BumperCupsParams>()) {
            found->Load();
            m_tuning = found->tuning;
        }
    } else {
        Pavo::AppLog::Warn("BumperCupsMinigame: the scene has no \"Params\"");
    }
    m_gameTime = m_tuning.totalTime;
    m_currentSpeedRotate = SpinSpeed(m_tuning, m_gameTime);
    BaseMinigame::Init();
    InitPlayers();
    InitMarshmallowFlowers();
}

void BumperCupsMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<engine::SceneObject> cup = engine::SceneObject::Find("PlayerCupP" + std::to_string(slot + 1));
        // A slot without a cup stays empty and gets no avatar; GetPlayer returns null for it.
        if (!cup) continue;
        BumperCupsPlayer& player = cup->AddComponent<BumperCupsPlayer>();
        player.Init(*this, slot);
        m_players[static_cast<std::size_t>(slot)] = player;
        SetupAvatar(slot, cup->transform(), engine::Vec3::One);
        SetScore(slot, 0);
    }
}

// The flower is optional, which is why the other uses of m_flowers test it first. It idles until
// the countdown ends.
void BumperCupsMinigame::InitMarshmallowFlowers() {
    const engine::Ref<engine::SceneObject> flowers = engine::SceneObject::Find("MarshmallowFlowers");
    if (!flowers) return;
    m_flowers = flowers->AddComponent<BumperCupBigFlowers>();
    m_flowers->SetState(MarshmallowFlowersState::Idle);
    m_flowers->m_bounds = 2.8f;
    m_flowers->Init(*this);
}

// Begins with the default tuning and replaces it when the first child of "AI" carries the
// component. The AI object takes its own copy.
std::unique_ptr<AI::BaseAI> BumperCupsMinigame::CreateAi(int playerIndex) {
    BumperCupsBotTuning tuning;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0) {
        if (const auto params = ai->transform().Child(0).object().GetComponent<BumperCupsAIParams>()) {
            params->Load();
            tuning = params->tuning;
        }
    }
    return std::make_unique<BumperCupsAI>(tuning, *this, playerIndex);
}

// Takes any number: one outside the slots gives null, just like an empty slot, so a caller needs a
// single test.
engine::Ref<BumperCupsPlayer> BumperCupsMinigame::GetPlayer(int playerId) const {
    return playerId >= 0 && playerId < kPlayers ? m_players[static_cast<std::size_t>(playerId)] : nullptr;
}

void BumperCupsMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

void BumperCupsMinigame::OnStart() {
    BaseMinigame::OnStart();
    // From here the flower can glide to its start mark even while idle, since Idle stops the
    // choice of new targets and not the movement.
    if (m_flowers) m_flowers->SetVelocity(m_tuning.bigFlowerVelocity);
}

void BumperCupsMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    for (int slot = 0; slot < kPlayers; ++slot) Fire(slot, "mg_stand");
    if (!m_flowers) return;
    m_flowers->SetState(MarshmallowFlowersState::Patrol);
    m_flowers->EnableSparkle();
}

void BumperCupsMinigame::Fire(int slot, std::string_view trigger) {
    if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetTrigger(trigger);
}

void BumperCupsMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    if (const engine::Ref<BumperCupsPlayer> player = GetPlayer(playerId)) player->OnPlayerTap();
}

// Passes the release on without looking at `started`, unlike OnPlayerRelease.
void BumperCupsMinigame::OnInitialPlayerRelease(int playerId) {
    if (const engine::Ref<BumperCupsPlayer> player = GetPlayer(playerId)) player->OnPlayerRelease();
}

void BumperCupsMinigame::OnPlayerRelease(int playerId) {
    if (!started) return;
    if (const engine::Ref<BumperCupsPlayer> player = GetPlayer(playerId)) player->OnPlayerRelease();
}

void BumperCupsMinigame::SetPaused(bool pause) {
    // A call that repeats the present state ends here, so the bodies are held once for each pause
    // and released once when it ends.
    if (pause == isPaused) return;
    BaseMinigame::SetPaused(pause);
    // The cups' bodies would slide and collide on through a pause; they stand, and go on as they were.
    if (!pause) {
        m_bodyPause.Release();
        return;
    }
    std::vector<engine::Ref<engine::Rigidbody>> bodies;
    for (const engine::Ref<BumperCupsPlayer>& player : m_players) {
        if (player) bodies.push_back(player->body());
    }
    m_bodyPause.Hold(bodies);
}

void BumperCupsMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    if (isPaused) return;
    // Comes before the `started` check, so the flower can move in ahead of the round and leave
    // after it; the cups move only during the round.
    if (m_flowers) m_flowers->GameUpdate(dt);
    if (!started) return;
    for (const engine::Ref<BumperCupsPlayer>& player : m_players) {
        if (player) player->GameUpdate(dt);
    }
    if (m_gameTime > 0) {
        m_gameTime -= dt / 1000;
        if (m_gameTime <= 0) {
            m_gameTime = 0;
            // The cups have had their frame already, so an award earned in it is part of the
            // total. OnStop has to come last, because OnPlayerRelease does nothing once `started`
            // is false.
            ResolveWinners();
            if (m_flowers) m_flowers->EndGame();
            for (int slot = 0; slot < kPlayers; ++slot) {
                OnPlayerRelease(slot);
                if (const engine::Ref<BumperCupsPlayer> player = GetPlayer(slot)) player->Finish();
            }
            OnStop();
        }
    }
    // The spin speed follows from the time left, so it is worked out after the clock has moved,
    // and the cups turn by it in the next frame.
    m_currentSpeedRotate = SpinSpeed(m_tuning, m_gameTime);
    ShowTimeLeft(m_gameTime, m_tuning.totalTime);
}

// Everybody gets the same bonus, so the ranking stays: with a scoreToAdd of 10, totals of 50 and
// 70 become 80 and 100. All who share the best score win, and a slot without a cup has the bonus
// alone.
void BumperCupsMinigame::ResolveWinners() {
    const int bonus = m_tuning.scoreToAdd * kFinalBonusAwards;
    // Starts at the lowest int, so that even a negative total can be the best.
    int best = std::numeric_limits<int>::min();
    for (int slot = 0; slot < kPlayers; ++slot) {
        const engine::Ref<BumperCupsPlayer> player = GetPlayer(slot);
        const int score = player ? player->Score(bonus) : bonus;
        m_scores[static_cast<std::size_t>(slot)] = score;
        SetScore(slot, score);
        best = std::max(best, score);
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int score = m_scores[static_cast<std::size_t>(slot)];
        if (score == best) {
            winners.push_back(slot);
            Fire(slot, "win");
            SoundDemo::PlayVO(slot, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_BUMPERCUPS);
            Pavo::AppLog::Info("Celebrate FX");
        } else {
            Fire(slot, "lose");
        }
        AddToList(points, score);
    }
    SetStats(m_scores);
}

void BumperCupsMinigame::OnStop() {
    // Outside a running round nothing happens here, so neither the end triggers nor the gem timer
    // can go off without one.
    if (!started) return;
    BaseMinigame::OnStop();
    for (int slot = 0; slot < kPlayers; ++slot) Fire(slot, "mg_end");
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::BumperCups
