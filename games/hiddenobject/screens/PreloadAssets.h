#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class Shader;
class Texture;
}  // namespace engine

namespace TrvHidden {

/// Keeps the assets that its scene lists referenced for as long as it lives. The first of them is kept; a second
/// one destroys its own object.
class PreloadAssets final : public engine::Component {
public:
    static void Describe(engine::Type<PreloadAssets>& type);

    /// Absent until the first one starts, and after it is gone.
    static engine::Ref<PreloadAssets> Instance();

    std::vector<engine::Ref<engine::Texture>> preloadTextures;
    std::vector<engine::Ref<engine::Shader>> preloadShaders;
    std::vector<engine::Ref<engine::AudioClip>> preloadSounds;
    std::vector<engine::Ref<engine::SceneObject>> preloadObjects;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace TrvHidden
