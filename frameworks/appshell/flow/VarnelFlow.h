#pragma once

#include <string>

#include "frameworks/appshell/app/App.h"
#include "platform/ui/Selectable.h"

namespace Quillstep {

/// The match-3 app's stub: its own bundle manager loads the manifest and the scene table, then the first scene's
/// bundle, and the scene follows.
class TableStubLoader final : public ShellComponent {
public:
    static void Describe(engine::Type<TableStubLoader>& type);

    std::string sceneName;
    std::string assetBundleName;

private:
    void OnEnable() override;
    engine::Routine LoadInitialBundleAndScene();

    bool wasEnabled = false;
};

/// The match-3 app's scene changes: one at a time, through a loading scene of its own bundle, with the loading picture
/// up from the first wait to the end.
class LoadingScreenManager final : public ShellComponent {
public:
    static constexpr const char* LOADING_SCENE = "Assets/Scenes/Loading Scene.orvant";
    static constexpr const char* LOADING_SCENE_BUNDLE = "vlmo_mirrowkin_match_three_loading scene";
    static constexpr float WAIT_BEFORE_LOAD = 1;

    static void Describe(engine::Type<LoadingScreenManager>& type);

    static LoadingScreenManager& Instance(App& app);
    /// The loading picture, which the data start-up hands over before the manager is first used.
    static engine::Ref<engine::SceneObject>& LoadingScreen(App& app);

    /// Ignored while a change runs.
    void LoadScene(const std::string& scenePath);
    /// Ignored while a change runs, and before a second scene has been shown.
    void LoadPrevScene();
    void ShowLoadingScreen() { SetShown(true); }
    void HideLoadingScreen() { SetShown(false); }
    bool CurrentlyLoading() const { return m_currentlyLoading; }
    const std::string& currentScene() const { return m_currentScene; }
    const std::string& previousScene() const { return m_prevScene; }

private:
    void OnCreate() override;
    engine::Routine Change();
    void SetShown(bool shown);

    bool m_currentlyLoading = false;
    std::string m_nextScene, m_currentScene, m_prevScene;
};

/// Keeps the play button off until the data bundle has arrived, or failed to.
class GameDataLoader final : public ShellComponent {
public:
    static void Describe(engine::Type<GameDataLoader>& type);

    std::string m_bundleName;  ///< Empty for the app's own data bundle.
    engine::Ref<engine::Selectable> m_playButton;

private:
    void OnEnable() override;
    engine::Routine Load();

    bool wasEnabled = false;
};

/// The match-3 app's start: its bundle manager, the content file, the save, then the home scene. Once a run, for as
/// long as the first of it lives.
class InitData final : public ShellComponent {
public:
    static constexpr const char* HOME_SCENE = "Assets/Scenes/__HomeScene.orvant";
    static constexpr const char* CMS_DATA = "Assets/Game Data/CmsData.json";

    static void Describe(engine::Type<InitData>& type);

    /// Reads the save, or starts a fresh one and writes it.
    void GetSave();

    engine::Ref<engine::SceneObject> m_LoadingScreen;

private:
    void OnEnable() override;
    void OnDestroy() override;
    engine::Routine InitAssetBundleManager();
    engine::Routine LoadCmsData();

    bool isInitializer = false;
};

}  // namespace Quillstep
