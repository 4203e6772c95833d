/*
 * Runs a party game of rolling balls and sliding gate doors. Init finds the gates in the scene,
 * fills a pool of balls and spawns the first ones; Update then drives the doors, the spawns, the
 * clock and the speed stage in milliseconds, while a ball steers itself in the fixed step. A
 * gate's trigger hands the ball to the minigame's AddScore, which changes the count, returns the
 * ball to the pool and walls off a player who is out. Finish picks the winners when the time is up
 * or at most one player is left.
 */
#include "games/party/minigames/gates/CloseGatesMinigame.h"

#include <numbers>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gates {
namespace {

constexpr float kFlat = 1e-5f;
constexpr float kStill = 1e-10f;  // A squared speed below this is no motion.
constexpr float kVoiceChance = 0.25f;
constexpr float kGateChangeLinger = 2;  // Seconds.
constexpr float kRollPerTurn = std::numbers::pi_v<float> / 2;
constexpr float kRollScale = 0.4f;

// A vector no longer than kFlat has no usable direction and gives zero, which avoids a division by
// almost nothing. Callers have to cope with a zero result.
engine::Vec3 Unit(engine::Vec3 v) {
    const float length = v.Length();
    return length <= kFlat ? engine::Vec3{} : v / length;
}

// Gives null when the collider's object and its children hold no ball, so both triggers test the
// result first.
engine::Ref<CloseGatesElement> BallIn(engine::Collider& other) {
    return other.object().GetComponentInChildren<CloseGatesElement>();
}

void PlayOnce(engine::SceneObject& fx) {
    for (const engine::Ref<engine::ParticleSystem>& particles : fx.GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play();
}

/// A bot works its door on a rhythm of its own: an open wait, a tap, a close wait, a release.
class CloseGatesBehavior final : public AI::AIBehavior {
public:
    CloseGatesBehavior(CloseGatesMinigame& minigame, AI::BaseAI& ai, const CloseGatesAiParams& params)
        : AIBehavior(minigame, ai), m_params(params) {
        // Draws the first close wait. With the timer left at 0, ReadyToStart would pass on its
        // first call.
        OnFinish();
    }

    bool ReadyToStart(float dt) override { return Wait(dt); }
    void OnStart() override {
        timer = Draw(m_params.randomOpenMin, m_params.randomOpenMax);
        m_ai.Tap();
    }
    bool Update(float dt) override { return Wait(dt); }
    void OnFinish() override {
        timer = Draw(m_params.randomCloseMin, m_params.randomCloseMax);
        m_ai.Release();
    }

private:
    static float Draw(int min, int max) {
        return Pavo::Common::Random(static_cast<float>(min), static_cast<float>(max));
    }
    // One timer serves both waits: OnStart and OnFinish refill it, so a refill has to come before
    // the next count. `dt` is in milliseconds, like the ranges.
    bool Wait(float dt) {
        timer -= dt;
        return timer <= 0;
    }

    const CloseGatesAiParams& m_params;
    float timer = 0;  ///< Milliseconds.
};

class CloseGatesAI final : public AI::BaseAI {
public:
    // The parameters are kept by reference here and in the behavior, so the component has to
    // outlive the bot.
    CloseGatesAI(const CloseGatesAiParams& params, CloseGatesMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), ParamObj(params) {}
    void CreateBehaviors() override {
        behaviors.push_back(std::make_unique<CloseGatesBehavior>(m_minigame, *this, ParamObj));
    }

private:
    CloseGatesMinigame& m_minigame;
    const CloseGatesAiParams& ParamObj;
};

}  // namespace

// The ball.

void CloseGatesElement::Describe(engine::Type<CloseGatesElement>& type) {
    type.Field("m_isBig", &CloseGatesElement::m_isBig)
        .Field("m_scoreValue", &CloseGatesElement::m_scoreValue)
        .Field("m_AwaitingDelete", &CloseGatesElement::m_AwaitingDelete);
}

// Looks up just the parts still missing, so Show and Shoot can both call it, whichever comes
// first.
void CloseGatesElement::TakeParts() {
    if (!m_rb) m_rb = object().GetComponent<engine::Rigidbody>();
    if (!m_collider) m_collider = object().GetComponent<engine::SphereCollider>();
    if (!m_renderer) m_renderer = object().GetComponentInChildren<engine::MeshRenderer>();
}

// Leaves the collider off even for a visible ball; Shoot turns it on. A ball that is shown but not
// yet shot therefore enters no gate.
void CloseGatesElement::Show(bool visible) {
    TakeParts();
    if (m_renderer) m_renderer->SetEnabled(visible);
    m_isShowing = visible;
    if (!visible) {
        if (m_rb) m_rb->SetVelocity({});
        m_moving = false;
    }
    if (m_collider) m_collider->SetEnabled(false);
}

void CloseGatesElement::Shoot(CloseGatesMinigame& game, engine::Vec3 direction) {
    minigame = game;
    TakeParts();
    if (m_collider) m_collider->SetEnabled(true);
    // Puts the ball back on its parent, which SpawnGem has just moved to the spawn point.
    transform().SetLocalPosition({});
    const CloseGatesParams& params = game.params();
    m_speed = m_scoreValue < 0 ? params.badGemSpeed : params.goodGemSpeed;
    // This velocity carries the heading: OnFixedUpdate reads the direction back from the body and
    // sets the size of the speed itself.
    if (m_rb) m_rb->SetVelocity(direction * m_speed);
    m_factor = 0;
    if (const auto sphere = m_collider.As<engine::SphereCollider>())
        radius = transform().localScale().x * sphere->radius;
    m_moving = true;
}

// Adds the push to the velocity, then restores the full speed, so it bends the path without making
// the ball faster. A sideways push of length 1 turns a ball of speed 5 by about 11 degrees; at
// speed 10 it is about 6.
void CloseGatesElement::AddRepealDirection(engine::Vec3 direction) {
    if (m_rb) m_rb->SetVelocity(Unit(m_rb->velocity() + direction) * m_speed);
}

// Meant to be called once per change. OnFixedUpdate holds a paused body at zero, so a second
// Pause(true) would save that zero and lose the heading.
void CloseGatesElement::Pause(bool pause) {
    m_paused = pause;
    if (!m_rb) return;
    if (pause) {
        m_pausedVel = m_rb->velocity();
    } else {
        m_rb->SetVelocity(m_pausedVel);
    }
}

// Rebuilds the velocity in each fixed step from its present direction, so a rebound changes where
// the ball goes but not how fast. The start-up factor grows by gemAccel times the clock in seconds
// over 1000: at 60 seconds, 0.25 adds 0.015 a step, or about 67 steps to full speed.
void CloseGatesElement::OnFixedUpdate() {
    if (m_paused || !m_moving) {
        if (m_rb && m_rb->velocity().SqrLength() >= kStill) m_rb->SetVelocity({});
        return;
    }
    if (!m_rb || !m_isShowing || !minigame) return;
    const CloseGatesParams& params = minigame->params();
    // The start-up ramp grows with the game's own clock, so that it does not hang on the age of the process.
    m_factor = std::min(1.f, m_factor + params.gemAccel * minigame->GameClock() / 1000);
    // Before the start the speed is 0 and the ball stands. Later the stage multiplies it: a base
    // of 5 in a stage of 1.5 gives 7.5.
    m_speed = minigame->Started()
                  ? (m_scoreValue < 0 ? params.badGemSpeed : params.goodGemSpeed) * minigame->SpeedChange()
                  : 0;
    engine::Vec3 heading = m_rb->velocity();
    // A body at rest has lost its heading, for example after steps with speed 0, so the parent's
    // forward takes its place.
    if (heading.SqrLength() < kStill) {
        const engine::Ref<engine::Transform> parent = transform().parent();
        heading = parent ? parent->forward() : transform().forward();
    }
    const engine::Vec3 direction = Unit(heading);
    m_rb->SetVelocity(direction * m_speed * m_factor);
    // The roll follows the distance covered in the step: speed 5 at full factor and a step of 0.02
    // seconds add about 9.2 degrees. The remainder by 360 keeps the angle from growing without
    // end.
    rotX.x =
        std::fmod(rotX.x + m_speed * 360 * m_factor * engine::Time::FixedStep() / kRollPerTurn * kRollScale, 360.f);
    // A look rotation needs a direction, so a zero one leaves the roll alone. Otherwise the roll
    // is applied first and then turned to the heading, which keeps its axis across the path.
    if (direction.SqrLength() > 0) {
        transform().SetRotation(engine::Quat::LookRotation(direction, engine::Vec3::Up) * engine::Quat::Euler(rotX));
    } else {
        transform().SetRotation(engine::Quat::Euler(rotX));
    }
}

// The gate.

void PlayerGate::Describe(engine::Type<PlayerGate>&) {}

void PlayerGate::OnCreate() {
    // The door and the wall are siblings of this object, under the same parent. Either may be
    // missing, so UpdateGate and Done test for them.
    if (const engine::Ref<engine::Transform> parent = transform().parent()) {
        if (const auto cube = parent->Find("Cube")) doorBlock = cube->object();
        if (const auto wall = parent->Find("Pillow")) pillow = wall->object();
    }
}

void PlayerGate::Setup(CloseGatesMinigame& game, int playerId) {
    m_game = game;
    m_playerId = playerId;
}

void PlayerGate::OnPlayerTap() {
    // A tap during a slide is dropped, not queued, so the door finishes one crossing before it can
    // turn back.
    if (travelTimer > 0 || !m_game) return;
    travelTimer = m_game->params().doorMoveTime;
    // The side flips at the start of the slide: from here `left` names the side the door is
    // heading for, and travelTimer says how much of the way is left.
    left = !left;
    if (const engine::Ref<engine::Animator> avatar = m_game->animatorOf(m_playerId)) avatar->SetTrigger("mg_activate");
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CLOSETHEGAP_DOOR, 1);
}

