/*
 * Adds the sprite library, resolver, skin, mesh and limb types to the caller's registry in a
 * single call, keeping nothing itself.
 */
#include "platform/rig2d/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/rig2d/LimbSolver2D.h"
#include "platform/rig2d/SpriteLibrary.h"
#include "platform/rig2d/SpriteMesh.h"
#include "platform/rig2d/SpriteSkin.h"

namespace engine {

void RegisterRig2D(TypeRegistry& registry) {
    registry.Add<SpriteLibrary, SpriteResolver, SpriteSkin, SpriteMesh, SpriteMeshInstance, LimbSolver2D>();
}

}  // namespace engine
