/*
 * Builds complete JSON rows by value, so that a test can change its own copy without touching
 * another's. Arguments cover the fields that tests vary most simply, and the rest are fixed values
 * that the tests' expected numbers are worked out from. Changing a fixed value here therefore
 * changes results in the tests that build records from the row.
 */
#pragma once

#include <string>

#include "platform/core/Json.h"

/// Table rows of the game's formats, each with every required key, for the tests to vary.
namespace Kz9Tower::rows {

using engine::Json;

// The default parameters suit type 2, which reads them as inner radius, outer radius, splash
// factor and effect name. Other types that read parameters need a list of their own.
inline Json Bullet(int type, Json params = Json::Array({1.5f, 2.5f, 0.5f, "aniFxBoom"})) {
    return Json{{"name", "b"},         {"prefab", "Bullet"}, {"fxPrefab", "aniFxHit"},     {"soundId", "SND_SHOT"},
                {"sfxHit", "SND_HIT"}, {"type", type},       {"params", std::move(params)}};
}

// The fractions show the two ways of rounding apart: 120.9 is read as 120, and 2.6 in the array as
// 3. The bulletType must be an id in the bullet list handed to DataTower, or the tower gets no
// bullet.
inline Json Tower(int dmgType, int bulletType = 0) {
    return Json{{"name", "laser"},      {"prefab", "TowerLaser1"},
                {"targetType", 1},      {"type", 1},
                {"dmgType", dmgType},   {"energyCost", 120.9},
                {"fireRate", 2},        {"range", 8},
                {"damage", 10},         {"activeTime", 2},
                {"cooldownTime", 1},    {"bulletType", bulletType},
                {"idInfo", 3},          {"nextUpgrades", Json::Array({2.6, 3})},
                {"mods", Json::Array()}};
}

// The range and damage factors stay at 1, so only the frequency changes how a tower fires. An
// empty prefab makes an add-on without a model.
inline Json Mod(std::string prefab, int priority, float frequency, int modId = 1) {
    return Json{{"modId", modId},       {"name", "m"},      {"prefabName", std::move(prefab)},
                {"priority", priority}, {"energyCost", 40}, {"frequencyMult", frequency},
                {"rangeMult", 1},       {"damageMult", 1},  {"overrideBullet", -1},
                {"idInfo", 0},          {"idBuff", ""},     {"numBounces", 0},
                {"lavaDuration", 0},    {"lavaDps", 0},     {"slowPerc", 0},
                {"droneCharges", 0},    {"droneDmg", 0},    {"droneRange", 0},
                {"droneSpeed", 0},      {"droneWait", 0}};
}

inline Json EnemyRow(float laserArmor, int childrenId, int lane) {
    Json row = Json::Object();
    for (const char* key :
         {"maxHp", "energyDrop", "moveSpeed", "leftRightPath", "kineticArmor", "bombArmor", "boomerRadius",
          "boomerChance", "shieldPercent", "shieldRadius", "berzerkerHpThreshold", "defilerWait", "buffId", "buffTimer",
          "camoHpThreshold", "maxCamoTimer", "fxScale", "appearTime", "disappearTime"})
        row.Set(key, 0);
    for (const char* key : {"name", "prefab", "cutscenePrefab", "animTeleport", "fxDefeat", "sfxAppear", "sfxDefeat"})
        row.Set(key, "x");
    row.Set("path", 0);
    row.Set("lane", lane);
    row.Set("laserArmor", laserArmor);
    row.Set("childrenId", childrenId);
    row.Set("childrenCount", 2);
    return row;
}

// Times are in milliseconds and become 3 s and 0.5 s in the record.
inline Json BuffRow(int type, std::string id = "buff_lava", int group = 4) {
    return Json{{"buffId", std::move(id)},   {"rootBuffId", group}, {"type", type},
                {"modifierId", "mod_speed"}, {"modifierValue", 60}, {"duration", 3000},
                {"interval", 500},           {"fxName", ""},        {"fxScaling", 1}};
}

inline Json Item(int enemyId, bool closes, int amount = 1) {
    return Json{{"name", "item"},
                {"enemyId", enemyId},
                {"amount", amount},
                {"delay", 100},
                {"waveSeparator", closes ? 1 : 0},
                {"sheep", 0},
                {"energy", 0},
                {"minSpawnDelay", 50},
                {"maxSpawnDelay", 80}};
}

// The boss's health follows its type: Row(5) has -1 for both, while Row(5, 2) has type 2 and 900
// health.
inline Json Row(int weight, int bossType = -1, bool both = false) {
    return Json{{"tierWeight", weight},
                {"delay", 3000},
                {"bothSpawnPoints", both},
                {"bossType", bossType},
                {"bossHp", bossType < 0 ? -1 : 900},
                {"targets", 2}};
}

}  // namespace Kz9Tower::rows