void PlayerGate::UpdateGate(float dt) {
    if (!doorBlock || !m_game) return;
    engine::Transform& door = doorBlock->transform();
    if (isDone) {
        door.SetLocalPosition(initPos);
        return;
    }
    // `dt` is in milliseconds and the timer in seconds: a frame of 50 takes 0.05 off, so a slide
    // of 0.25 lasts about five frames. The timer can end a little below 0.
    if (travelTimer > 0) travelTimer -= dt / 1000;
    const engine::Vec3 at = door.localPosition();
    // The slide changes x alone; height and depth stay as the scene has them.
    door.SetLocalPosition({DoorOffset(travelTimer, m_game->params().doorMoveTime, left), at.y, at.z});
}

// Closes the gate for good: the door goes, the wall becomes visible and solid, and isDone makes
// UpdateGate stop sliding. Nothing here opens it again.
void PlayerGate::Done() {
    if (doorBlock) doorBlock->SetActive(false);
    if (pillow) {
        if (const auto renderer = pillow->GetComponentInChildren<engine::MeshRenderer>()) renderer->SetEnabled(true);
        if (const auto collider = pillow->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    }
    if (const auto fx = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "FxGateChange")) {
        engine::SceneObject& made =
            engine::Clone(*fx, {.position = transform().position(), .rotation = transform().rotation()});
        PlayOnce(made);
        // The delay leaves the particles time to play before the clone is destroyed.
        engine::Destroy(made, kGateChangeLinger);
    }
    if (m_game) {
        if (const engine::Ref<engine::Animator> avatar = m_game->animatorOf(m_playerId)) {
            avatar->SetTrigger("mg_end");
            avatar->SetTrigger("lose");
        }
    }
    isDone = true;
}

