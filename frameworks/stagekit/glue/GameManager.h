#pragma once

#include "frameworks/stagekit/glue/ABSceneLoader.h"
#include "platform/scene/Single.h"

namespace StageKit {

/// Knows the game's menu and levels, and loads them through the `ABSceneLoader` beside it. It outlasts scene loads;
/// a second one destroys its own object.
///
///     GameManager::Instance().LoadLevel(3);
class GameManager final : public engine::Component, public engine::Single<GameManager> {
public:
    struct Level {
        static void Describe(engine::Type<Level>& type);

        std::string sceneName;
        std::string bundleName;
    };

    static void Describe(engine::Type<GameManager>& type);

    /// Makes one if the scenes have none.
    static GameManager& Instance();
    /// The level reached, to the checks over every sample.
    static void DeclareStoredRecords();
    ABSceneLoader& ABLoader() const { return object().GetOrAddComponent<ABSceneLoader>(); }

    /// The host handshake: initialises the loader.
    void SetGameURL(const std::string& url);

    /// Loads the menu. While the store's "bool_is_debug" is true, it is added by name, without its bundle.
    void LoadMainScene();
    void LoadScene(const std::string& levelBundleName, const std::string& levelName);
    /// Stores the index as "currentLevel". One outside `levels` is logged, and fails as a download would.
    void LoadLevel(int levelNum);
    /// After the last level, the menu.
    void LoadNextLevel();
    void LoadLastSavedLevel() { LoadLevel(currentLevel); }
    bool IsContinueActive() const { return currentLevel > 0; }
    /// Stores the current level; or 0, if `level` is below 1.
    void SaveProgress(int level);

    void UnloadScene(const std::string& levelBundleName) { ABLoader().UnloadScene(levelBundleName, false); }
    void UnloadSceneWithDependencies(const std::string& levelBundleName) {
        ABLoader().UnloadScene(levelBundleName, true);
    }
    float GetLoadingProgress() const { return ABLoader().GetLoadingProgress(); }

    /// `levels`; if that is empty, it is first filled from the two lists of names.
    const std::vector<Level>& Levels();
    /// `startBundleName`, or else the profile's.
    const std::string& StartBundle() const;

    std::vector<Level> levels;
    std::string startSceneName = "menu";
    std::string startBundleName;
    std::vector<std::string> SceneNameList;
    std::vector<std::string> BundleNameList;

    int previousLevel = 0;
    int currentLevel = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    /// Sets a stored level aside, and play starts at the first, when the game has no such level; a game without
    /// levels has only the first.
    void KeepAsideALevelThatTheGameLacks();

    int totalLevels = 0;
};

}  // namespace StageKit
