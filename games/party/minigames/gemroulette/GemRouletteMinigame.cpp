/*
 * Runs a game in which players sit in swinging cannons around a ring and shoot themselves across
 * it as balls that collect gems. A tap makes the player's cannon build a ball and empty itself;
 * the ball steers to its target cannon, and the cannon that takes it in destroys it and seats the
 * player again. A gem reports its score through the ball to the minigame, which counts the gems
 * left and brings on new waves. Update drives the timers, the swings, the time-out and the
 * celebration. Timers on the minigame are in seconds, while dt comes in milliseconds.
 */
#include "games/party/minigames/gemroulette/GemRouletteMinigame.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/gemroulette/CannonAim.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::GemRoulette {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFlat = 1e-5f;
constexpr float kStill = 1e-10f;  // A squared speed below this is no motion.
constexpr float kGemHeight = 0.25f;
constexpr float kCannonHeight = 0.25f;
constexpr int kGemsLeftForSpecials = 7;
constexpr float kAtOnce = 0.001f;   // A timer that runs out on the next update.
constexpr float kLateGlow = 0.25f;  // The alert glows in the last quarter of the time.
constexpr float kCelebrationDelay = 1;
constexpr int kStartCannon[] = {5, 1, 7, 11};  // Where each slot starts.

// Unit vector from one point to the other, or zero when they practically coincide, so that nothing
// is divided by a vanishing length.
engine::Vec3 Towards(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 way = to - from;
    const float length = way.Length();
    return length <= kFlat ? engine::Vec3{} : way / length;
}

