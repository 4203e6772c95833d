/*
 * Three ways to control animators in the scenery: destroy them each frame, switch a listed set on
 * or off, or start one at a random point.
 */
#include "games/airracer/race/scenery/AnimatorControls.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"

namespace TQVarlowRacer {

using namespace engine;

void DisableAllAnimators::OnUpdate() {
    for (const Ref<Animator>& animator : object().GetComponentsInChildren<Animator>()) Destroy(animator);
}

void DisableAnimator::Describe(engine::Type<DisableAnimator>& type) {
    type.Field("objects", &DisableAnimator::objects)
        .Method("EnableAnimators", &DisableAnimator::EnableAnimators)
        .Method("DisableAnimators", &DisableAnimator::DisableAnimators);
}

void DisableAnimator::SetAll(bool enabled) {
    for (const Ref<SceneObject>& decoration : objects) {
        // Empty entries and decorations without an Animator are passed over, so the rest of the
        // list is still handled.
        if (!decoration) continue;
        if (const Ref<Animator> animator = decoration->GetComponent<Animator>()) animator->SetEnabled(enabled);
    }
}

void StartAnimatorAtRandomFrame::OnStart() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play("", 0, Random::Unit());
}

}  // namespace TQVarlowRacer
