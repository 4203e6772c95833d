/*
 * Sends scripted sequences of balls across the screen and reuses the ball objects through one pool
 * per kind. The shooter waits before each sequence, launches its balls one at a time and moves on
 * once none is in flight. A launch gets a placed ball from the factory, gives it a movement object
 * and a callback, and adds it to the list that the shooter steps each frame. A ball that passes
 * the far edge first calls back to leave that list, then returns to its pool. The shooter's Init
 * must run before its other steps, since they use what it sets up.
 */
#include "games/party/minigames/rollingballs/RollingBallsBall.h"

#include <cmath>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/rollingballs/RollingBallsMinigame.h"
#include "games/party/minigames/rollingballs/RollingBallsParams.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace QEL::RollingBalls {
namespace {

// Indexed by the number of a BallType, as kHitSounds is, so the entries must keep the order of
// that enum. The names serve both to load the prefabs and as keys of the factory's pools.
constexpr const char* kTemplates[BALLS_COUNT] = {"BaseBall", "SoccerBall", "BasketBall", "SpecialBall",
                                                 "SpecialSlowBall"};
// Shorter than kTemplates because GroupOf caps the index at 3: kind 2 reads the third name, while
// kinds 3 and 4 both read the fourth.
constexpr const char* kSpawnGroups[4] = {"BaseballBallPoints", "SoccerBallPoints", "BasketBallPoints",
                                         "SpecialBallPoints"};
constexpr int kHitSounds[BALLS_COUNT] = {SoundDemo::HANDLE_SND_REGULAR_BALLS_SMALL,
                                         SoundDemo::HANDLE_SND_REGULAR_BALLS_MEDIAN,
                                         SoundDemo::HANDLE_SND_REGULAR_BALLS_GREAT, SoundDemo::HANDLE_SND_CHICKEN_SHOCK,
                                         SoundDemo::HANDLE_SND_CHICKEN_SHOCK};
constexpr float kWarningLeft = 0.02f, kWarningRight = 0.98f;  // Viewport x of the two warnings.

std::size_t Kind(BallType type) { return static_cast<std::size_t>(type); }
/// The spawn group of a kind: both special kinds share one.
std::size_t GroupOf(BallType type) { return std::min<std::size_t>(Kind(type), 3); }

}  // namespace

// Movements.

void RollingBallsForwardMovable::OnMove(float dt) {
    // The direction is used as it comes, so its length scales the speed: a unit vector at velocity
    // 5 moves the ball 0.1 in a frame of 0.02 s.
    if (m_transform) m_transform->SetPosition(m_transform->position() + m_direction * (m_velocity * dt));
}

void RollingBallsForwardMovable::OnRestart() {
    // The position is reset while m_transform is still set. Once the reference is cleared, a late
    // OnMove does nothing.
    if (m_transform) m_transform->SetPosition(engine::Vec3::Zero);
    m_direction = engine::Vec3::Zero;
    m_velocity = 0;
    m_transform = nullptr;
}

// Takes the transform's current position both as the base of the wave and as the height that slow
// motion is measured from, so the ball must already stand at its spawn point.
RollingBallsSinusoidalMovable::RollingBallsSinusoidalMovable(engine::Transform& transform, engine::Vec3 direction,
                                                             float velocity, float amplitude, float frequency,
                                                             bool isSlowMotion)
    : m_transform(transform),
      m_direction(direction),
      m_velocity(velocity),
      m_amplitude(amplitude),
      m_frequency(frequency),
      m_startPosition(transform.position()),
      m_currentPosition(transform.position()),
      m_isSlowMotion(isSlowMotion) {}

