/*
 * Maps scene names to component classes through one chain of aliases on the registry it is given.
 */
#include "frameworks/qzv/Register.h"

#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/world/SkeletalAnimatedElement.h"
#include "platform/core/TypeRegistry.h"

namespace QZV {

void Register(engine::TypeRegistry& types, const std::string& prefix) {
    // With "Orchard." the skeleton's name gains a segment after the prefix; with no prefix it
    // starts at "Skeletal.".
    const std::string runtime = prefix.empty() ? "" : prefix + "Pellaro.";
    types.Alias<GameObjectTween>(prefix + "QZV.Tween.GameObjectTween")
        .Alias<SoundManager>(prefix + "QZV.Sound.SoundManager")
        .Alias<SkeletalAnimatedElement>(prefix + "QZV.World.SkeletalAnimatedElement")
        .Alias<engine::Skeleton>(runtime + "Skeletal.Orvant.SkeletonAnimationUnscaled", {{"unscaled", true}});
}

}  // namespace QZV
