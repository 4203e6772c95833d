#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace engine {
class AnimationClip;
template <class T>
class Type;
}  // namespace engine

namespace Playset {

/// An animator state to play, by name; the clip is carried along for reference.
struct AnimationToPlay {
    static void Describe(engine::Type<AnimationToPlay>& type);
    bool operator==(const AnimationToPlay&) const = default;

    engine::Ref<engine::AnimationClip> m_clip;
    std::string m_animationName;
};

}  // namespace Playset