// The effect is optional: without the child or its particle system nothing happens.
void PlayChild(engine::SceneObject& owner, std::string_view name) {
    if (const engine::Ref<engine::SceneObject> fx = owner.FindChild(name)) {
        if (const auto particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
}

void Dress(const engine::Ref<engine::MeshRenderer>& renderer, engine::Ref<engine::Material> material) {
    if (renderer && material) renderer->SetSharedMaterial(material);
}

// Player ids count from 0 and the material names from 1, so player 0 wears "Stickman1".
engine::Ref<engine::Material> PlayerMaterial(int playerId) {
    return Pavo::AssetManager::Load<engine::Material>(QEL::BundleNames::AB_PROTOTYPE_ASSETS,
                                                      "Stickman" + std::to_string(playerId + 1));
}

// Null for a collider whose own object has no BouncyObject; the trigger handlers use this to
// ignore everything but balls.
BouncyObject* BallOf(engine::Collider& other) {
    const engine::Ref<BouncyObject> ball = other.object().GetComponent<BouncyObject>();
    return ball ? ball.Get() : nullptr;
}

/// A bot fires a while after it gets a cannon, wherever the swing points then.
class GemRouletteBehavior final : public AI::AIBehavior {
public:
    GemRouletteBehavior(GemRouletteMinigame& minigame, AI::BaseAI& ai, float waitMin, float waitMax)
        : AIBehavior(minigame, ai), m_minigame(minigame), m_waitMin(waitMin), m_waitMax(waitMax) {}

    bool ReadyToStart(float) override { return m_minigame.PlayerIsInCannon(m_ai.PlayerIndex); }
    // A fresh wait is drawn for each start, so the shot falls at a different point of the swing.
    void OnStart() override { timer = Pavo::Common::Random(m_waitMin, m_waitMax); }
    bool Update(float dt) override {
        timer -= dt;
        return timer <= 0;
    }
    void OnFinish() override { m_ai.Tap(); }

private:
    GemRouletteMinigame& m_minigame;
    float m_waitMin, m_waitMax;  ///< Milliseconds.
    float timer = 0;
};

class GemRouletteAI final : public AI::BaseAI {
public:
    GemRouletteAI(engine::Ref<GemRouletteAIParams> params, GemRouletteMinigame& minigame, int slot)
        : BaseAI(minigame, slot), m_minigame(minigame), m_paramObj(params) {}
    void CreateBehaviors() override {
        // A default-constructed parameter object supplies the waits when the scene has none, so
        // the default values are kept in one place.
        const GemRouletteAIParams defaults;
        const float waitMin = m_paramObj ? m_paramObj->randomWaitMin : defaults.randomWaitMin;
        const float waitMax = m_paramObj ? m_paramObj->randomWaitMax : defaults.randomWaitMax;
        behaviors.push_back(std::make_unique<GemRouletteBehavior>(m_minigame, *this, waitMin, waitMax));
    }

private:
    GemRouletteMinigame& m_minigame;
    engine::Ref<GemRouletteAIParams> m_paramObj;  ///< May be absent: the defaults apply.
};

}  // namespace

// The cannon.

void Cannon::Describe(engine::Type<Cannon>&) {}

void Cannon::OnCreate() {
    m_renderer = object().GetComponentInChildren<engine::MeshRenderer>();
    FindArrows();
}

void Cannon::SetGame(GemRouletteMinigame& game) { m_game = game; }

void Cannon::FindArrows() {
    for (int n = 1; n <= 4; ++n) {
        const engine::Ref<engine::Transform> arrow = transform().Find("Arrows/Arrow_P" + std::to_string(n));
        // Slot n - 1 belongs to "Arrow_P" n, so a player id indexes the array directly; a missing
        // arrow leaves a null that ShowArrow skips. All arrows found start hidden.
        m_arrows[static_cast<std::size_t>(n - 1)] = arrow ? engine::Ref<engine::SceneObject>(arrow->object()) : nullptr;
        if (arrow) arrow->object().SetActive(false);
    }
}

void Cannon::ShowArrow(int playerId, bool visible) {
    // Turns away the -1 of an empty cannon, which UnLoadCannon passes on when nobody sits in it.
    if (playerId < 0 || playerId >= 4) return;
    if (const engine::Ref<engine::SceneObject> arrow = m_arrows[static_cast<std::size_t>(playerId)])
        arrow->SetActive(visible);
}

void Cannon::SetTrigger(bool isTrigger) {
    if (const engine::Ref<engine::Collider> collider = object().GetComponent<engine::Collider>())
        collider->isTrigger = isTrigger;
}

void Cannon::LoadCannon(int playerId) {
    m_playerId = playerId;
    Dress(m_renderer, PlayerMaterial(playerId));
    ShowArrow(playerId, true);
    // The collider is solid while someone sits here. UnLoadCannon does not undo this; the two
    // shoot methods make it a trigger again after unloading.
    SetTrigger(false);
}

void Cannon::UnLoadCannon() {
    // The arrow is hidden first, because ShowArrow needs the id that the next line clears.
    ShowArrow(m_playerId, false);
    m_playerId = -1;
    Dress(m_renderer, Pavo::AssetManager::Load<engine::Material>(QEL::BundleKinds::GAME_ASSETS, "mat_Cannon"));
}

void Cannon::GameUpdate(float dt) {
    if (!m_game) return;
    const GemRouletteParams& params = m_game->params();
    // Radians for this frame: rotateSpeed is per second and dt in milliseconds.
    const float step = params.rotateSpeed * dt / 1000;
    if (m_playerId >= 0) {
        m_curAngle += step;
        // One turn is taken off rather than resetting to 0, so the overshoot is kept and the swing
        // stays even.
        if (m_curAngle > kTwoPi) m_curAngle -= kTwoPi;
    } else if (m_curAngle > 0) {
        // An emptied cannon swings on to the next rest at its resting direction.
        const float next = m_curAngle + step;
        // The sine is 0 at half a turn and at a full turn, so the cannon points along m_initAngle
        // at both. With a step of 0.1, an angle of 3.1 would pass pi and becomes 0, which ends the
        // motion.
        m_curAngle = (m_curAngle < kPi && next >= kPi) || next >= kTwoPi ? 0 : next;
    }
    // The sine swings the direction up to maxAngle to either side of rest: with m_initAngle 90 and
    // maxAngle 60 it runs between 30 and 150 degrees.
    m_curEulerRotation = static_cast<float>(m_initAngle) + std::sin(m_curAngle) * params.maxAngle;
    if (const engine::Ref<engine::Transform> parent = transform().parent()) {
        const engine::Vec3 euler = parent->eulerAngles();
        // Only the turn about the vertical is replaced; the parent's other two angles are kept.
        parent->SetRotation(engine::Quat::Euler(euler.x, m_curEulerRotation, euler.z));
    }
    if (params.m_DebugShowTarget && m_playerId >= 0) {
        const engine::Ref<Cannon> target = m_game->GetCannonAtAngle(
            m_curEulerRotation + params.maxAngle - static_cast<float>(m_initAngle), m_curEulerRotation);
        const auto& all = m_game->cannons();
        // Ring index of the cannon a shot would reach at this moment, or -1 when no resting
        // direction matches.
        m_oldCannon = target ? static_cast<int>(std::ranges::find(all, target) - all.begin()) : -1;
    }
}

// Builds a ball for the player who sits here, so it must run before UnLoadCannon clears
// m_playerId. It reads m_game unchecked: both callers test it first. Null when the prefab is
// missing or has no BouncyObject, in which case the clone is removed again.
engine::Ref<BouncyObject> Cannon::MakeBall(engine::Vec3 scale) {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, "BouncyObject");
    if (!prefab) return nullptr;
    engine::SceneObject& made = engine::Clone(*prefab);
    const engine::Ref<BouncyObject> ball = made.GetComponent<BouncyObject>();
    if (!ball) {
        engine::Destroy(made);
        return nullptr;
    }
    // Setup comes before SetPlayer, since it finds the renderer that SetPlayer dresses.
    ball->Setup(*m_game);
    ball->SetPlayer(m_playerId);
    made.transform().SetLocalPosition(transform().position());
    const engine::Vec3 size = made.transform().localScale();
    // The given scale multiplies the prefab's own size on each axis and does not replace it.
    made.transform().SetLocalScale({size.x * scale.x, size.y * scale.y, size.z * scale.z});
    return ball;
}

