/*
 * Runs the flier as a state machine stepped from OnUpdate: search, follow a prey, swoop, drop,
 * return, wait, and search again. While it follows its route the navigation agent moves it and
 * baseOffset changes its height. From LockTarget until Wait the agent is off and a cloned curve
 * sets the position instead. One timer serves the timed states, so a change into one of them must
 * set it. The swarm variant at the end repeats animator commands on several models.
 */
#include "games/towerdefence/actors/FlyingEnemy.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/sound/MultiAudioSource.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/GroundHazard.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/World.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr int kFlyingAreaMask = 16;  ///< Area 4 only.
constexpr float kSoundMaxDistance = 90;
constexpr float kSoundMinDistance = 20;
constexpr float kHeightMatch = 3;    ///< Units of height within which the prey counts as level.
constexpr float kAngleMatch = 10;    ///< Degrees round the axis within which the swoop starts.
constexpr float kPreyLookAhead = 2;  ///< Seconds: where the prey will be when the drop lands.
constexpr float kCurveRise = 3;      ///< The swoop's control point above the middle.
constexpr int kSpeedProjectorBuff = 22;
constexpr engine::Vec3 kSpeedBuffFxRotation{0, -180, 0};  ///< The speed buff's effect faces back along the walk.

// Null while there is no game or no world, so callers test it.
engine::Ref<World> LevelWorld() {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    return game ? game->world() : nullptr;
}

/// Eases in and out over the swoop.
float Smooth(float t) {
    // The clamp keeps a timer that has run past the end on the curve. A quarter of the time gives
    // 0.16 of the way, half gives 0.5, so the flier starts and ends slowly.
    t = std::clamp(t, 0.f, 1.f);
    return 3 * t * t - 2 * t * t * t;
}

float HorizontalDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void FlyingEnemy::Describe(engine::Type<FlyingEnemy>& type) {
    type.Base<BaseEnemy>().Field("spawnPoint", &FlyingEnemy::spawnPoint);
}

void FlyingEnemy::OnStart() {
    // Set before the base start, so that whatever route the base class begins already keeps to the
    // flying area.
    if (navAgent) navAgent->areaMask = kFlyingAreaMask;
    BaseEnemy::OnStart();
    degrees = CircularFloat(360, CircularFloat::Places::AsGiven);
    // The flier's height shifts with baseOffset while it follows a prey, so arrival at a route
    // point is judged on the ground plane alone.
    ignoreHeight = true;
    Search();
    audioSource = object().GetOrAddComponent<Pavo::MultiAudioSource>();
    audioSource->data.maxDistance = kSoundMaxDistance;
    audioSource->data.minDistance = kSoundMinDistance;
    audioSource->PlaySound(SND_EN_INSECTS_WINGS_FLY_LOOP, true, 1);
}

void FlyingEnemy::GoToNextTarget() { SeekTarget(currentTargetPoint ? currentTargetPoint->NextFlyingPoint() : nullptr); }

bool FlyingEnemy::OnHit(engine::Ref<engine::SceneObject>, float, DamageType type, bool withoutEffects) {
    // The amount of damage plays no part: the type alone decides, and other types are reported as
    // no hit.
    if (type != DamageType::AIR_TO_AIR) return false;
    OnDefeat(withoutEffects);
    return true;
}

void FlyingEnemy::OnDefeat(bool withoutEffects) {
    // The wing sound loops, so it has to be stopped explicitly when the flier falls.
    if (audioSource) audioSource->StopSound(SND_EN_INSECTS_WINGS_FLY_LOOP);
    BaseEnemy::OnDefeat(withoutEffects);
}

float FlyingEnemy::AngleAround(engine::Vec3 position) const {
    const engine::Ref<World> world = LevelWorld();
    const engine::Vec3 axis = world && world->camera() ? world->camera()->CamAxis() : engine::Vec3{};
    // Measured in the ground plane from -180 to 180: a position straight along z from the axis
    // gives 90. Without a camera the world's origin serves as the axis.
    return std::atan2(position.z - axis.z, position.x - axis.x) * engine::Math::kRadToDeg;
}

void FlyingEnemy::UpdateDegrees() { degrees.Value(AngleAround(transform().position())); }

