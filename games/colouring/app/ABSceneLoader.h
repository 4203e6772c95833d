#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class LoadingUIHandler;

namespace engine {
class Bundle;
class Scene;
enum class LoadMode;
}  // namespace engine

namespace VelmoraColoring {

/// Opens a scene from its bundle, with the loading display up until the scene has loaded.
class ABSceneLoader final : public engine::Component {
public:
    static void Describe(engine::Type<ABSceneLoader>& type);

    /// The scene always replaces the open one; `isAdditive` is accepted for callers that pass it.
    void LoadScene(const std::string& levelBundleName, const std::string& levelName, bool isAdditive = false);
    void Initialize();
    void PreInitialize(const std::string& url);

    bool isInitialized = false;
    std::string currentlyLoadingAsset;
    engine::Event<> onInitCompleted;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void ShowDisplay();
    void HideDisplay();

    engine::Ref<LoadingUIHandler> loadingUIHandler;
};

}  // namespace VelmoraColoring