engine::Ref<BouncyObject> Cannon::GemShoot(engine::Vec3 scale) {
    if (!m_game || m_playerId < 0) return nullptr;
    if (const engine::Ref<engine::Animator> avatar = m_game->animatorOf(m_playerId)) avatar->SetTrigger("mg_activate");
    const GemRouletteParams& params = m_game->params();
    // The first argument is the swing measured from its lower end, from 0 to twice maxAngle. With
    // m_initAngle 90 and maxAngle 60, a cannon at rest passes 60 and 90: 60 + 120 + 90 gives 270,
    // the cannon straight across. At full swing it passes 120 and 150, and 390 wraps to 30.
    const engine::Ref<Cannon> target = m_game->GetCannonAtAngle(
        m_curEulerRotation + params.maxAngle - static_cast<float>(m_initAngle), m_curEulerRotation);
    // The target is settled before a ball is made: without one the player stays seated and can tap
    // again.
    if (!target) return nullptr;
    const engine::Ref<BouncyObject> ball = MakeBall(scale);
    if (!ball) return nullptr;
    // No velocity is set here; the ball's next OnFixedUpdate sees it at rest and sends it off at
    // bulletSpeed.
    ball->SetTargetCannon(*target);
    Celebrate();
    UnLoadCannon();
    SetTrigger(true);
    return ball;
}

engine::Ref<BouncyObject> Cannon::StraightShoot(engine::Vec3 scale) {
    if (!m_game || m_playerId < 0) return nullptr;
    const engine::Ref<BouncyObject> ball = MakeBall(scale);
    if (!ball) return nullptr;
    // This ball gets no target, so OnFixedUpdate leaves its velocity alone until a hit with
    // another ball makes it choose a cannon.
    ball->Shoot(transform().position(), transform().forward());
    Celebrate();
    UnLoadCannon();
    SetTrigger(true);
    return ball;
}

void Cannon::Celebrate() { PlayChild(object(), "FxShoot"); }

void Cannon::TakeIn(BouncyObject& ball) {
    LoadCannon(ball.playerId());
    // The mark is set before Destroy, so a later contact that still sees this ball skips it and
    // cannot seat the player twice.
    ball.MarkAwaitingDestroy();
    engine::Destroy(ball.object());
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_GEM_IN, 1);
}

void Cannon::OnTriggerEnter(engine::Collider& other) {
    BouncyObject* ball = BallOf(other);
    // A ball that merely crosses this cannon on its way to another is left alone.
    if (!ball || ball->AwaitingDestroy() || ball->GetTargetCannon().Get() != this) return;
    // Another ball may have been taken in since this one was aimed here, so occupancy is checked
    // again on arrival.
    if (m_playerId >= 0) {
        ball->GoToClosestCannon();
        return;
    }
    if (const engine::Ref<engine::Rigidbody> body = ball->body()) {
        const engine::Vec3 velocity = body->velocity();
        const float speed = velocity.Length();
        // A ball almost at rest gets a zero heading, which FacesAway answers with false, so it is
        // not taken in here; OnTriggerStay picks it up after lingering. A ball without a body
        // skips this test and goes straight in.
        const engine::Vec3 heading = speed <= kFlat ? engine::Vec3{} : velocity / speed;
        // Only a ball that moves into the mouth goes in; one that passes it by goes on.
        if (!FacesAway(heading, transform().forward())) return;
    }
    TakeIn(*ball);
}