void PlayerGate::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<CloseGatesElement> ball = BallIn(other);
    if (!ball || ball->m_AwaitingDelete || !m_game) return;
    // The ball's worth and place are read before AddScore, which may hide the ball and put it back
    // into the pool.
    const bool bad = ball->m_scoreValue < 0;
    const engine::Vec3 at = ball->transform().position();
    m_game->AddScore(m_playerId, *ball);
    const auto fx =
        Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, bad ? "FxGateBad" : "FxGateGood");
    if (!fx) return;
    engine::SceneObject& made = engine::Clone(*fx, {.position = at, .rotation = transform().rotation()});
    PlayOnce(made);
    m_game->RegisterSceneObject(made);
}

// The bumper.

void CloseGatesRepeal::Describe(engine::Type<CloseGatesRepeal>&) {}

// Points from the bumper to the world's origin, so the arena has to be centred there: a bumper at
// (3, 0, 4) pushes along (-0.6, 0, -0.8). It is worked out once, so a bumper moved later would
// keep its old direction.
void CloseGatesRepeal::OnStart() { m_repealDirection = Unit(-transform().position()); }

void CloseGatesRepeal::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<CloseGatesElement> ball = BallIn(other);
    if (!ball) return;
    ball->AddRepealDirection(m_repealDirection);
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CLOSETHEGAP_BOUNCE, 1);
}