void RollingBallsSinusoidalMovable::OnMove(float dt) {
    if (!m_transform) return;
    const engine::Vec3 d = m_direction.Length() > 0.00001f ? m_direction.Normalized() : engine::Vec3::Zero;
    // The base point travels on its own and the wave is added only when the position is set, so
    // the offsets don't pile up from frame to frame.
    m_currentPosition = m_currentPosition + d * (m_velocity * dt * m_timeScale);
    const engine::Vec3 up = m_transform->rotation() * engine::Vec3::Up;
    m_transform->SetPosition(m_currentPosition + up * (m_amplitude * std::sin(m_currentTime * m_frequency)));
    // Runs after the move because it reads the new height. The time step below already uses the
    // scale chosen here, while the travel above takes it up in the next frame.
    if (m_isSlowMotion) SetSlowMotionByHeight();
    m_currentTime += m_timeScale * dt;
}

// With a start height of 2 the line is at 2.13. At 2.2 both the travel and the wave run at 0.3 of
// their pace, at 2.1 they run at full pace, and exactly on the line the scale stays as it was.
void RollingBallsSinusoidalMovable::SetSlowMotionByHeight() {
    if (!m_transform) return;
    const float y = m_transform->position().y, line = m_startPosition.y + kSlowAbove;
    if (y > line) m_timeScale = MIN_TIME_SCALE;
    if (y < line) m_timeScale = MAX_TIME_SCALE;
}

void RollingBallsSinusoidalMovable::OnRestart() {
    if (m_transform) m_transform->SetPosition(engine::Vec3::Zero);
    m_direction = m_startPosition = m_currentPosition = engine::Vec3::Zero;
    m_velocity = m_amplitude = m_frequency = m_currentTime = 0;
    m_isSlowMotion = false;
    m_transform = nullptr;
}

// A ball.

void RollingBallsBall::Describe(engine::Type<RollingBallsBall>& type) {
    type.Field("ballType", &RollingBallsBall::ballType).Field("ball", &RollingBallsBall::ball);
}

void RollingBallsBall::Construct(RollingBallObjectPool& pool, RollingBallsMinigame& minigame) {
    m_objectPool = &pool;
    m_minigame = minigame;
}

void RollingBallsBall::Init(std::unique_ptr<IMovable> movable, OnRecycle onBallDestroy, bool facingRight, float speed) {
    m_movable = std::move(movable);
    m_onRecycle = std::move(onBallDestroy);
    m_facingRight = facingRight;
    m_isSpecial = IsSpecial(ballType);
    if (m_isSpecial) Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_CHICKEN_BALL, 1);
    const engine::Vec3 scale = transform().localScale();
    // Starting from the absolute value makes the mirroring repeatable: a pooled ball that was
    // flipped on its last flight still gets the right sign.
    transform().SetLocalScale({facingRight ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    SetVelocity(speed);
}

void RollingBallsBall::SetVelocity(float speed) {
    // A speed of 3 gives 200 degrees a second, or -200 for a ball facing right, and a speed of 1
    // gives no spin. m_facingRight must be set before this runs.
    m_velocity = 100 * speed - 100;
    if (m_facingRight) m_velocity = -m_velocity;
}

void RollingBallsBall::GameUpdate(float dt) {
    if (m_movable) m_movable->OnMove(dt);
    if (ball) {
        m_angle += m_velocity * dt;
        ball->SetLocalRotation(engine::Quat::Euler(0, 0, m_angle));
    }
    if (!m_minigame) return;
    const float x = m_minigame->GetWorldToViewportPoint(transform().position()).x;
    // Only the edge ahead of the ball is tested, so one that starts at the edge behind it is not
    // recycled on the spot.
    if ((m_facingRight && x > 1) || (!m_facingRight && x < 0)) Recycle();
}

void RollingBallsBall::Recycle() {
    // The callback goes first and takes the ball off the shooter's list. After that the pool
    // switches the ball off and may hand it out again.
    m_onRecycle(*this);
    if (m_objectPool) m_objectPool->RecycleBall(*this);
}

void RollingBallsBall::Release() {
    if (m_movable) m_movable->OnRestart();
}

void RollingBallsBall::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& touched = other.object();
    Pavo::AppLog::Log(engine::Strings::Excerpt(touched.name()));
    bool stunned = false;
    // The stunner on a skin takes precedence over a player component, so one contact stuns at most
    // once and plays at most one hit sound.
    if (const auto stunner = touched.GetComponent<RollingBallsStunner>()) {
        stunner->Stun();
        stunned = true;
    } else if (const auto player = touched.GetComponent<RollingBallsPlayer>()) {
        player->Stun();
        stunned = true;
    }
    if (const auto score = touched.GetComponent<RollingBallsAggregatorScore>()) score->AddScore(m_isSpecial);
    if (const auto hazard = touched.GetComponent<RollingBallsHazardTrigger>()) hazard->Warn();
    if (stunned) Pavo::AppSounds::PlaySound(kHitSounds[Kind(ballType)], 1);
}