// Catches balls that OnTriggerEnter let pass but that stay in contact. Unlike there, the ball need
// not have this cannon as its target.
void Cannon::OnTriggerStay(engine::Collider& other) {
    BouncyObject* ball = BallOf(other);
    if (!ball || ball->AwaitingDestroy() || !m_game) return;
    const auto& all = m_game->cannons();
    const int index = static_cast<int>(std::ranges::find(all, engine::Ref<Cannon>(*this)) - all.begin());
    // A cannon that is not in the game's list has no index to ask about.
    if (index >= static_cast<int>(all.size())) return;
    std::vector<CannonRing::Cannon> ring;
    // OnStay reads nothing but who sits where, so positions and directions stay empty. A missing
    // script still gets an entry, which keeps the indices aligned.
    for (const engine::Ref<Cannon>& cannon : all) ring.push_back({{}, {}, cannon ? cannon->GetPlayerId() : -1});
    switch (CannonRing(std::move(ring)).OnStay(index, ball->Stay())) {
        case CannonRing::Stay::Wait: break;
        case CannonRing::Stay::Load: TakeIn(*ball); break;
        case CannonRing::Stay::Retarget: ball->GoToClosestCannon(); break;
    }
}

// The ball.

void BouncyObject::Describe(engine::Type<BouncyObject>&) {}

void BouncyObject::Setup(GemRouletteMinigame& game) {
    m_game = game;
    m_renderer = object().GetComponentInChildren<engine::MeshRenderer>();
}

void BouncyObject::TakeBody() {
    // Looked up on first use and then kept; each method that needs the body calls this first, so
    // none depends on another having run.
    if (!m_rb) m_rb = object().GetComponent<engine::Rigidbody>();
}

void BouncyObject::SetPlayer(int playerId) {
    m_playerId = playerId;
    Dress(m_renderer, PlayerMaterial(playerId));
}

void BouncyObject::SetTargetCannon(Cannon& cannon) {
    TakeBody();
    // Without a body or a game the old target stays, as OnFixedUpdate could not steer to a new
    // one.
    if (m_rb && m_game) m_targetCannon = cannon;
}

void BouncyObject::Shoot(engine::Vec3 position, Cannon& target) {
    transform().SetPosition(position);
    SetTargetCannon(target);
}

void BouncyObject::Shoot(engine::Vec3 position, engine::Vec3 direction) {
    TakeBody();
    transform().SetPosition(position);
    // The direction is expected to have unit length, or the speed differs from bulletSpeed.
    if (m_rb && m_game) m_rb->SetVelocity(direction * m_game->params().bulletSpeed);
}

// Sends the ball back the way it came. The direction is negated, so the checked search accepts
// empty cannons that point along m_dir: for m_dir (0, 0, 1) a cannon facing (0, 0, 1) gives a dot
// product of -1 and passes, while one facing the ball gives 1 and is refused.
void BouncyObject::GoToClosestCannon() {
    if (!m_game) return;
    const engine::Vec3 position = transform().position();
    engine::Ref<Cannon> found = m_game->GetClosestEmptyCannon(position, -m_dir, true);
    // The second search takes the nearest of all, even an occupied one; on arrival the ball is
    // then turned on again. It also serves a ball that has not been steered yet, whose zero m_dir
    // matches nothing in the first.
    if (!found) found = m_game->GetClosestEmptyCannon(position, -m_dir, false);
    if (found) SetTargetCannon(*found);
}

void BouncyObject::CollectCoin(int score, std::string_view effectName) {
    if (m_game) m_game->AddScore(m_playerId, score);
    // The effect plays on the ball because the gem is already being destroyed.
    PlayChild(object(), effectName);
}

void BouncyObject::Pause(bool pause) {
    TakeBody();
    m_paused = pause;
    if (!m_rb) return;
    if (pause) {
        // Must be read before the next physics step, where OnFixedUpdate stops the ball. A second
        // pause in a row would store that zero, so the minigame calls this on changes only.
        m_pausedVel = m_rb->velocity();
    } else {
        m_rb->SetVelocity(m_pausedVel);
    }
}

