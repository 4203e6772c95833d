/*
 * Keeps the list of levels and the current index, and turns requests for the menu or a level into
 * a bundle name and a scene name for the loader beside it. On start the stored index is checked
 * against the levels. Then a game that does not wait for its URL loads its start scene at once,
 * while one that waits only reads the index back and leaves loading to later calls. A level's
 * index is stored before its scene is requested, so the setting names the level last asked for,
 * even if its download then fails.
 */
#include "frameworks/stagekit/glue/GameManager.h"

#include <algorithm>

#include "container/Debug.h"
#include "frameworks/qzv/Cloud.h"
#include "frameworks/stagekit/Hub.h"
#include "frameworks/stagekit/Profile.h"
#include "platform/core/Strings.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"

namespace StageKit {
namespace {

constexpr std::string_view kCurrentLevelKey = "currentLevel";

// Negative levels become 0: StoreLevel(-3) writes 0. There is no upper bound here, which lets the
// oversized sample through unchanged.
void StoreLevel(int level) { engine::StoredSettings::SetInt(kCurrentLevelKey, std::max(level, 0)); }

/// Far beyond the levels of any game, for the checks over every sample.
constexpr int kOversizedLevel = 1'000'000;

}  // namespace

void GameManager::DeclareStoredRecords() {
    engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Number,
                                    .name = std::string(kCurrentLevelKey),
                                    .writeOversized = [] { StoreLevel(kOversizedLevel); }});
}

void GameManager::Level::Describe(engine::Type<Level>& type) {
    type.Field("sceneName", &Level::sceneName).Field("bundleName", &Level::bundleName);
}

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.Field("levels", &GameManager::levels)
        .Field("startSceneName", &GameManager::startSceneName)
        .Field("startBundleName", &GameManager::startBundleName)
        .Field("SceneNameList", &GameManager::SceneNameList)
        .Field("BundleNameList", &GameManager::BundleNameList)
        .Method("SetGameURL", &GameManager::SetGameURL)
        .Method("LoadMainScene", &GameManager::LoadMainScene)
        .Method("LoadLevel", &GameManager::LoadLevel)
        .Method("LoadNextLevel", &GameManager::LoadNextLevel)
        .Method("LoadLastSavedLevel", &GameManager::LoadLastSavedLevel);
}

GameManager& GameManager::Instance() {
    // A manager that already stands in the scenes is registered rather than doubled; a new object
    // is made only when the search finds none. The return dereferences the instance, so one of
    // these steps must have registered it.
    if (const auto found = instance() ? nullptr : engine::FindComponent<GameManager>()) found->BecomeInstance();
    if (!instance()) engine::SceneObject::Create("GameManager").AddComponent<GameManager>();
    return *instance();
}

void GameManager::OnCreate() { KeepIfFirst(); }

void GameManager::OnStart() {
    // This has to come before the index is read below, or play could resume at a level that is not
    // in the list.
    KeepAsideALevelThatTheGameLacks();
    if (!CurrentProfile().waitsForGameUrl) return LoadScene(StartBundle(), startSceneName);

    totalLevels = static_cast<int>(SceneNameList.size());
    currentLevel = engine::StoredSettings::GetInt(kCurrentLevelKey);
    Debug::Log(fmt::format("saved lvl = {}", currentLevel));
    // Writing the value back means that the key exists from the first start on, even if no level
    // is ever loaded.
    StoreLevel(currentLevel);
}

void GameManager::KeepAsideALevelThatTheGameLacks() {
    // Such a level is no record that the game wrote, and the next level loaded would write over it. A game without
    // levels stores the first, 0, as it starts, and no other.
    const int stored = engine::StoredSettings::GetInt(kCurrentLevelKey);
    // Levels() fills the list first if need be, so the count is right before any level was loaded.
    // With 5 levels, 0 to 4 are kept and 5 is set aside; with none, the count is 1 and only 0 is
    // kept.
    const int count = std::max(static_cast<int>(Levels().size()), 1);
    if (stored >= 0 && stored < count) return;
    engine::StoredSettings::SetAside(kCurrentLevelKey, fmt::format("the game has no level {}", stored));
}

void GameManager::SetGameURL(const std::string& url) {
    // The URL goes no further than this log line, and only as an excerpt; the loader is
    // initialised without it.
    Debug::Log("SetGameURL:" + engine::Strings::Excerpt(url));
    ABLoader().Initialize();
}

void GameManager::LoadMainScene() {
    if (QZV::Cloud::GetBool("bool_is_debug")) {
        // This goes straight to the engine and adds the scene, so scenes already loaded stay,
        // unlike with the loader.
        engine::Scenes::Load(startSceneName, engine::LoadMode::Additive);
    } else {
        LoadScene(StartBundle(), startSceneName);
    }
}

void GameManager::LoadScene(const std::string& levelBundleName, const std::string& levelName) {
    ABLoader().LoadScene(levelBundleName, levelName);
}

void GameManager::LoadLevel(int levelNum) {
    Debug::Log(fmt::format("Load level {}", levelNum));
    // The call to Levels() also fills the list that is indexed directly below, so it must stay
    // ahead of that access.
    if (levelNum < 0 || levelNum >= std::ssize(Levels())) {
        // The callback takes the place of the break into the debugger. Returning here leaves the
        // stored index as it was.
        return ABLoader().LevelLoadingError(fmt::format("There is no level {}", levelNum),
                                            [] { Hub().eventSceneLoadFailed.Raise(""); });
    }
    previousLevel = std::exchange(currentLevel, levelNum);
    StoreLevel(levelNum);

    const Level& level = levels[levelNum];
    Debug::Log("Loading bundle: " + engine::Strings::Excerpt(level.bundleName) +
               " | scene: " + engine::Strings::Excerpt(level.sceneName));
    LoadScene(level.bundleName, level.sceneName);
}

void GameManager::LoadNextLevel() {
    Debug::Log(fmt::format("saved lvl = {}", currentLevel));
    // With a totalLevels of 3, levels 0 and 1 lead on to 1 and 2, and level 2 leads to the menu.
    if (currentLevel < totalLevels - 1) return LoadLevel(++currentLevel);
    Debug::Log("load main");
    LoadScene(StartBundle(), startSceneName);
}

void GameManager::SaveProgress(int level) { StoreLevel(level < 1 ? 0 : currentLevel); }

const std::vector<GameManager::Level>& GameManager::Levels() {
    if (levels.empty()) {
        // The shorter list decides: 5 scene names and 4 bundle names give 4 levels. Once filled,
        // the list no longer follows changes to the names.
        const std::size_t count = std::min(SceneNameList.size(), BundleNameList.size());
        for (std::size_t i = 0; i < count; ++i) levels.push_back({SceneNameList[i], BundleNameList[i]});
    }
    return levels;
}

const std::string& GameManager::StartBundle() const {
    return startBundleName.empty() ? CurrentProfile().startBundleName : startBundleName;
}

}  // namespace StageKit