// The pool and the factory.

void RollingBallObjectPool::Init(int count) {
    for (int i = 0; i < count; ++i) {
        RollingBallsBall& made = InstantiateNewInstance(engine::Vec3::Zero, engine::Quat::Identity);
        made.object().SetActive(false);
        m_recyclableBalls.push_back(made);
    }
}

RollingBallsBall& RollingBallObjectPool::InstantiateNewInstance(engine::Vec3 position, engine::Quat rotation) {
    engine::SceneObject& made = engine::Clone(m_prefab->object(), {.position = position});
    made.transform().SetRotation(rotation);
    // The dereference relies on the prefab having this component; the factory builds a pool only
    // from a prefab where it found one.
    RollingBallsBall& ball = *made.GetComponent<RollingBallsBall>();
    ball.Construct(*this, m_minigame);
    ++m_made;
    return ball;
}

RollingBallsBall& RollingBallObjectPool::GetInstance(engine::Vec3 position, engine::Quat rotation) {
    while (!m_recyclableBalls.empty()) {
        const engine::Ref<RollingBallsBall> idle = m_recyclableBalls.front();
        m_recyclableBalls.pop_front();
        if (!idle) continue;
        idle->transform().SetPosition(position);
        idle->transform().SetRotation(rotation);
        return *idle;
    }
    Pavo::AppLog::Log("Not enough recycled object for " + engine::Strings::Excerpt(m_prefab->object().name()) +
                      " consider increase the initial number");
    // Running out of idle balls does not fail the launch. The extra ball joins the queue when it
    // is recycled, so the pool grows with demand: with 5 made in advance, a sixth in flight brings
    // m_made to 6.
    return InstantiateNewInstance(position, rotation);
}

RollingBallsBall& RollingBallObjectPool::SpawnBall(engine::Vec3 position, engine::Quat rotation) {
    RollingBallsBall& ball = GetInstance(position, rotation);
    m_instantiateObject.insert(&ball);
    // Switched on only after GetInstance has placed it, so that the ball does not show at its old
    // spot.
    ball.object().SetActive(true);
    return ball;
}

void RollingBallObjectPool::RecycleBall(RollingBallsBall& ball) {
    // The erase finds nothing for a foreign ball or for one already returned, so a ball cannot
    // enter the idle queue twice.
    if (!m_instantiateObject.erase(&ball)) {
        Pavo::AppLog::Log("Trying to recycle a ball that was not instantiated by this pool");
        return;
    }
    // Goes before Release, which moves the ball to the origin.
    ball.object().SetActive(false);
    ball.Release();
    m_recyclableBalls.push_back(ball);
}

RollingBallFactory::RollingBallFactory(RollingBallsMinigame& minigame) {
    for (const char* name : kTemplates) {
        const auto prefab = Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::GAME_ASSETS, name);
        const auto ball = prefab ? prefab->GetComponent<RollingBallsBall>() : nullptr;
        // A kind whose prefab or ball component is missing gets no pool. GetBallByType then
        // returns null and Launch passes over that ball.
        if (!ball) continue;
        auto pool = std::make_unique<RollingBallObjectPool>(minigame, *ball);
        pool->Init(kPoolSize);
        m_objectPools[name] = std::move(pool);
    }
}

std::string RollingBallFactory::GetBallPrefabNameByType(int type) {
    return type >= 0 && type < BALLS_COUNT ? kTemplates[type] : "";
}