void BouncyObject::OnFixedUpdate() {
    TakeBody();
    if (m_paused) {
        if (m_rb && m_rb->velocity().SqrLength() >= kStill) m_rb->SetVelocity({});
        return;
    }
    if (m_targetCannon && m_rb && m_game) {
        // The aim is renewed at each physics step, so the ball bends toward a target chosen in
        // flight.
        m_dir = Towards(transform().position(), m_targetCannon->transform().position());
        const float speed = m_rb->velocity().Length();
        const float bulletSpeed = m_game->params().bulletSpeed;
        // A ball keeps its speed while that is above half of bulletSpeed, and otherwise gets the
        // full speed. With bulletSpeed 10, a ball at 6 stays at 6 and one at 5 goes to 10.
        m_rb->SetVelocity(m_dir * (speed > bulletSpeed * 0.5f ? speed : bulletSpeed));
    }
    if (m_timerNextHit > 0) m_timerNextHit -= engine::Time::FixedStep() * 1000;
}

void BouncyObject::OnTriggerEnter(engine::Collider& other) {
    if (!BallOf(other)) return;
    PlayChild(object(), "FxHit");
    GoToClosestCannon();
    // The timer limits the sound alone; the effect and the new target above follow from each hit.
    if (m_timerNextHit > 0) return;
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_GEM_BALLCOLLIDE, 1);
    m_timerNextHit = kHitSoundGap;
}

// The gem.

void Coin::Describe(engine::Type<Coin>& type) { type.Field("m_score", &Coin::m_score); }

void Coin::PlaySpawnFx() {
    // Plays the first of the two effects that has a particle system; m_spawnFx is used when
    // neither does.
    for (const char* name : {"FxGemGet", "FxGemSpecialGet"}) {
        if (const engine::Ref<engine::SceneObject> fx = object().FindChild(name)) {
            if (const auto particles = fx->GetComponent<engine::ParticleSystem>()) {
                particles->Play();
                return;
            }
        }
    }
    if (m_spawnFx) m_spawnFx->Play();
}

void Coin::OnTriggerEnter(engine::Collider& other) {
    BouncyObject* ball = BallOf(other);
    // The flag lets one ball alone score the gem when two touch it before it is gone.
    if (!ball || m_AwaitingDestroy) return;
    const bool special = static_cast<bool>(object().FindChild("FxGemSpecialGet"));
    Pavo::AppSounds::PlaySound(special ? SoundDemo::HANDLE_SND_GEM_BIG : SoundDemo::HANDLE_SND_GEM_GEM, 1);
    m_AwaitingDestroy = true;
    engine::Destroy(object());
    ball->CollectCoin(m_score, special ? "FxGemSpecialGet" : "FxGemGet");
}

// The minigame.

GemRouletteMinigame::GemRouletteMinigame(engine::Ref<Pavo::DisplayObject> canvas,
                                         engine::Ref<Pavo::DisplayObject> canvasHud, int humans)
    : BaseMinigame(canvas, canvasHud, humans) {
    if (const engine::Ref<engine::SceneObject> coins = engine::SceneObject::Find("Coins"))
        coinParent = coins->transform();
}

void GemRouletteMinigame::Init() {
    // The parameters come first, since placing the cannons and gems reads them. The cannons must
    // in turn stand before InitPlayers seats anyone in them.
    if (const engine::Ref<engine::SceneObject> params = engine::SceneObject::Find("Params"))
        m_paramObj = params->GetComponent<GemRouletteParams>();
    if (!m_paramObj) {
        Pavo::AppLog::Warn("GemRouletteMinigame: the scene has no \"Params\"; the defaults apply");
        m_paramObj = engine::SceneObject::Create("Params").AddComponent<GemRouletteParams>();
    }
    BaseMinigame::Init();
    InitCannons();
    InitPlayers();
    InitCoins();
}

