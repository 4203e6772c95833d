#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {

/// A scene's sky, ambient light and fog. The newest enabled one holds, so they go with their scene.
class Environment final : public Component {
public:
    Environment();
    static void Describe(Type<Environment>& type);

    /// The one that holds. When there is none, one is added to the active scene.
    static Environment& Current();

    static constexpr Color kDefaultAmbient{0.45f, 0.45f, 0.5f, 1};

    Ref<Material> skybox;  ///< May be absent. Its shader colours each ViewDirection(s).
    Color ambientLight = kDefaultAmbient;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;
    float fogEnd = 300;
};

}  // namespace engine
