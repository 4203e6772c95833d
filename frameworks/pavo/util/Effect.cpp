/*
 * Counts an effect's lifetime down by each frame's delta and, once it drops below zero, hands over
 * to `Delete`, which an owner may also call directly. `OnCreate` has to find the particles before
 * `OnStart` reads their duration.
 */
#include "frameworks/pavo/util/Effect.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Pavo {

void Effect::Describe(engine::Type<Effect>& type) {
    type.Field("lifetime", &Effect::lifetime)
        .Field("deleteOnEnd", &Effect::deleteOnEnd)
        .Field("smoothDelete", &Effect::smoothDelete)
        .Field("hasAnimator", &Effect::hasAnimator)
        .Method("Delete", &Effect::Delete);
}

void Effect::OnCreate() {
    particles = GetComponent<engine::ParticleSystem>();
    if (!particles) particles = object().GetComponentInChildren<engine::ParticleSystem>();
}

void Effect::OnStart() {
    if (deleteOnEnd && particles) lifetime = particles->duration;
    timer = lifetime;
}

void Effect::OnUpdate() {
    // A timer of exactly 0 still counts, so a lifetime of 0 ends at the first step with a positive
    // delta.
    if (isFinished || timer < 0) return;
    timer -= engine::Time::Delta();
    if (timer >= 0) return;
    isFinished = true;
    // With a lifetime of 2 the object goes about 4 seconds after its start.
    Delete(lifetime);
}

void Effect::Delete(float destroyDelay) {
    // A smooth end lets the particles that are out fade; otherwise they go with the object.
    if (smoothDelete && particles) particles->Stop();
    if (hasAnimator) {
        for (const engine::Ref<engine::Animator>& animator : object().GetComponentsInChildren<engine::Animator>())
            animator->SetInteger("state", 1);
    }
    engine::Destroy(object(), destroyDelay);
}

}  // namespace Pavo