void FlyingEnemy::OnUpdate() {
    BaseEnemy::OnUpdate();
    UpdateDegrees();
    // A frozen flier stops here, so its timers and states stand still, though the base update and
    // the angle have already run.
    if (IsObjectFrozen()) return;
    const float dt = engine::Time::Delta();
    // The prey may have gone since the last frame, and the steps below use it without a test. A
    // flier that is already dropping or returning no longer needs it and carries on.
    if ((state == State::SOFT_TARGET || state == State::LOCKED_TARGET) && !targetEnemy) {
        if (state == State::LOCKED_TARGET) {
            // The way back starts where the swoop was.
            timer = std::clamp(1 - timer, 0.f, 1.f);
            state = State::RETURNING;
        } else {
            // No swoop has begun, so the agent is still on the route and a new search can start at
            // once.
            Search();
        }
    }
    switch (state) {
        case State::WAITING:
            timer += dt;
            if (timer >= TIME_TO_WAIT) Search();
            break;
        case State::SEARCHING:
            if (const engine::Ref<World> world = LevelWorld())
                for (const engine::Ref<BaseEnemy>& enemy : world->GetEnemiesInRange(
                         transform().position(), SEARCH_RADIUS_MINIMUM, SEARCH_HEIGHT, SEARCH_HEIGHT))
                    if (enemy && !enemy->IsFlier()) return SetTarget(*enemy);
            break;
        case State::SOFT_TARGET: return StepSoftTarget(dt);
        case State::LOCKED_TARGET:
            timer += dt;
            // The swoop lasts exactly 1 second, which lets the timer double as the position along
            // the curve, from 0 to 1.
            if (timer >= TIME_TO_ENTER_CURVE) return DropBomb();
            return StepCurve(dt, false);
        case State::DROPPING:
            timer += dt;
            if (timer < TIME_TO_DROP) return;
            Drop();
            // The way back reads the timer from 0, which puts the flier at the far end of the
            // curve, where it dropped.
            timer = 0;
            state = State::RETURNING;
            return;
        case State::RETURNING:
            timer += dt;
            if (timer >= 1) return Wait();
            return StepCurve(dt, true);
    }
    // Reached while waiting or while a search finds nothing; the other states return earlier and
    // keep their height.
    DriftToRoute(dt);
}

void FlyingEnemy::StepSoftTarget(float dt) {
    timer += dt;
    const engine::Vec3 here = transform().position();
    const engine::Vec3 prey = targetEnemy->transform().position();
    const float dy = prey.y - here.y;
    // The prey is given up after 5 seconds or beyond 30 units. It was picked within 20, so a
    // walker near that edge is not lost and found again by turns.
    if (timer >= MAX_TIME_TO_LOCK_TARGET || std::abs(dy) > SEARCH_HEIGHT ||
        HorizontalDistance(prey, here) > SEARCH_RADIUS_WIDE)
        return Search();
    if (!navAgent) return;
    if (dy > kHeightMatch) {
        // Height is changed through the agent's offset, so the walk along the route goes on
        // meanwhile. For a prey 14 units below, closing to within 3 takes 11 / 3.5, about 3.1 of
        // the 5 seconds.
        navAgent->baseOffset += VERTICAL_VELOCITY * dt;
    } else if (dy < -kHeightMatch) {
        navAgent->baseOffset -= VERTICAL_VELOCITY * dt;
    } else if (degrees.IsAtMostDistance(AngleAround(prey), kAngleMatch, true)) {
        LockTarget();
    }
}

void FlyingEnemy::StepCurve(float, bool returning) {
    // Without a curve the flier hangs still, but the timer in OnUpdate still carries it through
    // the drop and back.
    if (!currentCurve) return;
    // The same curve is flown backwards on return: a timer of 0.2 gives 0.8 along it.
    const float along = returning ? 1 - timer : timer;
    transform().SetPosition(currentCurve->Position(Smooth(along)));
    const engine::Ref<engine::Transform> towards = returning ? currentCurve->point1 : currentCurve->point2;
    if (towards) transform().LookAt(towards->position());
}

void FlyingEnemy::DriftToRoute(float dt) {
    if (!navAgent || navAgent->baseOffset == 0) return;
    const float step = VERTICAL_VELOCITY * dt;
    const float offset = navAgent->baseOffset;
    // Stops at zero instead of overshooting: an offset of 0.03 with a step of 0.07 becomes 0, not
    // -0.04.
    navAgent->baseOffset = offset > 0 ? std::max(0.f, offset - step) : std::min(0.f, offset + step);
}

void FlyingEnemy::Search() {
    // Also the way to abandon a prey. The timer is left alone, since searching does not use it and
    // SetTarget resets it.
    targetEnemy = nullptr;
    state = State::SEARCHING;
}

void FlyingEnemy::SetTarget(BaseEnemy& enemy) {
    timer = 0;
    targetEnemy = enemy;
    state = State::SOFT_TARGET;
}

void FlyingEnemy::LockTarget() {
    state = State::LOCKED_TARGET;
    if (navAgent) navAgent->SetEnabled(false);  // It now flies by itself.
    timer = 0;
    const engine::Ref<engine::NavMeshAgent> preyAgent = targetEnemy ? targetEnemy->NavAgent() : nullptr;
    // A walker with an agent is met further along its path; one without is aimed at where it
    // stands.
    const engine::Vec3 aim =
        preyAgent ? BaseNavigator::GetFuturePos(*preyAgent, kPreyLookAhead) : targetEnemy->transform().position();
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::INIT, "BezierCurve");
    // Each swoop gets its own copy of the curve, which Wait destroys after the flight back.
    currentCurve = original ? engine::Clone(*original).GetComponent<QuadraticBezierCurve>() : nullptr;
    if (!currentCurve) return;
    const engine::Vec3 from = transform().position();
    if (currentCurve->point2) currentCurve->point2->SetPosition(aim);
    if (currentCurve->point1) currentCurve->point1->SetPosition(from);
    // The control point lies over the middle: from height 10 to height 6 it is at 8 + 3 = 11, so
    // the path bows upwards.
    if (currentCurve->bezier) currentCurve->bezier->SetPosition((from + aim) / 2 + engine::Vec3{0, kCurveRise, 0});
}

