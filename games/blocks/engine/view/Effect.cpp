/*
 * Counts an effect's lifetime down and then ends it: particles stop, animators get their leaving
 * state, and the object is destroyed after a delay. An owner can also call `Delete` directly, with
 * its own delay.
 */
#include "games/blocks/engine/view/Effect.h"

#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace Plinkett {

using namespace engine;

void Effect::Describe(Type<Effect>& type) {
    type.Field("lifetime", &Effect::lifetime)
        .Field("deleteOnEnd", &Effect::deleteOnEnd)
        .Field("smoothDelete", &Effect::smoothDelete)
        .Field("hasAnimator", &Effect::hasAnimator);
}

void Effect::OnCreate() { particles = object().GetComponentInChildren<ParticleSystem>(); }

void Effect::OnStart() {
    if (deleteOnEnd && particles) lifetime = particles->duration;
    timer = lifetime;
}

void Effect::OnUpdate() {
    if (isFinished || timer < 0) return;
    timer -= Time::Delta();
    if (timer >= 0) return;
    isFinished = true;
    // The lifetime serves again as the delay: with 2 seconds, the effect stops at 2 and is
    // destroyed at about 4.
    Delete(lifetime);
}

void Effect::Delete(float destroyDelay) {
    if (smoothDelete && particles) particles->Stop();
    if (hasAnimator) {
        for (const Ref<Animator>& animator : object().GetComponentsInChildren<Animator>())
            animator->SetInteger("state", 1);
    }
    Destroy(object(), destroyDelay);
}

}  // namespace Plinkett
