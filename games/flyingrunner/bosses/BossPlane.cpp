/*
 * Flies the rival plane in two modes that share one update. In a cutscene its position is the
 * flyer's plus a tweened offset; in a run it steers its own distance and speed, and two timers set
 * off lane changes and pies. The tweener is stepped first, so both modes work with this frame's
 * values. Initialize has to come before the other methods, which use the animator and flyer it
 * finds.
 */
#include "games/flyingrunner/bosses/BossPlane.h"

#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/player/Player.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kDistanceSlack = 3;
constexpr float kAcceleration = 10;
constexpr float kWobbleDegrees = 3;
constexpr float kWobbleRadiansPerSecond = 4;
constexpr float kLaneChangeSeconds = 3;
constexpr float kFirstThrowAfterChange = 3.1f;
constexpr float kPieBehind = 3;
constexpr int kPoolSize = 5;
constexpr int kPiesAtFirst = 3;

/// Never the bottom row.
LANE GetRandomLane() { return LANE(QZV::Random::RandomInt(int(LANE::TOP_LEFT), int(LANE::CENTER_RIGHT))); }

// Five degrees for each unit to travel, against the direction of travel and at most a quarter
// turn: 2 units give -10 degrees, and 18 or more give -90.
float BankFor(float distance) { return Math::Clamp(-5 * distance, -90, 90); }
}  // namespace

// The tweens look fields up by these names, so a renamed field must be changed here and in each
// tween that uses it.
void BossPlane::Describe(Type<BossPlane>& type) {
    type.Field("pointOfInterest", &BossPlane::pointOfInterest)
        .Field("offsetX", &BossPlane::offsetX)
        .Field("offsetY", &BossPlane::offsetY)
        .Field("offsetZ", &BossPlane::offsetZ)
        .Field("rotationX", &BossPlane::rotationX)
        .Field("rotationY", &BossPlane::rotationY)
        .Field("rotationZ", &BossPlane::rotationZ);
}

void BossPlane::Initialize(Player& flyer) {
    tweenComponent = object().GetOrAddComponent<QZV::GameObjectTween>();
    animator = ChildOf<Animator>(object(), "Vantor_Senna_anim");
    animator->Play("idle");
    pies.emplace();
    pies->AddCache(ChildOf<Obstacle>(Named("Elements"), "ObstaclePie"), kPoolSize, kPoolSize, kPoolSize);
    pies->ProcessFill(kPiesAtFirst);

    player = flyer;
    velocityZ = flyer.speed();
    // Places the plane at once instead of waiting for an update. With the initial offsets and a
    // flyer at z 100, it starts at z 85.
    UpdatePositionFromOffset();
}

void BossPlane::StartLevel() {
    currentState = BOSS_STATE::RUN;
    animator->CrossFade("idle", kPoseFade);
}

void BossPlane::EndCutscene() {
    // Taking the present distance as the offset keeps the plane from jumping when the cutscene
    // mode next sets its position.
    const Vec3 offset = transform().position() - player->transform().position();
    offsetX = offset.x;
    offsetY = offset.y;
    offsetZ = offset.z;
    currentState = BOSS_STATE::CUTSCENE;
    animator->CrossFade("idle", kPoseFade);
}

void BossPlane::PlayFlybyAnim() { animator->CrossFade("flyby", kPoseFade); }

void BossPlane::PlayDefeatAnim() { animator->CrossFade("defeat", kPoseFade); }

void BossPlane::EnterOtherBossSetpiece(float delay) {
    laneChangeTimer = 0;
    spawnTimer = delay;
}

void BossPlane::OnUpdate() {
    if (!player) return;
    const float dt = StepTime();
    tweener.Update(dt);
    AdvancePhase(wobble, kWobbleRadiansPerSecond * dt);
    // The wobble is added only on the way out, so `rotationZ` stays free for the tweens to set.
    transform().SetEulerAngles({rotationX, rotationY, rotationZ + kWobbleDegrees * std::sin(wobble)});
    if (currentState == BOSS_STATE::RUN) {
        Run(dt);
    } else {
        UpdatePositionFromOffset();
    }
    lastX = transform().position().x;
}

void BossPlane::UpdatePositionFromOffset() {
    transform().SetPosition(player->transform().position() + Vec3{offsetX, offsetY, offsetZ});
}

void BossPlane::Run(float dt) {
    const float z = transform().position().z;
    // Positive when the plane is too far ahead. At 20 units ahead this is 5, beyond the slack of
    // 3, so the plane loses speed at 10 units per second squared; between 12 and 18 ahead it
    // simply matches the flyer's speed.
    const float tooFar = z - player->transform().position().z - IDEAL_DISTANCE;
    if (std::abs(tooFar) > kDistanceSlack) {
        velocityZ -= Math::Sign(tooFar) * kAcceleration * dt;
    } else {
        velocityZ = player->speed();
    }
    // Only z is set here, because the lane change tweens x and y on the same component.
    tweenComponent->SetZ(z + velocityZ * dt);

    laneChangeTimer -= dt;
    if (laneChangeTimer <= 0) ChangeLane();
    spawnTimer -= dt;
    if (spawnTimer <= 0) ThrowPie();
    // `lastX` dates from the end of the previous update, so this is the sideways movement since
    // then: 0.05 units give 0.4, and 0.125 or more give the full 1.
    animator->SetFloat("velocityX", Math::Clamp(8 * (transform().position().x - lastX), -1, 1));
}

void BossPlane::ChangeLane() {
    // The shortest wait of 5 seconds outlasts the 3 seconds of a change.
    laneChangeTimer = QZV::Random::RandomFloat(5, 10);
    // Slightly longer than the change itself, so the next pie waits until `currentLane` has been
    // updated and flies down the new lane.
    spawnTimer = kFirstThrowAfterChange;
    LANE lane = GetRandomLane();
    while (lane == currentLane) lane = GetRandomLane();

    const Vec2 goal = LaneData::GetPositionForLane(lane);
    const Vec2 way = goal - transform().position().xy();
    tweener.Tween({this, kLaneChangeSeconds / 2, QZV::Ease::BackIn},
                  {{"rotationX", BankFor(way.y)}, {"rotationY", 0}, {"rotationZ", BankFor(way.x)}});
    // Levels the plane out in the second half of the change. Overwriting is off so that this does
    // not displace the bank just requested on the same three fields.
    tweener.Tween({.target = this, .duration = kLaneChangeSeconds / 2, .ease = QZV::Ease::BackOut, .overwrite = false},
                  {{"rotationX", 0}, {"rotationY", 0}, {"rotationZ", 0}});
    tweener.Tween({tweenComponent, kLaneChangeSeconds, QZV::Ease::BackInOut}, {{"x", goal.x}, {"y", goal.y}})
        .OnComplete({this, [this, lane] { currentLane = lane; }});
}

void BossPlane::ThrowPie() {
    spawnTimer = QZV::Random::RandomFloat(1, 3);
    JetvaneSoundManager::PlayEffect("pie_launch");
    pies->Request<Obstacle>().Initialize(transform().position().z - kPieBehind, currentLane);
}

}  // namespace Jetvane
