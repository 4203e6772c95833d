/*
 * Adds the container's types to the engine's type registry in one call; a type left out of the
 * list is not registered here.
 */
#include "container/Register.h"

#include "container/Platform.h"
#include "container/UserProfile.h"
#include "container/launch/GameLoader.h"
#include "container/launch/GameObjectSaver.h"
#include "platform/core/TypeRegistry.h"

namespace OrvantContainer {

void Register(engine::TypeRegistry& types) {
    types.Add<AppPlatform::Platform, BuildDate, GameLoader, GameObjectSaver, SceneCleaner, VLMOUtils::UserProfile>();
}

}  // namespace OrvantContainer
