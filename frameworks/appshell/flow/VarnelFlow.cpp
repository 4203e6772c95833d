/*
 * Takes an app from start-up to its home scene and from there between scenes, with
 * VarnelBundleManager supplying the bundles. InitData hands over the loading picture, initialises
 * the bundle manager, loads the content and the save, and only then asks LoadingScreenManager for
 * the first change. The manager, the picture and the initialised flag are held by App, so
 * components of different scenes share them. TableStubLoader and GameDataLoader each start one
 * coroutine the first time they are enabled.
 */
#include "frameworks/appshell/flow/VarnelFlow.h"

#include "container/Debug.h"
#include "frameworks/appshell/bundles/BundleManager.h"
#include "frameworks/appshell/bundles/VarnelBundleManager.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr const char* kManagerObject = "Loading Screen Manager (Singleton)";
constexpr const char* kDataBundle = "gamedata";

}  // namespace

void TableStubLoader::Describe(Type<TableStubLoader>& type) {
    type.Base<ShellComponent>()
        .Field("sceneName", &TableStubLoader::sceneName)
        .Field("assetBundleName", &TableStubLoader::assetBundleName);
}

void TableStubLoader::OnEnable() {
    if (!std::exchange(wasEnabled, true)) StartRoutine(LoadInitialBundleAndScene());
}

Routine TableStubLoader::LoadInitialBundleAndScene() {
    // The scene table has to be loaded before GetBundleForScene can answer from it. The manager is
    // asked for at each step, so no reference to it is held across a wait.
    co_await VarnelBundleManager::Instance(Shell()).LoadManifestAsync();
    co_await VarnelBundleManager::Instance(Shell()).LoadSceneToBundleAsync();
    const std::optional<std::string> bundle = VarnelBundleManager::Instance(Shell()).GetBundleForScene(sceneName);
    assetBundleName = bundle.value_or("");
    if (bundle) co_await VarnelBundleManager::Instance(Shell()).LoadAssetBundleAsync(*bundle);
    Scenes::Load(sceneName);
}

void LoadingScreenManager::Describe(Type<LoadingScreenManager>& type) {
    type.Base<ShellComponent>()
        .Method("LoadScene", &LoadingScreenManager::LoadScene)
        .Method("LoadPrevScene", &LoadingScreenManager::LoadPrevScene);
}

// Returns the app's own slot by reference, which is how InitData stores the picture through it.
Ref<SceneObject>& LoadingScreenManager::LoadingScreen(App& app) { return app.loadingPicture; }

LoadingScreenManager& LoadingScreenManager::Instance(App& app) {
    if (app.varnelLoading) return *app.varnelLoading;
    SceneObject& holder = SceneObject::Create(kManagerObject);
    // Change runs across two scene loads, so the object that carries its coroutine must not go
    // with the old scene.
    Scenes::KeepAcrossLoads(holder);
    // The callback gives the component its app as it is added, since OnCreate already calls
    // Shell().
    LoadingScreenManager& made = holder.AddComponent<LoadingScreenManager>(
        [&](LoadingScreenManager& manager) { manager.app = app.profile().name; });
    app.varnelLoading = made;
    return made;
}

void LoadingScreenManager::OnCreate() {
    m_currentlyLoading = false;
    // Under the kept object, the picture outlives the scene it came from. This happens once, at
    // creation, so a picture handed over later is not moved here.
    if (const Ref<SceneObject> picture = LoadingScreen(Shell())) picture->transform().SetParent(transform());
}

void LoadingScreenManager::SetShown(bool shown) {
    const Ref<SceneObject> picture = LoadingScreen(Shell());
    // Works without a picture, and leaves one alone that is already in the wanted state.
    if (picture && picture->activeSelf() != shown) picture->SetActive(shown);
}

void LoadingScreenManager::LoadScene(const std::string& scenePath) {
    if (m_currentlyLoading) return;
    // Set before the coroutine starts, so a second request made straight afterwards is already
    // turned away.
    m_currentlyLoading = true;
    m_nextScene = scenePath;
    StartRoutine(Change());
}

void LoadingScreenManager::LoadPrevScene() {
    if (m_currentlyLoading || m_prevScene.empty()) return;
    // LoadScene copies the name into m_nextScene, so Change can overwrite m_prevScene without
    // losing the target.
    LoadScene(m_prevScene);
}