void GemRouletteMinigame::InitCannons() {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, "Cannon");
    if (!prefab) {
        Pavo::AppLog::Warn("GemRouletteMinigame: no \"Cannon\" to place");
        return;
    }
    const float r = params().cannonSpawnRadius;
    for (int i = 0; i < CannonQty; ++i) {
        const float theta = static_cast<float>(i) * kTwoPi / CannonQty;
        engine::SceneObject& made = engine::Clone(*prefab);
        engine::Transform& at = made.transform();
        at.SetPosition({r * std::cos(theta), kCannonHeight, -r * std::sin(theta)});
        // Height is left out, so the cannon turns level toward the centre. With a radius of 0
        // there is no inward direction, and the angle stays 0.
        const engine::Vec3 inwards = Towards({at.position().x, 0, at.position().z}, {});
        const float angle =
            inwards == engine::Vec3{} ? 0 : engine::SignedAngle(at.forward(), inwards, engine::Vec3::Up);
        at.SetRotation(engine::Quat::AngleAxis(angle, engine::Vec3::Up) * at.rotation());
        m_cannons.push_back(made);
        const engine::Ref<Cannon> cannon = made.GetComponentInChildren<Cannon>();
        // A null is stored too, so a place in this list remains the cannon's place in the ring.
        m_cannonScripts.push_back(cannon);
        if (!cannon) continue;
        cannon->SetGame(*this);
        // Negative angles move up a full turn, -90 becoming 270, and are rounded to whole degrees,
        // because CannonAtAngle compares them for equality with targets counted from 0.
        cannon->SetInitAngle(engine::Math::RoundToInt(angle < 0 ? angle + 360 : angle));
    }
}

void GemRouletteMinigame::InitPlayers() {
    scores = {};
    m_remoteControllers = {};
    for (int slot = 0; slot < kPlayers; ++slot) {
        const std::size_t start = static_cast<std::size_t>(kStartCannon[slot]);
        // A start place beyond the ring, or one without a script, leaves that player without a
        // cannon.
        if (start < m_cannonScripts.size() && m_cannonScripts[start]) m_cannonScripts[start]->LoadCannon(slot);
    }
    for (int slot = 0; slot < kPlayers; ++slot) {
        if (const auto spot = engine::SceneObject::Find("PlayerAvatarP" + std::to_string(slot + 1)))
            SetupAvatar(slot, spot->transform(), engine::Vec3::One);
    }
}

void GemRouletteMinigame::SpawnGem(std::string_view name, engine::Vec3 at, bool underCoins) {
    const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, name);
    if (!prefab) return;
    engine::SceneObject& gem = underCoins && coinParent ? engine::Clone(*prefab, *coinParent) : engine::Clone(*prefab);
    gem.transform().SetLocalPosition(at);
    if (const engine::Ref<Coin> coin = gem.GetComponent<Coin>()) coin->PlaySpawnFx();
    // Counted only when a gem was really made, so a missing prefab does not leave gems that nobody
    // can collect.
    ++m_targetsAlive;
}

void GemRouletteMinigame::InitCoins() {
    if (coinParent) {
        // What is left of the last wave goes before the count restarts at 0.
        for (const engine::Ref<engine::Transform>& child : coinParent->Children()) engine::Destroy(child->object());
    }
    m_targetsAlive = 0;
    SpawnGem("Coins", {0, kGemHeight, 0}, false);
    for (int a = 1; a <= CoinRows; ++a) {
        // Outer rows hold more gems: 8 in the first, 13 in the second. The outermost row lies at
        // radiusSpacing.
        const int n = 5 * a + 3;
        const float rho = static_cast<float>(a) / CoinRows * params().radiusSpacing;
        for (int k = 0; k < n; ++k) {
            const float phi = kTwoPi * static_cast<float>(k) / static_cast<float>(n);
            SpawnGem("Coins", {rho * std::cos(phi), kGemHeight, -rho * std::sin(phi)}, true);
        }
    }
    // SpawnSpecialGems adds its extra gems after this, so they are not in the base for
    // missingRatioForSpecials.
    m_initialCoins = m_targetsAlive;
}