RollingBallObjectPool* RollingBallFactory::Pool(BallType type) {
    const auto found = m_objectPools.find(GetBallPrefabNameByType(static_cast<int>(type)));
    return found == m_objectPools.end() ? nullptr : found->second.get();
}

RollingBallsBall* RollingBallFactory::GetBallByType(BallType type, engine::Vec3 position, engine::Quat rotation) {
    RollingBallObjectPool* pool = Pool(type);
    return pool ? &pool->SpawnBall(position, rotation) : nullptr;
}

// The launcher.

void RollingBallsBallShooter::Describe(engine::Type<RollingBallsBallShooter>&) {}

void RollingBallsBallShooter::Init(RollingBallsMinigame& minigame, std::unique_ptr<RollingBallFactory> factory) {
    m_minigame = minigame;
    m_ballFactory = std::move(factory);
    m_balls.clear();
    const RollingBallsParams& params = minigame.Params();
    m_fxWarningBallLeft = engine::SceneObject::Find("FxWarningBallLeft");
    m_fxWarningBallRight = engine::SceneObject::Find("FxWarningBallRight");
    for (const auto& warning : {m_fxWarningBallLeft, m_fxWarningBallRight}) {
        if (warning) warning->SetActive(false);
    }
    m_sequences.emplace(std::array{params.initBallSequenceParams, params.basicBallSequenceParams,
                                   params.mainBallSequenceParams, params.finalBallSequenceParams},
                        [](int lo, int hi) { return Pavo::Common::RandomInt(lo, hi); });
    for (std::size_t group = 0; group < m_spawnParents.size(); ++group)
        m_spawnParents[group] = engine::SceneObject::Find(kSpawnGroups[group]);
    // Needs the parents found above. Children 0 and 1 become the LEFT and RIGHT points, and a
    // missing parent or child leaves its point empty, in which case Launch starts the ball at the
    // origin.
    for (int kind = 0; kind < BALLS_COUNT; ++kind) {
        const engine::Ref<engine::SceneObject>& parent = m_spawnParents[GroupOf(static_cast<BallType>(kind))];
        for (int side = 0; parent && side < 2 && side < parent->transform().ChildCount(); ++side)
            m_spawnPoints[static_cast<std::size_t>(kind)][static_cast<std::size_t>(side)] =
                parent->transform().Child(side);
    }
}

void RollingBallsBallShooter::PlaceOnEdges() {
    const auto moveTo = [this](const engine::Ref<engine::Transform>& point, float x, engine::Vec3 from) {
        if (!point) return;
        const engine::Vec3 viewport = m_minigame->GetWorldToViewportPoint(from);
        point->SetPosition(m_minigame->GetViewportToWorldPoint({x, viewport.y, viewport.z}));
    };
    if (m_fxWarningBallLeft)
        moveTo(m_fxWarningBallLeft->transform(), kWarningLeft, m_fxWarningBallLeft->transform().position());
    if (m_fxWarningBallRight)
        moveTo(m_fxWarningBallRight->transform(), kWarningRight, m_fxWarningBallRight->transform().position());
    for (const engine::Ref<engine::SceneObject>& parent : m_spawnParents) {
        if (!parent || parent->transform().ChildCount() < 2) continue;
        // Read before either child moves, because both take their height and depth from it. A
        // first child at viewport (0.2, 0.3, 10) puts the pair at (0, 0.3, 10) and (1, 0.3, 10).
        // m_spawnPoints refers to the same transforms, so Launch sees the change.
        const engine::Vec3 first = parent->transform().Child(0).position();
        moveTo(parent->transform().Child(0), 0, first);
        moveTo(parent->transform().Child(1), 1, first);
    }
}

float RollingBallsBallShooter::SpeedOf(BallType type) const {
    const RollingBallsParams& p = m_minigame->Params();
    switch (type) {
        case BallType::BaseBall: return p.baseballBallVelocity;
        case BallType::Soccer: return p.soccerBallVelocity;
        case BallType::Basket: return p.basketBallVelocity;
        default: return p.specialBallVelocity;
    }
}

