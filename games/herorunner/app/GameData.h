#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "games/herorunner/gameplay/Ranges.h"
#include "platform/core/Event.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace VYK {
class AudioValue;
}

namespace Kestro {

class ObjectiveData;

/// A level's tuning.
class LevelData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelData>& type);

    /// The level's music, or absent for a name that the audio table lacks.
    const VYK::AudioValue* MusicBgm() const;
    bool HasSpacers() const { return !spacers.empty(); }
    bool HasWebSwingRooms() const { return !webSwingRooms.empty(); }

    int levelRoomAmount = -1;  ///< Rooms after the start room; the end room follows them.
    float levelDuration = -1;  ///< Seconds; above 0 the level ends after it.
    engine::Ref<engine::SceneObject> startingRoom, endingRoom;
    MinMax range{-20, 150};  ///< World z around the camera in which rooms exist.
    bool isTutorialLevel = false;
    bool isBossLevel = false;
    engine::Vec2 bending;
    std::vector<engine::Ref<engine::SceneObject>> rooms;
    std::vector<ForcedRoom> normalRoomSpawnAt;
    std::vector<engine::Ref<engine::SceneObject>> spacers;
    std::vector<engine::Ref<engine::SceneObject>> webSwingRooms;
    std::vector<MinMax> webSwingSpawnAt;
    std::vector<engine::Ref<engine::SceneObject>> terrainsPrefab;
    int coinsPerCrate = 5;
    int coinsPerBarrel = 10;
    int coinsPerEnemieOrb = 5;
    engine::Ref<engine::SceneObject> coinPrefab;
    engine::Curve coinsCurve = engine::Curve::Linear(0, 1, 1, 1);
    int boltsLostPerObstacle = 10;
    int boltsLostPerEnemy = 10;
    int webCanistersMeterMax = 5;
    int zaptorSorberMeterMax = 5;
    int boltMeterMax = 100;
    float MainLightIntensity = 1;
    bool ShowSceneGlow = true;
    engine::Color BuildingWindowGlowColor{255, 80, 0, 255};  ///< On a 0-255 scale.
    engine::Color StreetGlowColor{255, 141, 8, 87};
    engine::Color HorizonGlowColor{0, 124, 255, 85};
    std::string musicBgm;
    std::vector<engine::Ref<ObjectiveData>> objectives;  ///< In the order they are made in play.
};

/// The intro and the levels in play order.
class GameData final : public engine::DataAsset {
public:
    struct Level {
        static void Describe(engine::Type<Level>& type);

        std::string id;           ///< Also the bundle: "kestros2_" and the id in lower case.
        int levelOrderIndex = 0;  ///< Negative for the intro.
        engine::Ref<LevelData> data;
        std::string mainScene;
    };

    static constexpr std::string_view kTutorialId = "Tutorial";

    static void Describe(engine::Type<GameData>& type);

    const std::vector<Level>& Levels() const { return levels; }
    /// The intro for its id, else the first level of that id; absent when none.
    const Level* GetLevel(std::string_view id) const;
    /// The intro is not searched.
    const Level* GetLevelByLevelOrderId(int orderId) const;
    bool IsLastLevel(const Level& level) const;
    /// "kestros2_" and the id in lower case.
    static std::string BundleOf(std::string_view id);

    /// The intro level the first time, and the level map afterwards.
    void LoadIntro();
    /// The level's bundle, then its scene behind the loading window.
    void LoadLevel(const std::string& id, bool silent = false);
    /// The current level again; only inside a level.
    void RestartLevel();
    /// The level map.
    void LoadSelector();
    /// Told once a level's scene has loaded and its loading window is closing.
    void RegisterMapLoadedCallback(engine::Callback<const Level&> callback) { onMapLoaded.Add(std::move(callback)); }
    void UnregisterMapLoadedCallback(const engine::Callback<const Level&>& callback) { onMapLoaded.Remove(callback); }

    Level intro;
    std::vector<Level> levels;
    engine::Ref<engine::SceneObject> tutorialPopup;  ///< The tutorial's opening popup template; content only.
    engine::Event<const Level&> onMapLoaded;
    std::string idToLoad;

private:
    void RequestLevelBundle();
    void OnlevelBundleLoaded();
    void LevelGeneralError(const std::string& bundleName, const std::string& error);
};

/// Small operations on lists, scenes and points.
namespace Utility {
bool IsSceneLoaded(std::string_view sceneName);
/// The same items as often, in any order.
template <class T>
bool CompareLists(const std::vector<T>* a, const std::vector<T>* b);
engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 angles);
/// The point of line 1 closest to line 2; not finite for parallel lines.
engine::Vec3 ClosestPointFromTwoLines(engine::Vec3 point1, engine::Vec3 direction1, engine::Vec3 point2,
                                      engine::Vec3 direction2);
}  // namespace Utility

template <class T>
bool Utility::CompareLists(const std::vector<T>* a, const std::vector<T>* b) {
    if (!a || !b || a->size() != b->size()) return false;
    std::vector<std::pair<T, int>> counts;
    for (const T& item : *a) {
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == item; });
        if (found == counts.end()) {
            counts.emplace_back(item, 1);
        } else {
            ++found->second;
        }
    }
    for (const T& item : *b) {
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == item; });
        if (found == counts.end()) return false;
        if (--found->second == 0) counts.erase(found);
    }
    return counts.empty();
}

}  // namespace Kestro
