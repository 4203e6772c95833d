/*
 * Carries out the verdict of `Single`: the object is kept, destroyed at once, or destroyed later.
 */
#include "platform/scene/Single.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace engine {

void KeepOrLeave(SceneObject& object, bool keep, Leaving leaving) {
    if (keep) return Scenes::KeepAcrossLoads(object);
    if (leaving == Leaving::AtOnce) return DestroyNow(object);
    Destroy(object);
}

}  // namespace engine
