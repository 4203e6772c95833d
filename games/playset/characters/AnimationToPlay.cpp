/*
 * Registers the clip and the state name as named fields in the struct's type description.
 */
#include "games/playset/characters/AnimationToPlay.h"

#include "platform/animation/AnimationClip.h"
#include "platform/core/Type.h"

namespace Playset {

void AnimationToPlay::Describe(engine::Type<AnimationToPlay>& type) {
    type.Field("m_clip", &AnimationToPlay::m_clip).Field("m_animationName", &AnimationToPlay::m_animationName);
}

}  // namespace Playset
