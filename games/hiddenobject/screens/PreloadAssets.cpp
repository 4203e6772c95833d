/*
 * Lets the first component to start claim a shared slot, and gives the slot up when that component
 * ends, so that a later one can claim it.
 */
#include "games/hiddenobject/screens/PreloadAssets.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace TrvHidden {
namespace {
engine::PerLaunch<engine::Ref<PreloadAssets>> kept;
}

void PreloadAssets::Describe(engine::Type<PreloadAssets>& type) {
    type.Field("preloadTextures", &PreloadAssets::preloadTextures)
        .Field("preloadShaders", &PreloadAssets::preloadShaders)
        .Field("preloadSounds", &PreloadAssets::preloadSounds)
        .Field("preloadObjects", &PreloadAssets::preloadObjects);
}

engine::Ref<PreloadAssets> PreloadAssets::Instance() { return kept.Exists() ? *kept : nullptr; }

void PreloadAssets::OnCreate() {
    if (!Instance()) {
        *kept = *this;
        return;
    }
    engine::Destroy(object());
}

void PreloadAssets::OnDestroy() {
    preloadTextures.clear();
    preloadShaders.clear();
    preloadSounds.clear();
    preloadObjects.clear();
    // A duplicate passes through here too, so only the holder may empty the slot: otherwise a
    // duplicate's end would leave `Instance` returning nothing while the kept one still lives.
    if (kept.Exists() && kept->Get() == this) *kept = {};
}

}  // namespace TrvHidden