// The minigame.

CloseGatesMinigame::CloseGatesMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                       engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {}

float CloseGatesMinigame::GameClock() const { return engine::Time::Now() - Global::Shared().launchedAt; }

float CloseGatesMinigame::SpeedChange() const {
    const std::vector<float>& stages = params().speedChange;
    if (stages.empty()) return 1;
    // The index is held within the list, so the last factor goes on applying if there are more
    // moments than factors. An empty list means a factor of 1.
    return stages.at(static_cast<std::size_t>(std::clamp(speedChangeIndex, 0, static_cast<int>(stages.size()) - 1)));
}

void CloseGatesMinigame::Init() {
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        paramObj = params->GetComponent<CloseGatesParams>();
    // params() dereferences paramObj without a test, so a component has to be in place before
    // anything below reads the tuning.
    if (!paramObj) {
        Pavo::AppLog::Warn("CloseGatesMinigame: the scene has no \"Params\"; the defaults apply");
        paramObj = engine::SceneObject::Create("Params").AddComponent<CloseGatesParams>();
    }
    m_gameTime = static_cast<float>(params().totalTimer);
    m_initPlayerLives = params().initPlayerLives;
    m_counts = GateCounts(m_initPlayerLives);
    BaseMinigame::Init();
    InitPlayers();
    // The pool has to be filled before the first spawns, since SpawnGem does nothing when it is
    // empty.
    InitPool();
    gemCount = 0;
    for (int gem = 0; gem < params().initialGems; ++gem) SpawnGem(false);
    nextGemTimer = static_cast<float>(params().timeForGem);
}

void CloseGatesMinigame::InitPlayers() {
    for (int slot = 0; slot < kPlayers; ++slot) {
        // Slots count from 0 and scene names from 1: slot 0 owns "PlayerGates01". A gate not found
        // leaves a null entry, which users of Gate() test for.
        const std::string n = std::to_string(slot + 1);
        if (const auto holder = engine::SceneObject::Find("PlayerGates0" + n)) {
            if (const engine::Ref<PlayerGate> gate = holder->GetComponentInChildren<PlayerGate>()) {
                gate->Setup(*this, slot);
                playerGates[static_cast<std::size_t>(slot)] = gate;
                m_gateLastPos.push_back(gate->transform().position());
            }
        }
        if (const auto spot = engine::SceneObject::Find("PlayerAvatarP" + n))
            SetupAvatar(slot, spot->transform(), engine::Vec3::One);
        SetScore(slot, m_initPlayerLives);
    }
}