void GemRouletteMinigame::SpawnSpecialGems() {
    InitCoins();
    // Special gems sit midway between rows i and i + 1, so there is one row fewer. They are also
    // shifted by half a step: for i = 1 there are 8, the first at 22.5 degrees.
    for (int i = 1; i < CoinRows; ++i) {
        const int n = 5 * i + 3;
        const float rho = (static_cast<float>(i) + 0.5f) / CoinRows * params().radiusSpacing;
        for (int j = 0; j < n; ++j) {
            const float phi = kTwoPi * (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
            SpawnGem("SpecialCoins", {rho * std::cos(phi), kGemHeight, -rho * std::sin(phi)}, true);
        }
    }
}

std::unique_ptr<AI::BaseAI> GemRouletteMinigame::CreateAi(int playerIndex) {
    engine::Ref<GemRouletteAIParams> found;
    if (const engine::Ref<engine::SceneObject> ai = engine::SceneObject::Find("AI");
        ai && ai->transform().ChildCount() > 0)
        found = ai->transform().Child(0).object().GetComponent<GemRouletteAIParams>();
    // The parameters may be null here; GemRouletteAI then uses its defaults.
    return std::make_unique<GemRouletteAI>(found, *this, playerIndex);
}

void GemRouletteMinigame::SetupHud() {
    BaseMinigame::SetupHud();
    EnableTimer(true);
    EnableScores(true);
}

void GemRouletteMinigame::OnStart() {
    BaseMinigame::OnStart();
    m_gameTime = params().totalTimer;
    m_secondWaveTime = params().secondWaveTime;
    m_specialGemsTime = params().specialGemsTime;
}

void GemRouletteMinigame::Fire(int slot, std::string_view trigger) {
    if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetTrigger(trigger);
    if (const engine::Ref<engine::Animator> remote = m_remoteControllers.at(static_cast<std::size_t>(slot)))
        remote->SetTrigger(trigger);
}

void GemRouletteMinigame::OnPlayerTap(int playerId) {
    if (!started) return;
    Fire(playerId, "mg_activate");
    for (const engine::Ref<Cannon>& cannon : m_cannonScripts) {
        if (!cannon || cannon->GetPlayerId() != playerId) continue;
        const engine::Ref<BouncyObject> ball = cannon->GemShoot(params().bulletScale);
        // No ball means no target or no usable prefab; the cannon is still loaded.
        if (!ball) break;
        // The latest ball of each player is remembered so that PauseElements can reach it.
        m_balls.at(static_cast<std::size_t>(playerId)) = ball;
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_GEM_SHOOT, 1);
        SoundDemo::PlayVO(playerId, SoundDemo::EVENT_VO_ACTION, Global::MINIGAME_GEMROULETTE);
    }
}

void GemRouletteMinigame::AddScore(int playerId, int score) {
    if (playerId < 0 || playerId >= kPlayers) return;
    int& total = scores[static_cast<std::size_t>(playerId)];
    total += score;
    SetScore(playerId, total);
    // A ball still in the air at the time-out may take a gem: its score counts, so the results follow it, and so does
    // the zoom on the winners once it is asked.
    if (m_resultsTaken) {
        ResolveWinners();
        FollowWinners();
    }
    --m_targetsAlive;
    if (m_targetsAlive > kGemsLeftForSpecials) return;
    // Seven or fewer gems are left. If the special wave has already come, another is set for the
    // next Update; spawning is left to Update. If its timer still runs and no gem is left, the
    // normal wave is repeated instead, provided its own timer has run out.
    if (m_specialGemsTime <= 0) {
        m_specialGemsTime = kAtOnce;
    } else if (m_targetsAlive <= 0 && m_secondWaveTime <= 0) {
        m_secondWaveTime = kAtOnce;
    }
}

engine::Ref<Cannon> GemRouletteMinigame::GetCannonAtAngle(float rotation, float eulerRotation) const {
    std::vector<int> angles;
    // A missing script enters as -1, which can match no target, since targets are multiples of 30.
    for (const engine::Ref<Cannon>& cannon : m_cannonScripts) angles.push_back(cannon ? cannon->GetInitAngle() : -1);
    const int found = CannonAtAngle(angles, rotation, eulerRotation);
    return found < 0 ? nullptr : m_cannonScripts.at(static_cast<std::size_t>(found));
}

engine::Ref<Cannon> GemRouletteMinigame::GetClosestEmptyCannon(engine::Vec3 position, engine::Vec3 direction,
                                                               bool check) const {
    std::vector<CannonRing::Cannon> ring;
    for (const engine::Ref<Cannon>& cannon : m_cannonScripts) {
        if (!cannon) {
            // Never a candidate: far off, and taken.
            ring.push_back({engine::Vec3::One * engine::Math::kInfinity, {}, 0});
            continue;
        }
        // Positions and directions are taken as they are now, so the current swing counts in the
        // facing test.
        ring.push_back({cannon->transform().position(), cannon->transform().forward(), cannon->GetPlayerId()});
    }
    const int found = CannonRing(std::move(ring)).ClosestCannon(position, direction, check);
    return found < 0 ? nullptr : m_cannonScripts.at(static_cast<std::size_t>(found));
}

bool GemRouletteMinigame::PlayerIsInCannon(int playerIndex) const {
    // False while the player's ball is in flight, which keeps a bot from starting its next wait.
    return std::ranges::any_of(m_cannonScripts, [&](const engine::Ref<Cannon>& cannon) {
        return cannon && cannon->GetPlayerId() == playerIndex;
    });
}