void RollingBallsBallShooter::ShowWarning(bool shown) {
    if (m_minigame->Params().disableWarnings) return;
    const bool right = m_sequences->current().spawnPoint == SpawnPosition::Right;
    if (const auto& warning = right ? m_fxWarningBallRight : m_fxWarningBallLeft) warning->SetActive(shown);
}

void RollingBallsBallShooter::GameUpdate(float dt) {
    // Goes over a copy because a ball that leaves the screen erases itself from m_balls during its
    // own update.
    for (const engine::Ref<RollingBallsBall>& flying : std::vector(m_balls)) {
        if (flying) flying->GameUpdate(dt);
    }
    const RollingBallsParams& params = m_minigame->Params();
    const BallSequenceParams& sequence = m_sequences->current();
    m_currentTimeSequence += dt;
    // Once the pause has passed, this clock keeps growing, so the branch is skipped until the next
    // sequence sets it back to 0.
    if (m_currentTimeSequence < sequence.timeBetweenThisSequence) {
        if (m_currentTimeSequence < sequence.timeBetweenThisSequence - params.timeToEnableWarning) ShowWarning(true);
        return;
    }
    m_timeToWarnDisable += dt;
    if (m_currentBallShootBallId < static_cast<int>(sequence.balls.size())) {
        // The first ball goes at once, and each later one waits timeBetweenSpawn after the launch
        // before it. With 0.5 s, three balls leave at about 0, 0.5 and 1 s. A frame launches one
        // ball at most.
        if (m_currentBallShootBallId == 0 || (m_currentTimeShootBall += dt) >= sequence.timeBetweenSpawn) Launch();
    } else if (m_balls.empty()) {
        m_sequences->Next();
        m_currentTimeSequence = m_currentTimeShootBall = m_timeToWarnDisable = 0;
        m_currentBallShootBallId = 0;
    }
    if (m_timeToWarnDisable < params.timeToDisableWarning) ShowWarning(false);
}

void RollingBallsBallShooter::Launch() {
    const BallSequenceParams& sequence = m_sequences->current();
    // True when the ball comes from the left and so travels right, which is why the same flag is
    // passed to the ball as facingRight.
    m_facingLeft = sequence.spawnPoint == SpawnPosition::Left;
    const BallType kind = sequence.balls.at(static_cast<std::size_t>(m_currentBallShootBallId));
    m_currentTimeShootBall = 0;
    // Counted before the ball is fetched, so a kind without a pool uses up its turn instead of
    // holding up the sequence.
    ++m_currentBallShootBallId;
    const engine::Ref<engine::Transform>& start = m_spawnPoints[Kind(kind)][m_facingLeft ? LEFT : RIGHT];
    const engine::Vec3 at = start ? start->position() : engine::Vec3::Zero;
    RollingBallsBall* launched = m_ballFactory->GetBallByType(kind, at, engine::Quat::Identity);
    if (!launched) return;
    const RollingBallsParams& p = m_minigame->Params();
    const engine::Vec3 direction = GetDirection(m_facingLeft);
    const float speed = SpeedOf(kind);
    std::unique_ptr<IMovable> movable;
    if (IsSpecial(kind)) {
        movable = std::make_unique<RollingBallsSinusoidalMovable>(launched->transform(), direction, speed, p.amplitude,
                                                                  p.frequency, kind == BallType::SpecialSlow);
    } else {
        movable = std::make_unique<RollingBallsForwardMovable>(launched->transform(), direction, speed);
    }
    launched->Init(std::move(movable), {this, &RollingBallsBallShooter::OnBallDestroy}, m_facingLeft, speed);
    m_balls.push_back(*launched);
}

void RollingBallsBallShooter::OnBallDestroy(RollingBallsBall& ball) {
    // Only drops the ball from the list; Recycle itself hands it to the pool afterwards.
    std::erase(m_balls, engine::Ref<RollingBallsBall>(ball));
}

void RollingBallsBallShooter::Finish() {
    for (const engine::Ref<RollingBallsBall>& flying : std::vector(m_balls)) {
        if (flying) flying->Recycle();
    }
}

}  // namespace QEL::RollingBalls