void CloseGatesMinigame::InitPool() {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, "PositiveElement");
    if (!prefab) {
        Pavo::AppLog::Warn("CloseGatesMinigame: no \"PositiveElement\" for the balls");
        return;
    }
    const int pool = BallPoolSize(params().maxGemsOnScreen);
    for (int i = 0; i < pool; ++i) {
        engine::SceneObject& made = engine::Clone(*prefab);
        const engine::Ref<CloseGatesElement> ball = made.GetComponentInChildren<CloseGatesElement>();
        RegisterSceneObject(made);
        if (!ball) continue;
        m_goodGems.push_back(ball);
        // m_elements keeps every pooled ball for pausing, while m_goodGems holds just the free
        // ones.
        m_elements.push_back(ball);
        ball->Show(false);
    }
}

void CloseGatesMinigame::SpawnGem(bool /*bGood: every ball comes from the one pool*/) {
    if (m_goodGems.empty()) return;
    const engine::Ref<CloseGatesElement> ball = m_goodGems.front();
    m_goodGems.pop_front();
    if (!ball) return;
    const int k = Pavo::Common::RandomInt(1, 4);
    const auto spawn = engine::SceneObject::Find("SpawnPosition" + std::to_string(k));
    // The points are paired so that their numbers add up to 5: 1 with 4, and 2 with 3.
    const auto reference = engine::SceneObject::Find("SpawnPosition" + std::to_string(5 - k));
    engine::Vec3 direction;
    if (spawn) {
        if (const engine::Ref<engine::Transform> parent = ball->transform().parent())
            parent->SetPosition(spawn->transform().position());
        if (reference) {
            const engine::Vec3 way = spawn->transform().position() - reference->transform().position();
            // The shot runs along the line from the paired point to the spawn point. Dropping y
            // keeps it level, even if the two points differ in height.
            direction = Unit({way.x, 0, way.z});
        }
        if (const auto fx = spawn->FindChild("FxBallAppear")) PlayOnce(*fx);
    }
    // Show has to come before Shoot, because it turns the collider off and Shoot turns it on. In
    // the other order the ball would roll through the gates uncounted.
    ball->Show(true);
    ball->Shoot(*this, direction);
    ++gemCount;
}

void CloseGatesMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

void CloseGatesMinigame::OnCountDownFinished() {
    BaseMinigame::OnCountDownFinished();
    HideArrows();
}

std::unique_ptr<AI::BaseAI> CloseGatesMinigame::CreateAi(int playerIndex) {
    engine::Ref<CloseGatesAiParams> found;
    // The child count is tested first, so Child(0) is asked for only when there is one.
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0)
        found = ai->transform().Child(0).object().GetComponent<CloseGatesAiParams>();
    if (!found) {
        Pavo::AppLog::Warn("CloseGatesMinigame: no bot parameters under \"AI\"; the defaults apply");
        found = engine::SceneObject::Create("AI").AddComponent<CloseGatesAiParams>();
    }
    return std::make_unique<CloseGatesAI>(*found, *this, playerIndex);
}

void CloseGatesMinigame::OnPlayerTap(int playerId) {
    // The range is tested before the id is used as an index, as at() would throw on a bad one.
    if (!started || playerId < 0 || playerId >= kPlayers) return;
    if (const engine::Ref<engine::Animator> avatar = animatorOf(playerId)) avatar->SetTrigger("mg_activate");
    if (const engine::Ref<engine::Animator> remote = m_remoteControllers.at(static_cast<std::size_t>(playerId)))
        remote->SetTrigger("mg_activate");
    if (const engine::Ref<PlayerGate> gate = Gate(playerId)) gate->OnPlayerTap();
}

void CloseGatesMinigame::AddScore(int playerId, CloseGatesElement& ball) {
    if (started) {
        // True here means that the player has just gone out: taps are turned off, the gate is
        // walled and the slot joins the eliminated list.
        if (m_counts.AddScore(playerId, ball.m_scoreValue)) {
            EnablePlayerTap(playerId, false);
            if (const engine::Ref<PlayerGate> gate = Gate(playerId)) gate->Done();
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CLOSETHEGAP_LIFELESS, 1);
            AddToList(eliminated, playerId);
        }
        SetScore(playerId, Count(playerId));
        // A small ball goes to the back of the pool, behind those already waiting. A big one is
        // hidden below but not returned, so it does not come back.
        if (!ball.m_isBig) {
            m_goodGems.push_back(ball);
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CLOSETHEGAP_YELLOW, 1);
            if (Pavo::Common::Random() <= kVoiceChance)
                SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_HIT, Global::MINIGAME_CLOSEGAP);
        }
        // Hiding also turns the collider off, so the ball cannot count again until it is shot
        // anew.
        ball.Show(false);
    }
    --gemCount;
}

