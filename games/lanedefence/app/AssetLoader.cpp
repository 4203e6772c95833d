/*
 * Fetches a list of assets from a bundle and sends the player on to a scene through
 * GameController. The fetch starts in LoadAssetList, which the controller calls when its own
 * initialisation completes, and ends later in one of two callbacks. The other components hold no
 * scene logic and only ask the controller for a GameScene key. FirstPlay also keeps a stored flag:
 * its OnCreate reads what an earlier PlayFirstLevel wrote.
 */
#include "games/lanedefence/app/AssetLoader.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;

// A missing value counts as 1, the default OnCreate passes, and PlayFirstLevel writes 0.
constexpr std::string_view kFirstPlayKey = "isFirstPlay";

}  // namespace

void AssetReference::Describe(engine::Type<AssetReference>& type) {
    type.Field("asset", &AssetReference::asset).Field("assetPath", &AssetReference::assetPath);
}

void AssetList::Describe(engine::Type<AssetList>& type) { type.Field("_assetList", &AssetList::_assetList); }

void AssetLoader::Describe(engine::Type<AssetLoader>& type) {
    type.Field("_assetBundle", &AssetLoader::_assetBundle)
        .Field("_assetListName", &AssetLoader::_assetListName)
        .Method("LoadAssetList", &AssetLoader::LoadAssetList);
}

void AssetLoader::LoadAssetList() {
    Debug::Log("Loading Asset List: " + engine::Strings::Excerpt(_assetListName));
    // This only hands over the request; `_loadedAssetList` keeps its earlier value until
    // LoadingCompleted runs, and LoadingError leaves it alone.
    AssetBundleManagement::LoadAsset<AssetList>(_assetBundle, _assetListName, {this, &AssetLoader::LoadingCompleted},
                                                {this, &AssetLoader::LoadingError});
}

void AssetLoader::LoadingCompleted(engine::Ref<AssetList> assetList) {
    Debug::Log("Successful load of AssetList bundle: " + engine::Strings::Excerpt(_assetBundle));
    // Stored before the null test, so an empty result also replaces an earlier list.
    _loadedAssetList = assetList;
    if (assetList) {
        std::vector<std::string> names;
        for (const AssetReference& entry : assetList->list())
            names.push_back(entry.asset ? entry.asset->name() : "Null");
        // A list may hold any number of assets: one line for each of the first few.
        if (!names.empty()) Debug::Log(engine::Strings::FirstFew(names, "\n"));
    }
    Debug::Log("Successful load of assets in AssetList: " + engine::Strings::Excerpt(_assetBundle));
}

void AssetLoader::LoadingError(const std::string& assetName, const std::string& error) {
    Debug::LogError("Unable to load AssetList: " + engine::Strings::Excerpt(assetName) + ", error: " + error);
}

void FirstLoader::Describe(engine::Type<FirstLoader>&) {}

void FirstLoader::OnStart() {
    if (const engine::Ref<GameController> controller = GetComponent<GameController>())
        controller->LoadScene(GameScene::SAGAMAP);
}

void FirstPlay::Describe(engine::Type<FirstPlay>& type) {
    type.Field("_firstLevelData", &FirstPlay::_firstLevelData)
        .Field("_isOnlyFirstPlay", &FirstPlay::_isOnlyFirstPlay)
        .Method("PlayFirstLevel", &FirstPlay::PlayFirstLevel);
}

void FirstPlay::OnCreate() {
    // Progress 1 keeps the offer and 2 removes it. In test mode the test value decides, since
    // progress() returns that. The early return keeps the object from being destroyed twice.
    if (const engine::Ref<GameData> data = engine::FindComponent<GameData>(); data && data->progress() > 1) {
        engine::Destroy(object());
        return;
    }
    // Without `_isOnlyFirstPlay` the stored flag is not consulted, and progress alone decides.
    if (_isOnlyFirstPlay && engine::StoredSettings::GetInt(StoredProgress::Key(kFirstPlayKey), 1) != 1)
        engine::Destroy(object());
}

void FirstPlay::PlayFirstLevel() {
    const engine::Ref<GameController> controller = engine::FindComponent<GameController>();
    // Checked before the flag is written, so a tap that cannot lead to a level does not use up the
    // offer.
    if (!controller) return;
    engine::StoredSettings::SetInt(StoredProgress::Key(kFirstPlayKey), 0);
    engine::StoredSettings::Flush();
    // The level has to be in the setup before the game scene is requested. If the setup or the
    // level is absent, the scene is still requested with whatever the setup already holds.
    if (const engine::Ref<GameSessionSetup> setup = controller->GetComponent<GameSessionSetup>();
        setup && _firstLevelData)
        setup->SetLevelData(*_firstLevelData);
    controller->LoadScene(GameScene::GAME);
}

void SplashScreen::Describe(engine::Type<SplashScreen>& type) {
    type.Method("GoToGameScene", &SplashScreen::GoToGameScene);
}

// Instance() returns a reference and makes a controller if need be; one made that way has an empty
// scene table, so the request then loads nothing.
void SplashScreen::GoToGameScene() { GameController::Instance().LoadScene(GameScene::GAME); }

}  // namespace Wobbletons