void FlyingEnemy::DropBomb() {
    timer = 0;
    state = State::DROPPING;
    SetAnimatorTrigger("DropBomb");
}

void FlyingEnemy::ReturnToPath() {
    // Cutting a swoop short at 0.3 sets the timer to 0.7, and the return reads 1 - 0.7, the same
    // spot on the curve, so the flier does not jump.
    timer = state == State::LOCKED_TARGET ? std::clamp(1 - timer, 0.f, 1.f) : 0.f;
    state = State::RETURNING;
}

void FlyingEnemy::Wait() {
    timer = 0;
    targetEnemy = nullptr;
    state = State::WAITING;
    // The curve is needed for the whole return, so it goes here and not at the drop.
    if (currentCurve) engine::Destroy(currentCurve->object());
    currentCurve = nullptr;
    if (!navAgent) return;
    // Back onto the route, at the height it flies at.
    const float offset = navAgent->baseOffset;
    navAgent->baseOffset = 0;
    // Taking the offset off gives the agent its base position to start from. At height 12 with an
    // offset of -3 the transform is set to 15, the agent is enabled there, and the restored offset
    // takes it down again; DriftToRoute then removes it gradually.
    transform().SetPosition(transform().position() - engine::Vec3{0, offset, 0});
    navAgent->SetEnabled(true);
    navAgent->baseOffset = offset;
}

void FlyingEnemy::Drop() {
    const engine::Ref<World> world = LevelWorld();
    if (!world || !data) return;
    const bool speeds = data->buffId == kSpeedProjectorBuff;
    // The ray looks for the environment and the road alone, so walkers on other layers do not
    // catch the projector. If it finds no ground, nothing is dropped and the flier still returns.
    const auto hit = engine::Physics::Raycast(
        {transform().position(), engine::Vec3::Down}, engine::Math::kInfinity,
        {.layers = engine::Layers::Bit(LAYER_ENVIRONMENT) | engine::Layers::Bit(LAYER_MNTN_ROAD)});
    if (!hit) return;
    const engine::Ref<Pavo::Effect> projector =
        world->CreateEffect(speeds ? "SpeedProjector" : "HealProjector", hit->point, nullptr, true, 1, data->buffTimer);
    if (!projector) return;
    projector->transform().SetPosition(hit->point);
    GroundHazard& hazard = projector->object().AddComponent<GroundHazard>();
    hazard.accumulateBuff = false;
    // The same time as the effect was given, so the buff area and its picture last equally long.
    hazard.duration = data->buffTimer;
    hazard.buffId = speeds ? BUFF_FLYING_SPEED : BUFF_FLYING_HEAL;
    if (speeds) hazard.buffFxRotation = kSpeedBuffFxRotation;
}

void FlyingSwarmEnemy::Describe(engine::Type<FlyingSwarmEnemy>& type) { type.Base<FlyingEnemy>(); }

void FlyingSwarmEnemy::OnCreate() {
    // The lists are filled before the base creation, so that an animator call made during it
    // already reaches the models. Inactive ones are included, since they may be shown later.
    animators = object().GetComponentsInChildren<engine::Animator>(engine::Inactive::Include);
    renderers = object().GetComponentsInChildren<engine::SkinnedMeshRenderer>(engine::Inactive::Include);
    FlyingEnemy::OnCreate();
}

void FlyingSwarmEnemy::SetAnimatorInt(std::string_view key, int value) {
    BaseEnemy::SetAnimatorInt(key, value);
    // The base class handles the enemy's own animator first, then the models get the same value.
    // The other setters below follow this pattern.
    for (const engine::Ref<engine::Animator>& each : animators)
        if (each) each->SetInteger(key, value);
}

void FlyingSwarmEnemy::SetAnimatorBool(std::string_view key, bool value) {
    BaseEnemy::SetAnimatorBool(key, value);
    for (const engine::Ref<engine::Animator>& each : animators)
        if (each) each->SetBool(key, value);
}

void FlyingSwarmEnemy::SetAnimatorTrigger(std::string_view key) {
    BaseEnemy::SetAnimatorTrigger(key);
    for (const engine::Ref<engine::Animator>& each : animators)
        if (each) each->SetTrigger(key);
}

void FlyingSwarmEnemy::SetAnimatorSpeed(float speed) {
    BaseEnemy::SetAnimatorSpeed(speed);
    for (const engine::Ref<engine::Animator>& each : animators)
        if (each) each->speed = speed;
}

void FlyingSwarmEnemy::PreDestroy() {
    FlyingEnemy::PreDestroy();
    // Models are switched off as well as animators, so the swarm neither moves nor shows from here
    // on.
    for (const engine::Ref<engine::Animator>& each : animators)
        if (each) each->SetEnabled(false);
    for (const engine::Ref<engine::SkinnedMeshRenderer>& each : renderers)
        if (each) each->SetEnabled(false);
}

}  // namespace Kz9Tower
