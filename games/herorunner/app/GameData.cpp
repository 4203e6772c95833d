#include "games/herorunner/app/GameData.h"

#include "frameworks/vyk/audio/AudioValue.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Scenes.h"

namespace Kestro {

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
        .Field("musicBgm", &LevelData::musicBgm);
}

const VYK::AudioValue* LevelData::MusicBgm() const { return VYK::AudioEnumTemplate::GetValue(musicBgm); }

void GameData::Level::Describe(engine::Type<Level>& type) {
    type.Field("id", &Level::id)
        .Field("levelOrderIndex", &Level::levelOrderIndex)
        .Field("data", &Level::data)
        .Field("mainScene", &Level::mainScene);
}

void GameData::Describe(engine::Type<GameData>& type) {
    type.Field("intro", &GameData::intro).Field("levels", &GameData::levels);
}

const GameData::Level* GameData::GetLevel(std::string_view id) const {
    if (id == intro.id) return &intro;
    const auto found = std::ranges::find(levels, id, &Level::id);
    return found == levels.end() ? nullptr : &*found;
}

const GameData::Level* GameData::GetLevelByLevelOrderId(int orderId) const {
    const auto found = std::ranges::find(levels, orderId, &Level::levelOrderIndex);
    return found == levels.end() ? nullptr : &*found;
}

bool GameData::IsLastLevel(const Level& level) const {
    return !levels.empty() && level.levelOrderIndex == levels.back().levelOrderIndex;
}

std::string GameData::BundleOf(std::string_view id) { return "kestros2_" + engine::Strings::Lower(id); }

bool Utility::IsSceneLoaded(std::string_view sceneName) {
    const engine::Ref<engine::Scene> scene = engine::Scenes::Find(sceneName);
    return scene && scene->IsLoaded();
}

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