void GemRouletteMinigame::PauseElements() {
    for (const engine::Ref<BouncyObject>& ball : m_balls) {
        // Entries are empty for players who have not shot yet.
        if (ball) ball->Pause(isPaused);
    }
}

void GemRouletteMinigame::Update(float dt) {
    BaseMinigame::Update(dt);
    // Stands before the early return below, so that the balls also learn of the frame in which the
    // pause begins.
    if (isPaused != m_paused) {
        PauseElements();
        m_paused = isPaused;
    }
    if (isPaused) return;
    const float s = dt / 1000;
    if (started) {
        if (m_secondWaveTime > 0) {
            m_secondWaveTime -= s;
            if (m_secondWaveTime <= 0) {
                InitCoins();
                m_secondWaveTime = 0;
            }
        }
        if (m_specialGemsTime > 0) {
            m_specialGemsTime -= s;
            // Special gems come early once the second wave is out and few gems remain. With a
            // ratio of 0.25 and 80 gems at the start, the limit is 20, so 19 left sets them off.
            const bool fewLeft =
                m_secondWaveTime <= 0 && params().missingRatioForSpecials * static_cast<float>(m_initialCoins) >
                                             static_cast<float>(m_targetsAlive);
            if (m_specialGemsTime <= 0 || fewLeft) {
                SpawnSpecialGems();
                m_specialGemsTime = 0;
            }
        }
        if (m_gameTime > 0) {
            m_gameTime -= s;
            if (m_gameTime <= 0) {
                // The winners are settled before OnStop, so the avatars get "win" or "lose" ahead
                // of "mg_end".
                ResolveWinners();
                OnStop();
                m_gameTime = 0;
            }
            // For a total of 60 seconds the glow is on from 15 seconds down.
            if (m_gameTime <= params().totalTimer * kLateGlow) OnShowGlow(true);
            ShowTimeLeft(m_gameTime, params().totalTimer);
        }
        for (const engine::Ref<Cannon>& cannon : m_cannonScripts) {
            if (cannon) cannon->GameUpdate(dt);
        }
    }
    // OnStop may have set this earlier in the same call, so the delay starts counting in that
    // frame. Clearing the flag makes the celebration happen once.
    if (minigameEnded) {
        winTimer -= s;
        if (winTimer <= 0) {
            Celebrate();
            minigameEnded = false;
            StartGemTimer(startGemTimer);
        }
    }
}

void GemRouletteMinigame::ResolveWinners() {
    const std::vector<int> before = std::exchange(winners, {});
    // Both lists are rebuilt from nothing, or a second run for a late gem would add each score
    // again.
    points.reset();
    stats.reset();
    const int best = *std::ranges::max_element(scores);
    for (int slot = 0; slot < kPlayers; ++slot) {
        const int score = scores[static_cast<std::size_t>(slot)];
        // Ties share the win: scores of 5, 9, 9 and 2 make slots 1 and 2 winners, and four zeros
        // make everyone one.
        const bool won = score >= best;
        if (won) winners.push_back(slot);
        // Taken again for a late gem, only the avatars whose outcome it turns act again.
        const bool turned = won != (std::ranges::find(before, slot) != before.end());
        if (!m_resultsTaken || turned) {
            if (const engine::Ref<engine::Animator> avatar = animatorOf(slot)) avatar->SetTrigger(won ? "win" : "lose");
        }
        AddToList(points, score);
    }
    SetStats(scores);
    // Set last, because the loop above reads it to tell the first run from a repeat. From now on
    // AddScore calls this method again for each late gem.
    m_resultsTaken = true;
}

void GemRouletteMinigame::Celebrate() {
    // The winners' cannons fire their effect.
    for (const engine::Ref<Cannon>& cannon : m_cannonScripts) {
        // An empty cannon has id -1 and is never among the winners; a winner still in flight has
        // no cannon to fire.
        if (cannon && std::ranges::find(winners, cannon->GetPlayerId()) != winners.end()) cannon->Celebrate();
    }
}

void GemRouletteMinigame::OnStop() {
    // Nothing is ended, and no celebration is scheduled, for a game that is not running.
    if (!started) return;
    for (int slot = 0; slot < kPlayers; ++slot) Fire(slot, "mg_end");
    BaseMinigame::OnStop();
    minigameEnded = true;
    winTimer = kCelebrationDelay;
}

}  // namespace QEL::GemRoulette
