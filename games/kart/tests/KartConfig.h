/*
 * Holds the two JSON documents a race is configured from and turns them into a ConfigZazuvIvadad.
 * A test takes a KartConfig, replaces whole top-level entries with Set where it needs other
 * values, and then calls Build, which reads both documents as they stand at that moment. The
 * defaults are parsed anew for each KartConfig constructed, so an edit in one test does not reach
 * another. Several tests expect exact values from here, so a changed default can fail tests that
 * never mention it.
 */
#pragma once

#include <string>

#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "platform/core/Json.h"

namespace Zipwick::testing {

/// A small racing configuration: three racers, three tracks and one cup, each part replaceable.
struct KartConfig {
    // Entries refer to each other by id, so renames must be made everywhere: an upgrades entry
    // belongs to the vehicle with the same vehicleId, and the cup lists trackId values. The cup
    // runs oval, hill and oval again, three races on two tracks, and leaves out "later". Upgrade
    // values are strings in lists of three, and the powerup weights mix numbers with the string
    // "0.5", so whatever reads them has to take both forms. The text is a raw string that ends at
    // the first closing bracket followed by a quote, and JSON has no comments, so notes belong
    // above it.
    engine::Json config = engine::Json::Parse(R"({
        "settings": {"APP_VERSION": 7, "ZUVI_ID": "ZPW"},
        "vehicleCommon": {"numberOfOpponents": 5, "gemsToUnlock": 150, "startingSpeed": 3, "gravity": 20,
            "maxTimeBeforeJump ": 0.4, "curveCounterHandlingEasy": 1, "curveCounterHandlingMedium": 2,
            "curveCounterHandlingHard": 3, "crashInvincibilityPerCar": true, "aiUpgradeFactor": 0.5,
            "maxWeight": 200, "minWeight": 100, "crashMinSpeed": 10, "crashMaxSpeed": 30,
            "crashMinDistance": 4, "crashMaxDistance": 8},
        "spatialSound": {"minDistance": 1, "minDistanceVol": 1, "midDistance": 10, "midDistanceVol": 0.5,
            "maxDistance": 30, "maxDistanceVol": 0, "doppler": 0},
        "achievements": {"wickedlyFastTracks": 3, "vehiclesToHit": 50, "turboAmount": 20},
        "tracks": [
            {"id": 11, "guid": 1, "state": 0, "gems": 12, "defaultLapTime": 31.5, "trackId": "oval",
             "strNameId": "STR_OVAL", "analyticsId": "Oval", "version": "", "newDate": "01/01/2020"},
            {"id": 12, "guid": 2, "state": 1, "gems": 9, "defaultLapTime": 40, "trackId": "later",
             "strNameId": "STR_LATER", "analyticsId": "Later", "version": "SECOND", "newDate": "01/06/2020"},
            {"id": 13, "guid": 3, "state": 0, "gems": 10, "defaultLapTime": 35, "trackId": "hill",
             "strNameId": "STR_HILL", "analyticsId": "Hill", "version": "FIRST", "newDate": "15/03/2020"}],
        "cups": [{"id": 0, "name": "Acorn", "tracks": ["oval", "hill", "oval"], "cupPrefab": "PodiumAcorn",
                  "state": 0, "analyticsId": "Acorn", "version": ""}],
        "upgrades": [
            {"vehicleId": "Bofflin", "minAccel": ["10", "11", "12"], "maxAccel": ["20", "21", "22"],
             "minMaxSpeed": ["5", "6", "7"], "maxMaxSpeed": ["9", "10", "11"], "minHandling": ["1", "1", "1"],
             "maxHandling": ["2", "2", "2"], "minDurability": ["3", "3", "3"], "maxDurability": ["4", "4", "4"],
             "accelCost": ["10", "20", "30"], "speedCost": ["15", "25", "35"], "handlingCost": ["5", "6", "7"],
             "durabilityCost": ["1", "2", "3"]},
            {"vehicleId": "Pip", "minAccel": ["8", "8", "8"], "maxAccel": ["25", "25", "25"],
             "minMaxSpeed": ["4", "4", "4"], "maxMaxSpeed": ["12", "12", "12"], "minHandling": ["0.5", "0.5", "0.5"],
             "maxHandling": ["3", "3", "3"], "minDurability": ["2", "2", "2"], "maxDurability": ["6", "6", "6"],
             "accelCost": ["1", "1", "1"], "speedCost": ["1", "1", "1"], "handlingCost": ["1", "1", "1"],
             "durabilityCost": ["1", "1", "1"]},
            {"vehicleId": "Zed", "minAccel": ["9", "9", "9"], "maxAccel": ["19", "19", "19"],
             "minMaxSpeed": ["6", "6", "6"], "maxMaxSpeed": ["8", "8", "8"], "minHandling": ["1", "1", "1"],
             "maxHandling": ["2", "2", "2"], "minDurability": ["1", "1", "1"], "maxDurability": ["9", "9", "9"],
             "accelCost": ["1", "1", "1"], "speedCost": ["1", "1", "1"], "handlingCost": ["1", "1", "1"],
             "durabilityCost": ["1", "1", "1"]}],
        "vehicles": [
            {"id": 1, "vehicleId": "Bofflin", "series": 0, "carType": 0, "guiId": 0, "state": 0, "halfWidth": 0.5,
             "frontLength": 1, "backLength": 1, "analyticsId": "Bofflin", "version": "", "prefab": "KartBofflin",
             "endlevelPrefab": "EndBofflin", "introCutscene": "intro", "outroCutscene": "outro",
             "podiumCutscene": "podium", "newDate": "01/01/2020"},
            {"id": 2, "vehicleId": "Pip", "series": 1, "carType": 0, "guiId": 1, "state": 1, "halfWidth": 0.5,
             "frontLength": 1, "backLength": 1, "analyticsId": "Pip", "version": "FIRST", "prefab": "KartPip",
             "endlevelPrefab": "EndPip", "introCutscene": "intro", "outroCutscene": "outro",
             "podiumCutscene": "podium", "newDate": "01/01/2020"},
            {"id": 3, "vehicleId": "Zed", "series": 13, "carType": 1, "guiId": 2, "state": 2, "halfWidth": 0.5,
             "frontLength": 1, "backLength": 1, "analyticsId": "Zed", "version": "", "prefab": "KartZed",
             "endlevelPrefab": "EndZed", "introCutscene": "intro", "outroCutscene": "outro",
             "podiumCutscene": "podium", "newDate": "01/01/2040"}],
        "projectiles": [{"projectileId": "HotDog", "pattern": 1, "speed": 30, "hitFx": "fxHit"}],
        "powerupsGlobal": [{"distance": 0, "HotDog": 1, "Frisbee": 2, "MotorOil": "0.5"}],
        "powerupsExclusive": [{"distance": 0, "BofflinGas": 4, "DudezIzera": 3}],
        "powerupsGlobalAi": [],
        "powerupsExclusiveAi": [],
        "carEffects": [{"effectId": "SuperCharge", "duration": 3, "collisionType": 2, "strongBoost": true,
                        "invincible": false, "affectsInvulnerable": false}],
        "powerups": [{"id": "HotDog", "priority": 5, "status": 1, "version": ""},
                     {"id": "Frisbee", "priority": 7, "status": 0, "version": "SECOND"},
                     {"id": "Staff", "priority": 9, "status": 1, "version": "MOSSY"}],
        "splashScreens": [{"id": 1, "splashIp": "default", "strNameInKinetra": "mcMainMenu", "state": 0,
                           "newDate": "01/01/2020", "version": ""}]
    })");
    // Personalities name their skill by id. "calm" finds "rookie", while "lost" names a skill that
    // is not in the list and also has no coin value, so reading this document covers a failed
    // lookup and a missing number. The turbo and lapMultiplier lists are in rising order of
    // distance and lap share: 5 coins from distance 0, then 3 from 50. The rubberband keys repeat
    // one set of four values for Easy, Medium and Hard, so a new value needs all three. The
    // powerupFactor id matches a powerup in the other document.
    engine::Json ai = engine::Json::Parse(R"({
        "skill": [{"id": "rookie", "visionForward": 20, "dropOilTime": 1.2}],
        "personality": [{"id": "calm", "skill": "rookie", "coin": 0.5, "withFullTurbo": true},
                        {"id": "lost", "skill": "nobody", "withFullTurbo": false}],
        "turbo": [{"distance": 0, "coins": 5}, {"distance": 50, "coins": 3}],
        "lapMultiplier": [{"lapPercent": 0.5, "speed1": 1.1, "speed2": 1.2, "speed3": 1.3},
                          {"lapPercent": 1.5, "speed1": 0.9, "speed2": 0.8, "speed3": 0.7},
                          {"lapPercent": 2.5, "speed1": 1, "speed2": 1, "speed3": 1.05}],
        "rubberband": {"startSpeedAtEvenDistEasy": 1, "endSpeedAtEvenDistEasy": 0.9, "distForVariationEasy": 100,
                       "variationAtMaxDistEasy": 0.2, "startSpeedAtEvenDistMedium": 1,
                       "endSpeedAtEvenDistMedium": 1, "distForVariationMedium": 80, "variationAtMaxDistMedium": 0.1,
                       "startSpeedAtEvenDistHard": 1.1, "endSpeedAtEvenDistHard": 1.1, "distForVariationHard": 60,
                       "variationAtMaxDistHard": 0},
        "powerupFactor": [{"id": "HotDog", "losing100m": 2, "even": 1, "winning100m": 0.5}]
    })");

    // Leaves both documents untouched, so one KartConfig can be edited and built again for a
    // second configuration. Code that takes the raw documents, as Settings::Create does in the
    // Global test, bypasses this method, and anything added here would not reach it.
    ConfigZazuvIvadad Build() const { return ConfigZazuvIvadad(config, ai); }
};

}  // namespace Zipwick::testing
