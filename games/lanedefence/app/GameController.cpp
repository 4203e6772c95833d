/*
 * Moves the game between scenes by looking a GameScene key up in a table, and keeps a loading bar
 * up meanwhile. GameController::LoadScene either loads by scene name with a timed, pretended fill,
 * or passes the entry to the AssetBundleSceneLoader on its own object. That loader fetches the
 * bundle, opens its first scene and reports real progress each frame. Both paths subscribe to the
 * scene-loaded event for one load, and their handlers lower the bar and unsubscribe. The bar is
 * any child component that implements ILoader, looked up afresh at each use.
 */
#include "games/lanedefence/app/GameController.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/lanedefence/app/AssetLoader.h"
#include "games/lanedefence/app/UILoadingBar.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Application.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;

// Set by the first controller's OnCreate and emptied by that same controller's OnDestroy.
engine::PerLaunch<engine::Ref<GameController>> registered;

// Above zero because the bar ignores an amount of 0.
constexpr float kFirstFill = 0.01f;

}  // namespace

void SceneBundle::Describe(engine::Type<SceneBundle>& type) {
    type.Field("sceneKey", &SceneBundle::sceneKey)
        .Field("sceneName", &SceneBundle::sceneName)
        .Field("bundleName", &SceneBundle::bundleName);
}

// LoadScene is bound through a lambda so that scene data can pass a plain integer. The cast checks
// no range: a key such as 7 matches no entry unless the table holds it, and then nothing loads.
void GameController::Describe(engine::Type<GameController>& type) {
    type.Field("_isEmulateDownload", &GameController::_isEmulateDownload)
        .Field("_bundleID", &GameController::_bundleID)
        .Field("_dataBundle", &GameController::_dataBundle)
        .Field("_sceneBundleList", &GameController::_sceneBundleList)
        .Field("EventSceneLoaded", &GameController::EventSceneLoaded)
        .Method("LoadScene", [](GameController& self, int key) { self.LoadScene(static_cast<GameScene>(key)); })
        .Method("OnSceneLoaded", &GameController::OnSceneLoaded)
        .Method("OnInitCompleted", &GameController::OnInitCompleted)
        .Method("SceneBundleListUpdate", &GameController::SceneBundleListUpdate);
}

GameController& GameController::Instance() {
    if (*registered) return **registered;
    // A controller found here is returned without being registered; registration is left to
    // OnCreate.
    if (const engine::Ref<GameController> found = engine::FindComponent<GameController>()) return *found;
    engine::SceneObject& made = engine::SceneObject::Create("GameController");
    engine::Scenes::KeepAcrossLoads(made);
    return made.AddComponent<GameController>();
}

void GameController::OnCreate() {
    // The game halts while the app is in the background.
    engine::Application::SetRunsInBackground(false);
    if (!*registered) {
        *registered = *this;
        // Only an object without a parent is marked to persist; a child is left to its parent's
        // lifetime.
        if (!object().parent()) engine::Scenes::KeepAcrossLoads(object());
    } else {
        engine::Destroy(object());
    }
    // Passing this object lets GameLoader::RequestGameURL send its answer, SetGameURL, straight
    // back to it.
    if (const engine::Ref<engine::SceneObject> loader = engine::SceneObject::Find("GameLoader"))
        loader->Broadcast("RequestGameURL", object(), engine::Receiver::Optional);
    LoadScene(GameScene::SAGAMAP);
}

void GameController::OnDestroy() {
    // The comparison keeps a second controller's destruction from clearing the registration of the
    // first.
    if (*registered == this) *registered = {};
}

void GameController::LoadScene(GameScene sceneKey) {
    // The table is scene data: several entries of one key each start a load, as written.
    const std::vector<SceneBundle> entries = _sceneBundleList;
    for (const SceneBundle& entry : entries) {
        if (entry.sceneKey != sceneKey) continue;
        // The emulated path uses only `sceneName`, the other one opens `bundleName`. Without an
        // AssetBundleSceneLoader on this object, a matching entry is passed over silently.
        if (_isEmulateDownload) {
            LoadByName(entry);
        } else if (const engine::Ref<AssetBundleSceneLoader> loader = GetComponent<AssetBundleSceneLoader>()) {
            loader->LoadScene(entry.bundleName, entry.sceneName);
        }
    }
}

// Returns the component and not an ILoader pointer, since ILoader is no component itself. Whatever
// comes back has passed the cast, so callers may cast to a reference without a throw. Inactive
// children count too, so a bar that is switched off is still found.
engine::Ref<engine::Component> GameController::FindLoader() const {
    for (const engine::Ref<engine::Component>& found :
         object().GetComponentsInChildren<engine::Component>(engine::Inactive::Include))
        if (dynamic_cast<ILoader*>(found.Get())) return found;
    return {};
}

void GameController::LoadByName(const SceneBundle& entry) {
    // The countdown drives the bar alone; the scene loads at its own pace beside it.
    _duration = kFakeLoadSeconds;
    _isFakeLoading = true;
    if (const engine::Ref<engine::Component> found = FindLoader()) {
        ILoader& bar = dynamic_cast<ILoader&>(*found);
        bar.SetLoading(true);
        bar.SetFillAmount(kFirstFill);
        bar.ResetFill();
    }
    engine::Scenes::LoadAsync(entry.sceneName);
    // Added for this load only; the handler takes itself off again.
    engine::Scenes::Loaded().Add(this, &GameController::OnSceneManagerSceneLoaded);
}

