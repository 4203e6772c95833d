/*
 * Flies a shot at its target and settles what happens when it meets something. Each physics step
 * turns it to the target and sets its velocity. Arrival and collision both end in TargetHit, which
 * raises onCollision or plays the miss sound, leaves the effect and trails behind and destroys the
 * shot. `target` steers while `targetComp` receives the hit, so the two have to change together.
 */
#include "games/herosar/shots/ProjectileMover.h"

#include <utility>

#include "games/herosar/audio/AudioPlayer.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
// At the default speed of 15 a shot covers 75 units in this time. Detached trails get the same
// time after the impact.
constexpr float kLifeSeconds = 5;
constexpr float kArrivalDistance = 0.25f;
}  // namespace

void ProjectileMover::Describe(Type<ProjectileMover>& type) {
    type.Field("speed", &ProjectileMover::speed)
        .Field("hit", &ProjectileMover::hit)
        .Field("flash", &ProjectileMover::flash)
        .Field("UseFirePointRotation", &ProjectileMover::UseFirePointRotation)
        .Field("rotationOffset", &ProjectileMover::rotationOffset)
        .Field("Detached", &ProjectileMover::Detached)
        .Field("onCollision", &ProjectileMover::onCollision);
}

void ProjectileMover::OnCreate() {
    PlayEffect(flash, Quat::LookRotation(transform().forward()));
    Destroy(object(), kLifeSeconds);
}

void ProjectileMover::OnFixedUpdate() {
    if (speed == 0) return;
    Rigidbody& rb = RequireComponent<Rigidbody>();
    // Turning comes first, because the velocity follows the forward axis. Once the target is gone,
    // the shot flies straight on.
    if (target) transform().LookAt(target->position());
    rb.SetVelocity(transform().forward() * speed);
    if (target && Distance(rb.position(), target->position()) < kArrivalDistance) TargetHit(true);
}

void ProjectileMover::OnCollisionEnter(const Collision& collision) {
    const auto other = collision.object().GetComponent<TargetRangeTarget>();
    // The null test matters: with the target gone, a wall without the component would otherwise
    // equal the empty `targetComp` and count as the goal.
    if (other && other == targetComp) return TargetHit(true);

    // An ordinary shot passes penalty targets that are not its goal, and anything with "floor" in
    // its name, in either case. Another ordinary target stops it and takes the hit.
    const bool passes =
        sureShot || (other ? other->isPenalty : Strings::Contains(Strings::Lower(collision.object().name()), "floor"));
    if (passes) {
        // Or it would push against the obstacle until its time ran out.
        for (const Ref<Collider>& own : object().GetComponentsInChildren<Collider>())
            own->IgnoreCollision(*collision.collider);
        return;
    }
    if (other) {
        // Before TargetHit, whose event can lead to CheckTargetHit, and that hits whatever
        // `targetComp` holds.
        target = other->transform();
        targetComp = other;
    }
    TargetHit(static_cast<bool>(other));
}

void ProjectileMover::CheckTargetHit() {
    if (targetComp) targetComp->HitTarget(true);
}

void ProjectileMover::TargetHit(bool hitGoal) {
    // Arrival and a collision can both report the same impact.
    if (std::exchange(hitSomething, true)) return;
    if (hitGoal) {
        onCollision.Raise();
    } else if (missClip) {
        AudioPlayer::PlaySFXFromSceneAudioPlayer(missClip);
    }
    PlayEffect(hit, ImpactRotation());
    for (const Ref<SceneObject>& trail : Detached) {
        if (!trail) continue;
        // Detached first, or the trail would go with the shot.
        trail->transform().SetParent(nullptr);
        Destroy(trail, kLifeSeconds);
    }
    Destroy(object());
}

Quat ProjectileMover::ImpactRotation() const {
    if (UseFirePointRotation) return transform().rotation() * Quat::Euler(0, 180, 0);
    // A zero offset faces the effect back along the flight. Other angles are used as they stand,
    // whatever the flight's direction.
    return rotationOffset == Vec3::Zero ? Quat::LookRotation(-transform().forward()) : Quat::Euler(rotationOffset);
}

void ProjectileMover::PlayEffect(Ref<SceneObject> prefab, Quat rotation) const {
    if (!prefab) return;
    // Without a parent, so that the effect outlives the shot.
    SceneObject& effect = Clone(*prefab, {nullptr, transform().position(), rotation});
    const auto particles = effect.GetComponentInChildren<ParticleSystem>(Inactive::Include);
    Destroy(effect, particles ? particles->duration : 0);
}

}  // namespace com::lantermoss::kestroar
