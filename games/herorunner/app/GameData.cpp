/*
 * Describes the level data to the engine, looks levels up, and carries the player between intro,
 * levels and map. A level load runs in stages: idToLoad is set, the level's asset bundle is
 * requested, and on completion LoadLevelAsync loads the scene behind the loading window and raises
 * onMapLoaded. The routines run on ApplicationManager, which outlives scene changes, and a failed
 * bundle ends in LevelGeneralError. The Utility functions at the end stand apart, except
 * IsSceneLoaded, which the level load uses.
 */
#include "games/herorunner/app/GameData.h"

#include "games/herorunner/app/ObjectiveData.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "frameworks/vyk/audio/AudioValue.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/ui/LoadingWindow.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Scenes.h"

namespace Kestro {

// Ties each tuning member to a string name. The string is independent of the C++ identifier, so
// renaming a member does not rename the field, and a new member stays unknown to the engine until
// it is added here.
void LevelData::Describe(engine::Type<LevelData>& type) {
    type.Field("levelRoomAmount", &LevelData::levelRoomAmount)
        .Field("levelDuration", &LevelData::levelDuration)
        .Field("startingRoom", &LevelData::startingRoom)
        .Field("endingRoom", &LevelData::endingRoom)
        .Field("range", &LevelData::range)
        .Field("isTutorialLevel", &LevelData::isTutorialLevel)
        .Field("isBossLevel", &LevelData::isBossLevel)
        .Field("bending", &LevelData::bending)
        .Field("rooms", &LevelData::rooms)
        .Field("normalRoomSpawnAt", &LevelData::normalRoomSpawnAt)
        .Field("spacers", &LevelData::spacers)
        .Field("webSwingRooms", &LevelData::webSwingRooms)
        .Field("webSwingSpawnAt", &LevelData::webSwingSpawnAt)
        .Field("terrainsPrefab", &LevelData::terrainsPrefab)
        .Field("coinsPerCrate", &LevelData::coinsPerCrate)
        .Field("coinsPerBarrel", &LevelData::coinsPerBarrel)
        .Field("coinsPerEnemieOrb", &LevelData::coinsPerEnemieOrb)
        .Field("coinPrefab", &LevelData::coinPrefab)
        .Field("coinsCurve", &LevelData::coinsCurve)
        .Field("boltsLostPerObstacle", &LevelData::boltsLostPerObstacle)
        .Field("boltsLostPerEnemy", &LevelData::boltsLostPerEnemy)
        .Field("webCanistersMeterMax", &LevelData::webCanistersMeterMax)
        .Field("zaptorSorberMeterMax", &LevelData::zaptorSorberMeterMax)
        .Field("boltMeterMax", &LevelData::boltMeterMax)
        .Field("MainLightIntensity", &LevelData::MainLightIntensity)
        .Field("ShowSceneGlow", &LevelData::ShowSceneGlow)
        .Field("BuildingWindowGlowColor", &LevelData::BuildingWindowGlowColor)
        .Field("StreetGlowColor", &LevelData::StreetGlowColor)
        .Field("HorizonGlowColor", &LevelData::HorizonGlowColor)
        .Field("musicBgm", &LevelData::musicBgm)
        .Field("objectives", &LevelData::objectives);
}

// The level stores the music by name and looks it up on each call, so no pointer into the audio
// table is kept.
const VYK::AudioValue* LevelData::MusicBgm() const { return VYK::AudioEnumTemplate::GetValue(musicBgm); }

void GameData::Level::Describe(engine::Type<Level>& type) {
    type.Field("id", &Level::id)
        .Field("levelOrderIndex", &Level::levelOrderIndex)
        .Field("data", &Level::data)
        .Field("mainScene", &Level::mainScene);
}

// onMapLoaded and idToLoad are left out: they are state of the running game, not content.
void GameData::Describe(engine::Type<GameData>& type) {
    type.Field("intro", &GameData::intro)
        .Field("levels", &GameData::levels)
        .Field("tutorialPopup", &GameData::tutorialPopup);
}

// The intro is compared first, so it hides a level in the list with the same id. The result points
// into this object and stays valid only while the list is not resized or reordered.
const GameData::Level* GameData::GetLevel(std::string_view id) const {
    if (id == intro.id) return &intro;
    const auto found = std::ranges::find(levels, id, &Level::id);
    return found == levels.end() ? nullptr : &*found;
}

const GameData::Level* GameData::GetLevelByLevelOrderId(int orderId) const {
    const auto found = std::ranges::find(levels, orderId, &Level::levelOrderIndex);
    return found == levels.end() ? nullptr : &*found;
}

// Compares order indices, not addresses, so a copy of the last level counts too. It relies on the
// list being in play order; with an empty list no level is the last.
bool GameData::IsLastLevel(const Level& level) const {
    return !levels.empty() && level.levelOrderIndex == levels.back().levelOrderIndex;
}

// "Tutorial", for example, gives "kestros2_tutorial".
std::string GameData::BundleOf(std::string_view id) { return "kestros2_" + engine::Strings::Lower(id); }

namespace {

using OrvantContainer::AssetBundles::AssetBundleManagement;

constexpr const char* kNavigationBundle = "kestros2_navigation";
constexpr float kLevelLoadSeconds = 2, kMapLoadSeconds = 1;

// Gives null when there is no window manager, so callers check the result and can load without a
// window. With reuse, a window that is already there comes back with its progress untouched; a
// newly opened one starts at 0.
engine::Ref<LoadingWindow> OpenLoading(bool reuse) {
    if (!VYK::WindowManager::Exists()) return nullptr;
    if (reuse) {
        if (const engine::Ref<LoadingWindow> open = WindowEnum::LoadingWindow.Get<LoadingWindow>()) return open;
    }
    const engine::Ref<LoadingWindow> window = WindowEnum::LoadingWindow.Open<LoadingWindow>();
    if (window) window->SetProgress(0);
    return window;
}

/// The bar fills over that many seconds of frames, whatever the loading really takes.
engine::Routine FillBar(engine::Ref<LoadingWindow> window, float seconds) {
    // The test comes before the step, so the last value passed lies above 1. With 2 seconds and
    // frames of 0.5, the bar gets 0.25, 0.5, 0.75, 1 and then 1.25.
    for (float timer = 0; timer <= seconds;) {
        timer += engine::Time::Delta();
        if (window) window->SetProgress(timer / seconds);
        co_await engine::EndOfFrame();
    }
}

// Takes its arguments by value because a coroutine outlives the call that starts it; a reference
// to idToLoad could change or dangle between frames. An unknown id ends the routine before
// anything is changed.
engine::Routine LoadLevelAsync(engine::Ref<GameData> data, std::string id, bool silent) {
    const GameData::Level* level = data ? data->GetLevel(id) : nullptr;
    if (!level) co_return;
    ApplicationManager::Instance()->SetLevelLoaded(level);
    co_await engine::EndOfFrame();
    engine::Ref<LoadingWindow> window;
    if (!silent) {
        window = OpenLoading(true);
        // Also ends when the window has gone, or the routine would wait for it forever.
        if (window) co_await engine::Until([window] { return !window || WindowEnum::LoadingWindow.IsOpen(); });
    }
    std::shared_ptr<engine::SceneLoad> load;
    // The load starts before the bar fills, so both run side by side. A scene that is already
    // there leaves load null, and only the bar's time passes.
    if (!Utility::IsSceneLoaded(level->mainScene)) load = engine::Scenes::LoadAsync(level->mainScene);
    co_await FillBar(window, kLevelLoadSeconds);
    // The bar sets a minimum of 2 seconds; a slower load holds the routine here with the window
    // still up.
    if (load) co_await engine::Until([load] { return load->IsDone(); });
    if (window) window->Close(false);
    // The data reference is tested again because frames have passed since the start.
    if (data) data->onMapLoaded.Raise(*level);
    // The map's bundle goes once a level is in place, which is why LoadSelector and RestartLevel
    // request it anew.
    AssetBundleManagement::UnloadAssetBundle(kNavigationBundle, true);
}

}  // namespace

// Reads idToLoad for the bundle's name, and OnlevelBundleLoaded reads it again for the level, so
// it must be set before this call and hold until the bundle arrives.
void GameData::RequestLevelBundle() {
    AssetBundleManagement::LoadAssetBundle(
        BundleOf(idToLoad), AssetBundleManagement::CompleteCallback(*this, &GameData::OnlevelBundleLoaded),
        AssetBundleManagement::ErrorCallback(*this, &GameData::LevelGeneralError));
}

void GameData::OnlevelBundleLoaded() {
    if (!ApplicationManager::Exists()) return;
    ApplicationManager::Instance()->StartRoutine(LoadLevelAsync(*this, idToLoad, false));
}

void GameData::LevelGeneralError(const std::string& bundleName, const std::string& error) {
    Debug::Log("General Error: " + engine::Strings::Excerpt(bundleName) + " " + error);
    // The child is not left before a covered screen: the loading goes, and the title comes back to try again.
    if (!VYK::WindowManager::Exists()) return;
    WindowEnum::LoadingWindow.Close();
    // LoadIntro sets this flag before its bundle has arrived. Clearing it makes the next LoadIntro
    // request the intro again instead of going to the level map.
    if (ApplicationManager::Exists()) ApplicationManager::Instance()->IntroCutscenePlayed = false;
    if (!WindowEnum::TitleWindow.IsOpen()) WindowEnum::TitleWindow.Open();
}

void GameData::LoadLevel(const std::string& id, bool) {
    AudioUtils::StopAllVO();
    idToLoad = id;
    RequestLevelBundle();
}

void GameData::LoadIntro() {
    if (!ApplicationManager::Exists()) return;
    ApplicationManager& application = *ApplicationManager::Instance();
    AudioUtils::StopAllVO();
    // The flag lives on the application object and not in a save, so it covers the current run
    // only. Once it is set, the map window opens directly, with no bundle or scene load.
    if (application.IntroCutscenePlayed) {
        if (VYK::WindowManager::Exists()) VYK::WindowManager::Instance()->CloseAllWindowsExcept();
        WindowEnum::LevelSelector.Open();
        return;
    }
    idToLoad = intro.id;
    application.IntroCutscenePlayed = true;
    RequestLevelBundle();
}

void GameData::LoadSelector() {
    if (!ApplicationManager::Exists()) return;
    // The lambda takes the data as a parameter, not as a capture: parameters are copied into the
    // coroutine, while captures would die with the lambda object at the end of this statement.
    ApplicationManager::Instance()->StartRoutine([](engine::Ref<GameData> data) -> engine::Routine {
        engine::Ref<LoadingWindow> window = OpenLoading(false);
        if (window) co_await engine::Until([window] { return !window || WindowEnum::LoadingWindow.IsOpen(); });
        AssetBundleManagement::LoadAssetBundle(
            kNavigationBundle, AssetBundleManagement::CompleteCallback::Unowned([] {
                SceneEnum::Navigation.LoadAsync(engine::LoadMode::Single);
            }),
            AssetBundleManagement::ErrorCallback::Unowned([data](const std::string& name, const std::string& error) {
                if (data) data->LevelGeneralError(name, error);
            }));
        co_await FillBar(window, kMapLoadSeconds);
        co_await engine::Until([] { return SceneEnum::Navigation.IsLoaded(); });
        // The map opens before the loading window closes, so the screen stays covered in between.
        WindowEnum::LevelSelector.Open();
        WindowEnum::LoadingWindow.Close();
    }(*this));
}

void GameData::RestartLevel() {
    // Only inside a level: the map keeps the last level's record, but has nothing to restart.
    if (!LevelManager::Exists() || !ApplicationManager::Exists() || !ApplicationManager::Instance()->LevelLoaded()) {
        return;
    }
    // As in LoadSelector, the data is passed as a parameter so that it lives as long as the
    // coroutine.
    ApplicationManager::Instance()->StartRoutine([](engine::Ref<GameData> data) -> engine::Routine {
        engine::Ref<LoadingWindow> window = OpenLoading(false);
        if (window) co_await engine::Until([window] { return !window || WindowEnum::LoadingWindow.IsOpen(); });
        AssetBundleManagement::LoadAssetBundle(
            kNavigationBundle, AssetBundleManagement::CompleteCallback::Unowned([data] {
                if (!data || !ApplicationManager::Exists()) return;
                SceneEnum::Navigation.LoadAsync(engine::LoadMode::Single);
                // The id comes from the level on record, since idToLoad may name a later request.
                data->idToLoad = ApplicationManager::Instance()->LevelLoaded()->id;
                AudioUtils::StopAllVO();
                // From here the restart is an ordinary level load: LoadLevelAsync asks for the
                // loading window with reuse, so it can go on with the one opened above.
                data->RequestLevelBundle();
            }),
            AssetBundleManagement::ErrorCallback::Unowned([data](const std::string& name, const std::string& error) {
                if (data) data->LevelGeneralError(name, error);
            }));
    }(*this));
}

// A scene that is known but still loading counts as not loaded.
bool Utility::IsSceneLoaded(std::string_view sceneName) {
    const engine::Ref<engine::Scene> scene = engine::Scenes::Find(sceneName);
    return scene && scene->IsLoaded();
}

// Shifts the pivot to the origin, rotates, and shifts back. A half turn about y takes (3, 0, 0)
// around the pivot (1, 0, 0) to (-1, 0, 0).
engine::Vec3 Utility::RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 angles) {
    return engine::Quat::Euler(angles) * (point - pivot) + pivot;
}

engine::Vec3 Utility::ClosestPointFromTwoLines(engine::Vec3 point1, engine::Vec3 direction1, engine::Vec3 point2,
                                               engine::Vec3 direction2) {
    const float a = engine::Dot(direction1, direction2);
    const float b = engine::Dot(direction2, direction2);
    const float e = engine::Dot(direction1, direction1);
    const engine::Vec3 r = point1 - point2;
    const float t = (a * engine::Dot(r, direction2) - engine::Dot(r, direction1) * b) / (e * b - a * a);
    return point1 + direction1 * t;
}

}  // namespace Kestro