void CloseGatesMinigame::PauseElements() {
    for (const engine::Ref<CloseGatesElement>& ball : m_elements) {
        // Hidden balls are skipped since they have no motion to keep. Update spawns none during a
        // pause, so the balls stopped are the ones resumed.
        if (ball && ball->Showing()) ball->Pause(isPaused);
    }
}

void CloseGatesMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    // Acts on the change of the flag, so each ball is paused or resumed once. It stands before the
    // early return, which would otherwise swallow the pause.
    if (isPaused != m_paused) {
        PauseElements();
        m_paused = isPaused;
    }
    if (isPaused || !started) return;
    for (const engine::Ref<PlayerGate>& gate : playerGates) {
        if (gate) gate->UpdateGate(dt);
    }
    const float total = static_cast<float>(params().totalTimer);
    // The cap keeps the elapsed time from going below 0. With a total of 20000 and 14000 left,
    // 6000 have been played.
    float remaining = std::min(m_gameTime, total);
    m_gameTime = remaining;
    if (remaining <= 0) return;
    const float elapsed = total - remaining;
    const float interval = static_cast<float>(params().timeForGem);
    // The test for an empty pool ends the loop: SpawnGem would then add nothing and the count
    // would never reach the minimum. A top-up also restarts the wait for the timed spawn.
    while (gemCount < params().minGemsOnScreen && !m_goodGems.empty()) {
        SpawnGem(false);
        nextGemTimer = interval;
    }
    nextGemTimer -= dt;
    // With the arena full the timer runs on below 0, so a ball appears in the first update that
    // finds room.
    if (nextGemTimer <= 0 && gemCount < params().maxGemsOnScreen) {
        SpawnGem(false);
        nextGemTimer = interval;
    }
    remaining = std::max(0.f, remaining - dt);
    m_gameTime = remaining;
    if (remaining <= 0 || m_counts.alivePlayers() <= 1) Finish();
    // The glow covers the last quarter of the time: from 5000 left of 20000.
    if (m_gameTime <= static_cast<float>(params().totalTimer / 4)) OnShowGlow(true);
    ShowTimeLeft(m_gameTime, total);
    std::vector<float> moments(params().momentsForSpeedChange.begin(), params().momentsForSpeedChange.end());
    speedChangeIndex = NextSpeedStage(moments, speedChangeIndex, elapsed);
}

void CloseGatesMinigame::Finish() {
    const std::array<int, kPlayers>& counts = m_counts.scores();
    const int best = *std::ranges::max_element(counts);
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int count = counts[static_cast<std::size_t>(slot)];
        // Ties share the win: counts of 3, 7, 7 and 0 make slots 1 and 2 winners. The results are
        // filled in before OnStop ends the game.
        if (count >= best) winners.push_back(slot);
        if (const engine::Ref<engine::Animator> avatar = animatorOf(slot))
            avatar->SetTrigger(count >= best ? "win" : "lose");
        AddToList(points, count);
    }
    SetStats(counts);
    OnStop();
}

void CloseGatesMinigame::OnStop() {
    // A stop outside play does nothing, so the closing triggers are not sent to avatars that never
    // started.
    if (!started) return;
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetTrigger("mg_end");
        if (const engine::Ref<engine::Animator> remote = m_remoteControllers.at(static_cast<std::size_t>(slot)))
            remote->SetTrigger("mg_end");
    }
    BaseMinigame::OnStop();
    StartGemTimer(startGemTimer);
}

}  // namespace QEL::Gates
