/*
 * Moves the boss's ball and the hero's ball, detaches effect trails and plays the zaptorzorber
 * hint. The boss's ball sets its own position each frame, while the hero's ball is a physics body
 * whose velocity is set in the fixed step and whose lifetime is checked in the frame update. Throw
 * gives either ball its course, and both end by destroying their object. The hero's ball reports
 * hits through ITargetable and uses tags to decide whether to fly on.
 */
#include "games/herorunner/boss/Projectiles.h"

#include "container/Debug.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Time.h"

namespace Kestro {
namespace {

constexpr float kDriftSmoothing = 0.5f;
constexpr float kLeftBehind = 5;
constexpr float kClose = 1e-5f;
constexpr int kHintPriority = 100;
const engine::Color kAimLine{1, 0, 0, 1};

}  // namespace

void ZaptorProjectile::Describe(engine::Type<ZaptorProjectile>& type) {
    type.Field("trailFx", &ZaptorProjectile::trailFx)
        .Field("destroyFx", &ZaptorProjectile::destroyFx)
        .Method("Destroy", &ZaptorProjectile::Destroy);
}

void ZaptorProjectile::Throw(engine::Vec3 wanted, float ballSpeed) {
    wantedPosition = wanted;
    speed = ballSpeed;
}

void ZaptorProjectile::OnStart() {
    if (LevelManager::Exists()) kestro = LevelManager::Instance()->Kestro;
}

void ZaptorProjectile::OnUpdate() {
    const float step = engine::Time::Delta();
    currenPosition = transform().position();
    currenPosition.z -= speed * step;
    // Copying z into the wanted position leaves no gap for the smoothing to close along the track,
    // so it acts on x and y alone. The z given to Throw is therefore overwritten: at speed 20 and
    // a step of 0.02 s, z falls by 0.4 whatever was asked for.
    wantedPosition.z = currenPosition.z;
    currenPosition = engine::SmoothDamp(currenPosition, wantedPosition, vel, kDriftSmoothing, step);
    transform().SetPosition(currenPosition);
    // With the hero at z 100 the ball goes once it is below 95. Without a hero this check never
    // removes it.
    if (kestro && currenPosition.z < kestro->transform().position().z - kLeftBehind) engine::Destroy(object());
}

void ZaptorProjectile::Destroy() {
    if (destroyFx) {
        // The copy gets no parent, so it outlives the ball, and it is switched on in case the
        // template is inactive.
        engine::Clone(*destroyFx, engine::Placement{nullptr, transform().position(), engine::Quat{}}).SetActive(true);
    }
    engine::Destroy(object());
}

void KestroProjectile::Describe(engine::Type<KestroProjectile>& type) {
    type.Field("speed", &KestroProjectile::speed)
        .Field("maxDuration", &KestroProjectile::maxDuration)
        .Field("targetSmoothTime", &KestroProjectile::targetSmoothTime);
}

// Kinematic and without gravity, the ball stays where it is put until Throw releases the body.
void KestroProjectile::OnCreate() {
    rb = object().GetComponent<engine::Rigidbody>();
    if (rb) {
        rb->useGravity = false;
        rb->isKinematic = true;
        rb->SetVelocity({});
    }
    isThrow = false;
    throwTime = 0;
}

// Zero until thrown, so a ball still waiting never reaches maxDuration.
float KestroProjectile::ThrowDuration() const { return isThrow ? engine::Time::Now() - throwTime : 0.0f; }

void KestroProjectile::Throw(engine::Ref<engine::Transform> aim) {
    // A second call changes nothing: neither the target nor the start time of the flight can be
    // replaced this way.
    if (isThrow) return;
    target = aim;
    throwTime = engine::Time::Now();
    currentDirection = engine::Vec3::Forward;
    if (rb) rb->isKinematic = false;
    isThrow = true;
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(AudioEnum::UI_Gameplay_Released);
}

void KestroProjectile::OnFixedUpdate() {
    if (!isThrow || !rb) return;
    // Without a target, or once it is inactive, the ball aims along its present direction instead
    // of stopping.
    engine::Vec3 wanted = currentDirection;
    if (target && target->object().IsActive()) {
        const engine::Vec3 toTarget = target->position() - transform().position();
        // A near-zero vector has no usable direction, so on top of its target the ball is steered
        // towards rest instead.
        wanted = toTarget.Length() < kClose ? engine::Vec3{} : toTarget.Normalized();
    }
    currentDirection =
        engine::SmoothDamp(currentDirection, wanted, currentDirectionVel, targetSmoothTime, engine::Time::Delta());
    // The smoothed direction is not normalized again, so the ball slows in turns: halfway between
    // forward and sideways it is (0.5, 0, 0.5), about 0.71 long, and a speed of 50 drops to about
    // 35.
    rb->SetVelocity(currentDirection * speed);
}

void KestroProjectile::OnUpdate() {
    if (target) Debug::DrawLine(transform().position(), target->position(), kAimLine);
    if (ThrowDuration() > maxDuration) ReturnToPool();
}

void KestroProjectile::OnTriggerEnter(engine::Collider& other) {
    // The hit comes before the tag test, so a target tagged as player or collectible is still hit,
    // though the ball flies on.
    if (const engine::Ref<ITargetable> hit = other.object().GetComponent<ITargetable>()) {
        hit->Hit(std::string(KestroUtils::PROJECTILE_TAG), false);
    }
    const std::string& tag = other.object().tag();
    if (tag != KestroUtils::PLAYER_TAG && tag != KestroUtils::COLLECTIBLE_TAG) ReturnToPool();
}

// The object is destroyed, not kept for reuse, so isThrow can stay set.
void KestroProjectile::ReturnToPool() {
    if (rb) {
        rb->useGravity = false;
        rb->isKinematic = true;
        rb->SetVelocity({});
    }
    engine::Destroy(object());
}

void ZaptorTrailHelperScript::Describe(engine::Type<ZaptorTrailHelperScript>& type) {
    type.Field("trailGizmos", &ZaptorTrailHelperScript::trailGizmos)
        .Field("snapGizmosToTarget", &ZaptorTrailHelperScript::snapGizmosToTarget)
        .Field("gizmoMoveSpeeds", &ZaptorTrailHelperScript::gizmoMoveSpeeds)
        .Field("delayActive", &ZaptorTrailHelperScript::delayActive)
        .Field("delayLength", &ZaptorTrailHelperScript::delayLength)
        .Method("ActivateAfterDelay", &ZaptorTrailHelperScript::StartActivateAfterDelay);
}

engine::Routine ZaptorTrailHelperScript::ActivateAfterDelay() {
    co_await engine::Seconds(delayLength);
    delayActive = false;
    transform().SetParent(nullptr);
}

// Whatever collider enters sets it off, and the hint plays again on each entry until the tutorial
// is done. The trigger just reads that flag; without a progression manager it stays silent.
void ZaptorzorberTrigger::OnTriggerEnter(engine::Collider&) {
    if (ProgressionManager::Exists() && !ProgressionManager::Instance()->IsZaptorzorberTutorialDone()) {
        AudioUtils::PlayVO(AudioEnum::VO_Level1_Quorrin_01, kHintPriority);
    }
}

}  // namespace Kestro
