/*
 * Adds the animation module's assets and components to a type registry in a single call.
 * `AnimationClip`, `AnimatorGraph`, `AnimatorOverrideSet` and `Timeline` have no include of their
 * own here and arrive through the other headers.
 */
#include "platform/animation/Register.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/DollyCart.h"
#include "platform/animation/DollyTrack.h"
#include "platform/animation/ParentConstraint.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonSlot.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterAnimation(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorGraph, AnimatorOverrideSet, Animator, ClipPlayer, Timeline, TimelinePlayer,
              Skeleton, SkeletonSlot, ParentConstraint, DollyTrack, DollyCart>();
}

}  // namespace engine
