/*
 * Enters `TweenAnimation` in the type registry, which is all it does.
 */
#include "platform/tween/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/tween/TweenAnimation.h"

namespace engine {

void RegisterTween(TypeRegistry& types) { types.Add<TweenAnimation>(); }

}  // namespace engine
