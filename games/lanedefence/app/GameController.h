#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Bundle;
class Scene;
enum class LoadMode;
}  // namespace engine

namespace Wobbletons {

class ILoader;

/// Every scene of the battler, by its key.
enum class GameScene { LOADING = 0, SAGAMAP = 1, GAME = 2 };

/// Where the scene of a key is found.
struct SceneBundle {
    static void Describe(engine::Type<SceneBundle>& type);

    GameScene sceneKey = GameScene::LOADING;
    std::string sceneName;   ///< For a load by name, without bundles.
    std::string bundleName;  ///< The bundle whose first scene is loaded.
};

/// The one controller of a run. It lives on an object of the loading scene that outlasts every scene change, beside
/// the scene loader, the session setup and the progress keeper, and moves the game between its scenes by key.
///
///     GameController::Instance().LoadScene(GameScene::GAME);
class GameController final : public engine::Component {
public:
    static void Describe(engine::Type<GameController>& type);

    /// The registered controller, else one found in the open scenes, else a new one with no scenes to load.
    static GameController& Instance();

    /// Every load replaces the open scene; the persistent objects stay.
    void LoadScene(GameScene sceneKey);
    void OnSceneLoaded() { EventSceneLoaded.Raise(); }
    /// Has the asset loader of the same object, if any, load its list.
    void OnInitCompleted();
    /// Names every entry's bundle after the prefix and its scene, in lower case.
    void SceneBundleListUpdate();

    bool _isEmulateDownload = false;
    std::string _bundleID;
    std::string _dataBundle;  ///< For the content's authors; nothing reads it.
    std::vector<SceneBundle> _sceneBundleList;
    engine::Event<> EventSceneLoaded;

private:
    static constexpr float kFakeLoadSeconds = 2;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void LoadByName(const SceneBundle& entry);
    void OnSceneManagerSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    engine::Ref<engine::Component> FindLoader() const;

    bool _isFakeLoading = false;
    float _duration = 0;
};

/// Loads a scene from its bundle, through the container's bundle service, with the loading bar up meanwhile.
class AssetBundleSceneLoader final : public engine::Component {
public:
    static void Describe(engine::Type<AssetBundleSceneLoader>& type);

    /// Opens the bundle's first scene; `levelName` is the table's name for it, and only logged.
    void LoadScene(const std::string& assetBundleName, const std::string& levelName);

    /// Raised when a scene's bundle cannot be had, once the bar is down again, so that a choice can be made anew.
    engine::Event<> EventLoadFailed;

private:
    void OnUpdate() override;
    void OnCompleteCallback(engine::Bundle& bundle);
    void OnErrorCallback(const std::string& name, const std::string& error);
    void OnSceneManagerSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    ILoader* Bar() const;

    std::string _lastLoad;
    bool _isLoading = false;
};

/// Answers the battler's request for its URL when it runs without the host's own loader object.
class GameLoader final : public engine::Component {
public:
    static void Describe(engine::Type<GameLoader>& type);

    void RequestGameURL(engine::Ref<engine::SceneObject> asking);

    std::string _assetURL;
};

}  // namespace Wobbletons