void GameController::OnUpdate() {
    if (!_isFakeLoading) return;
    // Unscaled time keeps the fill moving even when game time is slowed or stopped.
    _duration -= engine::Time::UnscaledDelta();
    const engine::Ref<engine::Component> found = FindLoader();
    ILoader* bar = found ? dynamic_cast<ILoader*>(found.Get()) : nullptr;
    // The factor 0.5 is one over kFakeLoadSeconds, so the two must change together. With 2 seconds
    // left the amount is 0, with 1.5 it is 0.25, and with 0.5 it is 0.75.
    if (bar) bar->SetFillAmount(1 - 0.5f * _duration);
    if (_duration > 0) return;
    // The last frame usually overshoots: with -0.1 left the line above gives 1.05, which the bar
    // ignores. Setting exactly 1 fills it.
    if (bar) bar->SetFillAmount(1);
    _isFakeLoading = false;
}

// The bar goes down when the scene arrives, whether or not the countdown has ended.
void GameController::OnSceneManagerSceneLoaded(engine::Scene&, engine::LoadMode) {
    if (const engine::Ref<engine::Component> found = FindLoader()) dynamic_cast<ILoader&>(*found).SetLoading(false);
    engine::Scenes::Loaded().Remove(this, &GameController::OnSceneManagerSceneLoaded);
}

void GameController::OnInitCompleted() {
    if (const engine::Ref<AssetLoader> loader = GetComponent<AssetLoader>()) loader->LoadAssetList();
}

void GameController::SceneBundleListUpdate() {
    // A prefix of "lane/" and a scene "SagaMap" give "lane/sagamap". The name is built from the
    // scene each time, so running this twice changes nothing more.
    for (SceneBundle& entry : _sceneBundleList) entry.bundleName = _bundleID + engine::Strings::Lower(entry.sceneName);
}

void AssetBundleSceneLoader::Describe(engine::Type<AssetBundleSceneLoader>& type) {
    type.Field("_lastLoad", &AssetBundleSceneLoader::_lastLoad)
        .Field("EventLoadFailed", &AssetBundleSceneLoader::EventLoadFailed);
}

ILoader* AssetBundleSceneLoader::Bar() const {
    for (const engine::Ref<engine::Component>& found :
         object().GetComponentsInChildren<engine::Component>(engine::Inactive::Include))
        if (auto* bar = dynamic_cast<ILoader*>(found.Get())) return bar;
    return nullptr;
}

void AssetBundleSceneLoader::LoadScene(const std::string& assetBundleName, const std::string& levelName) {
    Debug::Log("Loading scene " + engine::Strings::Excerpt(levelName) + " from " +
               engine::Strings::Excerpt(assetBundleName));
    // OnUpdate asks for progress under this name, so after a second request the bar follows the
    // newer bundle.
    _lastLoad = assetBundleName;
    _isLoading = true;
    if (ILoader* bar = Bar()) {
        bar->SetLoading(true);
        // The reset comes first because it also clears the target that SetFillAmount then sets.
        bar->ResetFill();
        bar->SetFillAmount(kFirstFill);
    }
    // The flag and the bar are set before this call, so a callback that came at once would still
    // have the last word on both.
    AssetBundleManagement::LoadAssetBundle(assetBundleName, {this, &AssetBundleSceneLoader::OnCompleteCallback},
                                           {this, &AssetBundleSceneLoader::OnErrorCallback});
}

void AssetBundleSceneLoader::OnUpdate() {
    if (!_isLoading) return;
    if (ILoader* bar = Bar()) bar->SetFillAmount(AssetBundleManagement::GetLoadingProgress(_lastLoad));
}

void AssetBundleSceneLoader::OnCompleteCallback(engine::Bundle& bundle) {
    const std::vector<std::string>& scenes = bundle.ScenePaths();
    // Taking front() of an empty list is undefined, so a bundle without scenes goes the way of a
    // failed load.
    if (scenes.empty()) {
        OnErrorCallback(bundle.name(), "it holds no scene");
        return;
    }
    // `_isLoading` stays true here: the bar remains up until the scene itself has opened.
    engine::Scenes::Loaded().Add(this, &AssetBundleSceneLoader::OnSceneManagerSceneLoaded);
    engine::Scenes::LoadAsync(scenes.front());
}

// A scene that cannot come must not leave the bar holding back every touch: the open scene stays usable, and the
// child's next tap asks again.
void AssetBundleSceneLoader::OnErrorCallback(const std::string& name, const std::string& error) {
    Debug::LogWarning("Unable to load scene bundle " + engine::Strings::Excerpt(name) + ": " + error);
    _isLoading = false;
    if (ILoader* bar = Bar()) bar->SetLoading(false);
    // Raised last, so that a listener that calls LoadScene at once does not have its new bar
    // lowered by this failure.
    EventLoadFailed.Raise();
}

void AssetBundleSceneLoader::OnSceneManagerSceneLoaded(engine::Scene&, engine::LoadMode) {
    _isLoading = false;
    if (ILoader* bar = Bar()) bar->SetLoading(false);
    // Without this, scenes loaded later by other means would still call this handler.
    engine::Scenes::Loaded().Remove(this, &AssetBundleSceneLoader::OnSceneManagerSceneLoaded);
}

void GameLoader::Describe(engine::Type<GameLoader>& type) {
    type.Field("_assetURL", &GameLoader::_assetURL).Method("RequestGameURL", &GameLoader::RequestGameURL);
}

void GameLoader::RequestGameURL(engine::Ref<engine::SceneObject> asking) {
    // The answer goes to the asking object alone; an empty reference gets none.
    if (asking) asking->Broadcast("SetGameURL", _assetURL);
}

}  // namespace Wobbletons