Routine LoadingScreenManager::Change() {
    ShowLoadingScreen();
    co_await Seconds(WAIT_BEFORE_LOAD);
    if (!VarnelBundleManager::Instance(Shell()).IsAssetBundleLoaded(LOADING_SCENE_BUNDLE)) {
        co_await VarnelBundleManager::Instance(Shell()).LoadAssetBundleAsync(LOADING_SCENE_BUNDLE);
    }
    // The loading scene replaces the old one first, so ReadyTransitionToScene is called when the
    // scene being left is no longer shown.
    co_await Scenes::LoadAsync(LOADING_SCENE);
    // Copied before m_currentScene is overwritten. The first change copies an empty name, so there
    // is nothing to go back to; a second one, from home to A, stores home. LoadPrevScene then
    // leads to home and stores A.
    m_prevScene = m_currentScene;
    m_currentScene = LOADING_SCENE;
    // A scene without a bundle is reported, but the change still goes on and tries to load it.
    if (!VarnelBundleManager::Instance(Shell()).GetBundleForScene(m_nextScene)) {
        Debug::LogError(fmt::format("Attempting to load a scene, {}, that isn't assigned to an asset bundle!",
                                    engine::Strings::Excerpt(m_nextScene)));
    }
    co_await VarnelBundleManager::Instance(Shell()).ReadyTransitionToScene(m_nextScene);
    co_await Scenes::LoadAsync(m_nextScene);
    m_currentScene = m_nextScene;
    HideLoadingScreen();
    // Cleared last, so requests made while the new scene loads are still ignored.
    m_currentlyLoading = false;
}

void GameDataLoader::Describe(Type<GameDataLoader>& type) {
    type.Base<ShellComponent>()
        .Field("m_bundleName", &GameDataLoader::m_bundleName)
        .Field("m_playButton", &GameDataLoader::m_playButton);
}

void GameDataLoader::OnEnable() {
    if (!std::exchange(wasEnabled, true)) StartRoutine(Load());
}

Routine GameDataLoader::Load() {
    if (m_playButton) m_playButton->SetInteractable(false);
    const bool ownDownloads = Shell().profile().downloadsItsOwnBundles;
    // An empty m_bundleName falls back to the prefix and the data bundle's name: a prefix of app_
    // gives app_gamedata.
    const std::string bundle = m_bundleName.empty() ? Shell().BundlePrefix() + kDataBundle : m_bundleName;
    if (ownDownloads) {
        co_await VarnelBundleManager::Instance(Shell()).LoadAssetBundleAsync(bundle);
    } else {
        co_await BundleManager::Instance(Shell()).LoadAssetBundleAsync(bundle);
    }
    // The awaited load hands back no result here, so success is asked of the same manager that was
    // told to load.
    const bool loaded = ownDownloads ? VarnelBundleManager::Instance(Shell()).IsAssetBundleLoaded(bundle)
                                     : BundleManager::Instance(Shell()).IsAssetBundleLoaded(bundle);
    if (!loaded) {
        Debug::LogWarning("The data bundle " + engine::Strings::Excerpt(bundle) +
                          " did not load; play goes on without it");
    } else if (!ownDownloads) {
        Debug::Log("Loaded Bundle: " + engine::Strings::Excerpt(bundle));
    }
    // Play is allowed either way: without the bundle, the app runs on what it has.
    if (m_playButton) m_playButton->SetInteractable(true);
}

void InitData::Describe(Type<InitData>& type) {
    type.Base<ShellComponent>()
        .Field("m_LoadingScreen", &InitData::m_LoadingScreen)
        .Method("GetSave", &InitData::GetSave);
}

void InitData::OnEnable() {
    // gameIsInitialized keeps a second InitData from starting, and isInitializer keeps this one
    // from starting again when it is re-enabled.
    if (isInitializer || Shell().gameIsInitialized) return;
    // Has to be stored before the start-up runs, because LoadingScreenManager picks up the picture
    // when it is created at the end of it.
    LoadingScreenManager::LoadingScreen(Shell()) = m_LoadingScreen;
    StartRoutine(InitAssetBundleManager());
    Shell().gameIsInitialized = isInitializer = true;
}

void InitData::OnDestroy() {
    // Only the component that set the flag clears it, so the end of a duplicate does not open the
    // way to a second start-up.
    if (isInitializer && App::Exists(app)) Shell().gameIsInitialized = false;
}

Routine InitData::InitAssetBundleManager() {
    // The content file is loaded through the bundle manager, so the manager comes first. The home
    // scene is asked for last, after the content and the save have been dealt with.
    co_await VarnelBundleManager::Instance(Shell()).Initialize();
    co_await LoadCmsData();
    GetSave();
    LoadingScreenManager::Instance(Shell()).LoadScene(HOME_SCENE);
}

Routine InitData::LoadCmsData() {
    const AssetLoadRequest<TextAsset> request = VarnelBundleManager::Instance(Shell()).LoadAssetAsync<TextAsset>(
        VarnelBundleManager::BUNDLE_MANAGER_ASSET_BUNDLE, CMS_DATA);
    co_await Until([request] { return request.IsDone(); });
    const Ref<TextAsset> file = request.Asset();
    const auto& load = Shell().hooks().loadContent;
    // One warning stands for three cases, tested in this order: no file, no loadContent hook, or a
    // hook that returns false. None of them stops the start-up.
    if (!file || !load || !load(file->text())) Debug::LogWarning("Error Parsing CMS Data");
}

void InitData::GetSave() {
    using Saves = SaveGame<VarnelSaveData>;
    if (!Saves::Load()) Saves::SaveData().ClearData(true);
}

}  // namespace Quillstep
