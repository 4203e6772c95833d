/*
 * Builds complete config and endless trees in memory, so a test can load every table without
 * reading a data file. Small row builders feed the two tree builders at the end, with further rows
 * coming from the shared row helpers. Each call returns a fresh tree, so a test may set or replace
 * keys, as the story wave tests do with "waves1", without touching another test's data. Values and
 * row order matter: tests compare against them, so a change here can shift expected numbers
 * elsewhere.
 */
#pragma once

#include "games/towerdefence/tests/Rows.h"

/// Whole "config" and "endless" trees, small enough to read, for the tests that need every table.
namespace Kz9Tower::rows {

// The base, C1 and C2 variants of a field differ in value or list length (hp 10, 5, 1; towers
// three, one, none), so a mixed-up variant shows in a test.
inline Json Level(int id, Json protocols) {
    return Json{{"portal2Frame", 0},
                {"levelId", id},
                {"hp", 10},
                {"hpC1", 5},
                {"hpC2", 1},
                {"energy", 300},
                {"energyC1", 200},
                {"energyC2", 100},
                {"enemyEnergyC1", 0.5},
                {"enemyEnergyC2", 0.25},
                {"challengeType1", 2},
                {"challengeType2", 3},
                {"towersAvailable", Json::Array({0, 2, 4})},
                {"towersAvailableC1", Json::Array({0})},
                {"towersAvailableC2", Json::Array()},
                {"modsAvailable", Json::Array({1})},
                {"modsAvailableC1", Json::Array()},
                {"modsAvailableC2", Json::Array()},
                {"towerTutorials", Json::Array({0})},
                {"protocolsAvailable", std::move(protocols)},
                {"sheepFor3Stars", 8},
                {"sheepFor2Stars", 4}};
}

inline Json Camera(int level, int frame) {
    return Json{{"level", level}, {"frame", frame}, {"cameraX", 0}, {"cameraY", 1},
                {"cameraZ", -2},  {"yaw", 30},      {"pitch", 10}};
}

inline Json Fusion(Json required) {
    return Json{{"fusionId", 1},
                {"prefabName", ""},
                {"overrideBullet", -1},
                {"baseCritical", 0.1},
                {"critIncrement", 0.05},
                {"bulletCritRadius", 2},
                {"bulletCritDmgFactor", 0.5},
                {"reqMods", std::move(required)}};
}

// One wave of two items with the same enemy: the first leaves the wave open, the second closes it.
inline Json Wave(int enemyId) { return Json::Array({Item(enemyId, false), Item(enemyId, true)}); }

inline Json Game() {
    Json game = Json::Object();
    for (const char* key :
         {"cooldownScan", "cooldownBombard", "bombardDamage", "cooldownFirewall", "firewallDamage", "firewallDuration",
          "sleepModeRadius", "cooldownSleepMode", "cooldownAirToAir", "energyInHotspot", "towerDisableTime",
          "laserLoopSoundId", "warningTimePrize", "QMVWaitAfterEnemies", "QMVLvl11Hp", "QMVLvl12Hp"})
        game.Set(key, 1);
    // Unlike the ones above, this value feeds a worked result: a wave called with a quarter of its
    // countdown gone pays trunc(0.75 x 50) = 37.
    game.Set("waveSkipEnergyBonus", 50);
    return game;
}

inline Json Config() {
    Json physics = Json::Array();
    // Rows go by position: thirteen empty ones, 0 to 12, put the filled row at index 13.
    for (int layer = 0; layer < 13; ++layer) physics.Add(Json::Object());
    physics.Add(Json{{"9", 0}, {"10", 1}, {"11", -1}});
    Json bossWaves = Json::Array();
    // Every item closes its wave, so these are three waves of one item, for enemies 0, 1 and 2.
    for (int w = 0; w < 3; ++w) bossWaves.Add(Item(w, true));
    // Ids are neither sorted nor gapless: tower 2 stands before tower 0, bullet 2 is absent, and
    // level 1's camera rows lie either side of level 2's.
    return Json{{"game", Game()},
                {"physics", physics},
                {"bullets", Json::Array({Bullet(0), Bullet(1, Json()), Bullet(3, Json::Array({0, 5}))})},
                {"towers", Json::Array({Tower(2, 1), Tower(0, 3)})},
                {"mods", Json::Array({Mod("A", 1, 1, 2), Mod("B", 1, 1, 3), Mod("C", 1, 1, 2)})},
                {"modFusions", Json::Array({Fusion(Json::Array({2, 3})), Fusion(Json::Array())})},
                {"enemies", Json::Array({EnemyRow(0.25f, -1, 0)})},
                {"buffs", Json::Array({BuffRow(0, "buff_lava", 1), BuffRow(2, "buff_freeze", 3),
                                       BuffRow(4, "buff_sleep", 5), BuffRow(1, "buff_slow", 2)})},
                {"levels", Json::Array({Level(1, Json::Array({1, 0})), Level(13, Json::Array({1, 1, 1, 1}))})},
                {"camera", Json::Array({Camera(1, 0), Camera(2, 0), Camera(1, 40)})},
                {"towerInfo", Json::Array({Json{{"idDamage", 1}, {"idFrequency", 2}, {"idRange", 3}}})},
                {"enemyInfo", Json::Array()},
                {"waves5", Wave(1)},
                {"wavesQMV11", bossWaves}};
}

// Enemy ids are a hundred times the tier number, so a spawned id tells which tier it came from.
// The keys skip from 2 to 10, and one is capitalised.
inline Json Endless() {
    return Json{{"tier1", Wave(100)},
                {"tier2", Wave(200)},
                {"tier10", Wave(1000)},
                {"Tier3", Wave(300)},
                {"endlessWaves", Json::Array({Row(4), Row(6)})}};
}

}  // namespace Kz9Tower::rows
