/*
 * Builds the content of a small kart racer in code: the tables of stats, effects, power-ups and
 * computer drivers, then the sounds, the scenes and the particle effects of a race. The entry
 * point at the end creates the sample, gives it the config and the separate "ai" data, registers
 * the sounds, calls helpers for strings, screens, menus, karts and the track, and finishes the
 * sample last. The table builders keep no state; each returns a Json value that the config or the
 * AI data gathers. What joins the records is text: an effect names its victim's effect, a
 * personality names its skill, a cup names its tracks. The order and ids of the racers decide
 * their stats, series, unlock state and voice sounds, so a change to that list reaches all of
 * these.
 */
#include <cctype>

#include "games/kart/PavoProfile.h"
#include "games/kart/race/data/DataTuning.h"
#include "games/kart/sample/KartSample.h"
#include "games/kart/world/powerups/Powerup.h"
#include "platform/core/Strings.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Widgets.h"

namespace samples::kart {
namespace {

using namespace content;

// Derives a racer's whole upgrade table from its place in the row, so no racer has numbers of its
// own to maintain. Each stat has a lower and an upper list of three values, and each cost list has
// three entries too. The result is tied to the racer by `vehicleId`, which must match the one that
// Vehicle() writes.
Json Upgrades(const Racer& racer, int index) {
    // Each racer has its strengths: the stats of one are another's in turn.
    const float f = static_cast<float>(index);
    // Top speed climbs steadily along the row, from 25 for the first racer to 27.5 for the sixth.
    // Acceleration goes round by remainder instead: indices 0 to 5 give 14, 16, 18, 15, 17 and 14.
    const float speed = 25 + f * 0.5f, accel = 14 + static_cast<float>((index * 2) % 5);
    // Different multipliers and offsets under the same remainder keep the stats from peaking in
    // the same racer. Grip for indices 0 to 5 is 0.45, 0.51, 0.47, 0.53, 0.49, 0.45, and weight is
    // 1.8, 2.2, 2.6, 1, 1.4, 1.8. With a cycle of five, the sixth racer repeats the first in
    // everything but speed.
    const float grip = 0.45f + 0.02f * static_cast<float>((index * 3) % 5),
                weight = 1 + 0.4f * static_cast<float>((index + 2) % 5);
    // The table holds its numbers as text, the costs included. std::to_string writes six decimals,
    // so 25 becomes "25.000000".
    const auto text = [](float value) { return engine::Json(std::to_string(value)); };
    // Handling and durability gain only at the third value: a grip of 0.45 gives 0.45, 0.45, 0.50.
    const auto range = [&](float low) { return Json::Array({text(low), text(low), text(low + 0.05f)}); };
    // Every lower list stays below its upper list, even at its last value: for the first racer the
    // speeds are 25, 27, 29 and then 31, 33, 35. Steps or gaps that are changed need to keep the
    // two from crossing.
    return {{"vehicleId", racer.id},
            {"minAccel", Json::Array({text(accel), text(accel + 1), text(accel + 2)})},
            {"maxAccel", Json::Array({text(accel + 6), text(accel + 7), text(accel + 8)})},
            {"minMaxSpeed", Json::Array({text(speed), text(speed + 2), text(speed + 4)})},
            {"maxMaxSpeed", Json::Array({text(speed + 6), text(speed + 8), text(speed + 10)})},
            {"minHandling", range(grip)},
            {"maxHandling", range(grip + 0.15f)},
            {"minDurability", range(weight)},
            {"maxDurability", range(weight + 1)},
            {"accelCost", Json::Array({"10", "20", "30"})},
            {"speedCost", Json::Array({"10", "20", "30"})},
            {"handlingCost", Json::Array({"10", "20", "30"})},
            {"durabilityCost", Json::Array({"10", "20", "30"})}};
}

/// Two racers of the row are earned by the coins of later races; the others race from the start.
constexpr int kFirstEarned = 3, kEarned = 2;

// Describes one kart for the vehicle list. Only the index and the racer's id and name vary; the
// size and the cutscenes are the same for all, so every kart has the same footprint whatever its
// model looks like.
Json Vehicle(const Racer& racer, int index) {
    const std::string id = racer.id;
    // Ids count from 1 while the index counts from 0. The series repeats every three racers, so
    // indices 0 and 3 share series 0, whose own power-up is the gas. State is 1 for indices 3 and
    // 4, the earned racers, and 0 for the rest. The prefab names are built from the racer's id, as
    // in "kart_Pip" and "endlevel_Pip", so renaming an id renames the prefabs that are looked for.
    return {{"id", index + 1},
            {"vehicleId", id},
            {"series", index % 3},
            {"carType", 0},
            {"guiId", index + 1},
            {"state", index >= kFirstEarned && index < kFirstEarned + kEarned ? 1 : 0},
            {"halfWidth", 0.8f},
            {"frontLength", 1.2f},
            {"backLength", 1.2f},
            {"analyticsId", racer.name},
            {"version", ""},
            {"prefab", "kart_" + id},
            {"endlevelPrefab", "endlevel_" + id},
            {"introCutscene", "intro"},
            {"outroCutscene", "outro"},
            {"podiumCutscene", "podium"},
            {"newDate", "01/01/2020"}};
}

// One way for a computer to drive. `skill` has to be the id of a Skill() record, since the two
// lists are joined by that text alone. The callers vary only the speed factor, the curve
// anticipation and `greedy`, which sets `withFullTurbo`; the remaining weights are common to all.
Json Personality(const char* id, const char* skill, float speed, float curve, bool greedy = false) {
    return {{"id", id},           {"skill", skill},
            {"accel", 1},         {"maxSpeed", speed},
            {"handling", 1},      {"slip", 1},
            {"normalDrive", 1},   {"anticipateCurve", curve},
            {"boostPad", 0.5f},   {"conveyorBelt", 0.5f},
            {"coin", 0.5f},       {"withFullTurbo", greedy},
            {"puBox", 0.5f},      {"evade", 1},
            {"carAggression", 1}, {"carDefensiveness", 1}};
}

// How well a computer sees and reacts. Only the forward vision and the offset differ between
// skills; the delays and the distances for using power-ups are shared, so tuning one of them here
// changes every skill at once. Each pair of minimum and maximum must stay in order.
Json Skill(const char* id, float vision, float offset) {
    return {{"id", id},
            {"visionForward", vision},
            {"visionBackward", 10},
            {"internalOffset", offset},
            {"maxWeightDiff", 0.5f},
            {"minRefreshTime", 0.2f},
            {"maxRefreshTime", 0.4f},
            {"airtrickChance", 0.5f},
            {"dynamicHazardsTimeError", 0.1f},
            {"mindlessTurboMinDelay", 4},
            {"mindlessTurboMaxDelay", 8},
            {"maxPuTime", 6},
            {"puReactionTime", 0.5f},
            {"mindlessPuMinDelay", 3},
            {"mindlessPuMaxDelay", 6},
            {"puDropType", 0},
            {"dropGumballTime", 1},
            {"dropBombTime", 1},
            {"dropOilTime", 1},
            {"staffDistFw", 10},
            {"staffDistBack", 10},
            {"keytarDistFw", 10},
            {"keytarDistBack", 10}};
}

}  // namespace

// Bofflin is the first of the two that coins earn, as the unlocks always take that racer first.
const std::vector<Racer> kRacers = {
    {"Pip", "Pip", "🐰", kWhite},         {"Zed", "Zed", "🦊", kOrange}, {"Mossa", "Mossa", "🐸", kGreen},
    {"Bofflin", "Bofflin", "🐻", kBrown}, {"Tarn", "Tarn", "🐧", kBlue}, {"Quill", "Quill", "🦔", kPurple},
};

/// A car effect's record: `fields` over a record that changes nothing.
Json CarEffect(const char* id, const Json& fields) {
    // The flags start false, so an effect is strong or makes its kart invincible only when its own
    // fields say so.
    Json record = {{"effectId", id}, {"strongBoost", false}, {"invincible", false}, {"affectsInvulnerable", false}};
    // Every number is written as 0, so that a record has its full set of fields however few the
    // caller gives. MotorOil passes a duration alone and still comes out with speed, hitbox and
    // target fields.
    for (const char* number :
         {"duration",   "reapply",       "addMaxSpeed",    "addAccel",        "addHandling",  "impulseFactor",
          "maxImpulse", "scaleDistance", "scaledDuration", "scaledAddMaxSpd", "halfWidth",    "frontLength",
          "backLength", "hitboxType",    "maxTargets",     "distForward",     "distBackward", "delay",
          "slipFactor", "colHalfWidth",  "colFrontLength", "colBackLength",   "collisionType"}) {
        record.Set(number, 0);
    }
    for (const char* text : {"hitboxArg", "targetEffect", "sfxStart", "sfxLoop", "sfxStop"}) record.Set(text, "");
    // The caller's fields go in last, over the defaults; filling the defaults after them would
    // wipe them out. Mirror thus keeps its duration of 6 and its invincibility, with everything
    // else at rest.
    return record.Merge(fields);
}

// The boosts that turbo, drifts and pads give; the power-ups that work on the user's own kart (a boost, a shield,
// the gas's hops); and the spray that slows the two nearest rivals a moment later.
Json CarEffects() {
    // The common shape of a push: how long it lasts, what it adds to top speed and acceleration,
    // and the cap on its impulse. The impulse factor is fixed at 0.5 for all of them.
    const auto boost = [](float seconds, float speed, float accel, float impulse, bool strong) {
        return Json{{"duration", seconds},   {"addMaxSpeed", speed},  {"addAccel", accel},
                    {"impulseFactor", 0.5f}, {"maxImpulse", impulse}, {"strongBoost", strong}};
    };
    // A slowdown is a boost with its signs turned: 8 off the top speed for 2 seconds, no extra
    // acceleration, and an impulse capped at -6. The same record serves both the GraffitiVictim
    // and the MotorOilVictim effect, so a change here alters both.
    Json victim = boost(2, -8, 0, -6, false);
    victim.Set("slipFactor", 2);
    // The spray itself carries no change of speed, so its user is unaffected. It reaches 40 ahead
    // but only 10 behind, takes at most two targets, and hands them the effect named in
    // `targetEffect`, which must match an id in the array below.
    Json spray = {{"duration", 0.1f},          {"maxTargets", 2}, {"distForward", 40},
                  {"distBackward", 10},        {"delay", 0.3f},   {"targetEffect", "GraffitiVictim"},
                  {"sfxStart", "SND_POWER_UP"}};
    // The longest of the boosts, at 3 seconds. `reapply` is not among the helper's parameters, so
    // it is set afterwards; the other boosts keep the default 0.
    Json charge = boost(3, 7, 25, 6, true);
    charge.Set("reapply", 2);
    return Json::Array(
        {CarEffect("TurboBoost", boost(1.2f, 8, 30, 8, true)), CarEffect("DriftBoost", boost(0.6f, 5, 20, 4, false)),
         CarEffect("AirTrickBoost", boost(0.8f, 5, 20, 4, false)),
         CarEffect("BoostPadBoost", boost(1, 6, 25, 6, false)), CarEffect("SuperCharge", charge),
         CarEffect("Mirror", {{"duration", 6}, {"invincible", true}}),
         CarEffect("BofflinGas", boost(2.5f, 4, 10, 3, false)), CarEffect("Graffiti", spray),
         CarEffect("Keytar",
                   {{"duration", 1.2f}, {"hitboxType", 1}, {"halfWidth", 2.5f}, {"frontLength", 3}, {"backLength", 3}}),
         CarEffect("GraffitiVictim", victim), CarEffect("HookshotAfterHit", boost(2.5f, 10, 40, 8, true)),
         CarEffect("MotorOil", {{"duration", 2}}), CarEffect("MotorOilVictim", victim)});
}

/// The chance tables: the shared boost and shield from the start, and the series' own power-ups, the gas (series 0),
/// the keytar's blast that tumbles the karts around (series 1), with the hook for those far behind, and the spray
/// (series 2). Further behind, the boost comes more often.
Json Chances(bool exclusive) {
    // A row names every power-up of its table, as the game reads each one: those left out weigh nothing.
    const auto row = [&](int distance, std::initializer_list<std::pair<const char*, int>> weights) {
        using Zipwick::DataPowerupExclusive, Zipwick::DataPowerupGlobal;
        // The two tables cover different stretches of one run of power-up values. The upper bound
        // is left out of the loop: the shared table, starting at 1 with ten entries, runs from 1
        // to 10 and stops before 11.
        const int first = exclusive ? DataPowerupExclusive::kFirst : Zipwick::kFirstPowerup;
        const int count = exclusive ? DataPowerupExclusive::kCount : DataPowerupGlobal::kCount;
        Json chances = {{"distance", distance}};
        for (int value = first; value < first + count; ++value)
            chances.Set(std::string(Zipwick::kPowerupNames.at(static_cast<std::size_t>(value))), 0);
        // The weights replace the zeros just written, so this has to follow the loop. A name must
        // belong to the chosen table and be spelled as in the list of power-up names, or it would
        // become an extra field beside the zero meant for it.
        for (const auto& [name, weight] : weights) chances.Set(name, weight);
        return chances;
    };
    // The hook belongs to series 1's own table, beside the keytar: the shared one holds only power-ups 1 to 10.
    if (exclusive) {
        // One row serves all three series, so each series' power-up appears in both. The hook has
        // no weight until a distance of 40, where its 2 stands against the keytar's 1.
        return Json::Array({row(0, {{"BofflinGas", 1}, {"Keytar", 1}, {"Graffiti", 1}}),
                            row(40, {{"BofflinGas", 1}, {"Hookshot", 2}, {"Keytar", 1}, {"Graffiti", 1}})});
    }
    // Weights count against the sum of their row, not against 100. SuperCharge is 1 of 8 in the
    // first row and 3 of 10 in the second, a rise from 12.5% to 30%, while HotDog falls from 2 of
    // 8 to 1 of 10. Raising one weight therefore thins out all the others in its row.
    return Json::Array({row(0, {{"HotDog", 2}, {"Frisbee", 2}, {"Gumball", 2}, {"SuperCharge", 1}, {"Mirror", 1}}),
                        row(40, {{"HotDog", 1}, {"Frisbee", 3}, {"Gumball", 2}, {"SuperCharge", 3}, {"Mirror", 1}})});
}

/// Every power-up's factor for the computers: they take more when behind, less when ahead.
Json PowerupFactors() {
    Json factors = Json::Array();
    // Runs over the shared and the series' power-ups alike, the last one included, unlike the loop
    // of Chances(), which stops before its bound. A power-up added within these bounds gets its
    // factors without a change here.
    for (int value = Zipwick::kFirstPowerup; value <= Zipwick::kLastPowerup; ++value) {
        factors.Add({{"id", std::string(Zipwick::kPowerupNames.at(static_cast<std::size_t>(value)))},
                     {"losing100m", 1.5f},
                     {"even", 1},
                     {"winning100m", 0.5f}});
    }
    return factors;
}

/// The hot dog flies straight on and zigzags off the walls; the frisbee steers at the nearest kart ahead, and so
/// does the hook on its rope.
Json Projectiles() {
    // The projectiles share their size, handling, vision and hit effects; only the id, the flight
    // pattern, the speed and the range are chosen for each.
    const auto missile = [](const char* id, int pattern, float speed, float range) {
        return Json{
            {"projectileId", id},  {"pattern", pattern},      {"speed", speed},          {"handling", 0.35f},
            {"halfWidth", 0.5f},   {"frontLength", 0.6f},     {"backLength", 0.6f},      {"maxDistance", range},
            {"visionForward", 45}, {"hitFx", "fxMissileHit"}, {"sfxShoot", "SND_THROW"}, {"sfxHit", "SND_MISSILE_HIT"},
            {"sfxMove", ""}};
    };
    // The ids are the same names that the chance tables use. The quickest, the hot dog, also flies
    // farthest at 160, while the hook gives up at 90.
    return Json::Array({missile("HotDog", 0, 48, 160), missile("Frisbee", 1, 44, 130), missile("Hookshot", 2, 46, 90)});
}

// Gathers all the race's tables except the computers' driving, which Ai() returns. It takes
// nothing and builds the tree afresh on each call.
Json Config() {
    Json upgrades = Json::Array(), vehicles = Json::Array();
    // Both lists are filled from the same index in one pass, so a racer's stats, id, series and
    // unlock state agree. Moving a racer within the row therefore changes all of these, and which
    // two have to be earned.
    for (int i = 0; i < static_cast<int>(kRacers.size()); ++i) {
        upgrades.Add(Upgrades(kRacers[static_cast<std::size_t>(i)], i));
        vehicles.Add(Vehicle(kRacers[static_cast<std::size_t>(i)], i));
    }
    // Rules that hold for every kart, whatever its upgrades. The turbo's cost comes from the
    // constant `kTurboSections` rather than a number typed here, so other code that uses the
    // constant stays in step with it. The handling factor against curves grows with difficulty: 1,
    // 1.2, 1.4.
    const Json common = {{"numberOfOpponents", 5},
                         {"gemsToUnlock", 150},
                         {"startingSpeed", 8},
                         {"gravity", 30},
                         {"curveCounterHandlingEasy", 1},
                         {"curveCounterHandlingMedium", 1.2f},
                         {"curveCounterHandlingHard", 1.4f},
                         {"timeForDrift", 0.6f},
                         {"afterDriftTurnTime", 0.3f},
                         {"timeForDriftBoost", 1},
                         {"speedAfterCrash", 0.9f},
                         {"minSpeedAfterCrash", 0.6f},
                         {"crashDistanceStraight", 1.2f},
                         {"crashDistanceTurning", 1.6f},
                         {"crashTurnDeaccelTime", 0.3f},
                         {"crashInvincibilityPerCar", true},
                         {"timeForCrashInvincibility", 0.8f},
                         {"maxDistBeforeJump", 3},
                         {"maxTimeBeforeJump ", 0.4f},
                         {"airtrickTime", 0.5f},
                         {"speedAfterTumble", 0.5f},
                         {"tumbleDuration", 1},
                         {"turboCoinsRequired", kTurboSections},
                         {"overMaxSpeedDeaccel", 20},
                         {"mudMaxSpeedFactor", 0.6f},
                         {"mudDeaccel", 10},
                         {"iceTurnTimeMultiplier", 2},
                         {"warningTime", 1},
                         {"voCooldownTime", 3},
                         {"voCooldownTimeAI", 6},
                         {"aiUpgradeFactor", 0.5f},
                         {"maxWeight", 3},
                         {"minWeight", 1},
                         {"crashMinSpeed", 0.8f},
                         {"crashMaxSpeed", 0.95f},
                         {"crashMinDistance", 1},
                         {"crashMaxDistance", 2}};
    // There is one track, and the cup is that track's id repeated `kCupRaces` times; the
    // parentheses around the vector's arguments are what make it a count and a value. Sound
    // volumes fall from 1 at distance 1 through 0.5 at 10 to nothing at 30. The computers' chance
    // tables come from the same calls as the player's, so both draw by equal odds until one of
    // them is given its own.
    return {{"settings", {{"APP_VERSION", 1}, {"ZUVI_ID", "ZPW"}}},
            {"vehicleCommon", common},
            {"spatialSound",
             {{"minDistance", 1},
              {"minDistanceVol", 1},
              {"midDistance", 10},
              {"midDistanceVol", 0.5f},
              {"maxDistance", 30},
              {"maxDistanceVol", 0},
              {"doppler", 0}}},
            {"achievements", {{"wickedlyFastTracks", 3}, {"vehiclesToHit", 50}, {"turboAmount", 20}}},
            {"tracks", Json::Array({{{"id", 1},
                                     {"guid", 1},
                                     {"state", 0},
                                     {"gems", 12},
                                     {"defaultLapTime", 20},
                                     {"trackId", kTrackId},
                                     {"strNameId", "STR_REP_SCREEN_SELECTTRACK_TRACK_NAME_01"},
                                     {"analyticsId", "Oval"},
                                     {"version", ""},
                                     {"newDate", "01/01/2020"}}})},
            {"cups", Json::Array({{{"id", 0},
                                   {"name", "STR_CUP_01"},
                                   {"tracks", Json(std::vector<std::string>(kCupRaces, kTrackId))},
                                   {"cupPrefab", "PodiumAcorn"},
                                   {"state", 0},
                                   {"analyticsId", "Acorn"},
                                   {"version", ""}}})},
            {"upgrades", upgrades},
            {"vehicles", vehicles},
            {"projectiles", Projectiles()},
            {"powerupsGlobal", Chances(false)},
            {"powerupsExclusive", Chances(true)},
            {"powerupsGlobalAi", Chances(false)},
            {"powerupsExclusiveAi", Chances(true)},
            {"carEffects", CarEffects()},
            {"powerups", Json::Array({{{"id", "HotDog"}, {"priority", 3}, {"status", 1}, {"version", ""}},
                                      {{"id", "Frisbee"}, {"priority", 4}, {"status", 1}, {"version", ""}},
                                      {{"id", "Gumball"}, {"priority", 2}, {"status", 1}, {"version", ""}},
                                      {{"id", "SmokeBomb"}, {"priority", 2}, {"status", 1}, {"version", ""}},
                                      {{"id", "SuperCharge"}, {"priority", 5}, {"status", 1}, {"version", ""}},
                                      {{"id", "Mirror"}, {"priority", 3}, {"status", 1}, {"version", ""}},
                                      {{"id", "BofflinGas"}, {"priority", 2}, {"status", 1}, {"version", ""}},
                                      {{"id", "Graffiti"}, {"priority", 4}, {"status", 1}, {"version", ""}},
                                      {{"id", "Keytar"}, {"priority", 4}, {"status", 1}, {"version", ""}}})},
            {"splashScreens", Json::Array({{{"id", 1},
                                            {"splashIp", "default"},
                                            {"strNameInKinetra", "mcGuiScreenMainMenu"},
                                            {"state", 0},
                                            {"newDate", "01/01/2020"},
                                            {"version", ""}}})}};
}

// The computers' side of the tuning, kept apart from Config() because it is added to the startup
// content as a JSON of its own.
Json Ai() {
    // Five personalities draw on three skills, so each skill named in the second list must exist
    // in the first. From Pro to Stupid the speed factor falls from 1.02 to 0.9 and the curve
    // anticipation from 2 to 0.5; the first two also set `withFullTurbo`. The rubber band starts
    // at 0.95, 1 and 1.05 for the three difficulties, and hard varies half as much as the others,
    // 0.05 against 0.1.
    return {{"skill", Json::Array({Skill("sharp", 40, 0.3f), Skill("steady", 30, 0.5f), Skill("dreamy", 20, 0.8f)})},
            {"personality",
             Json::Array({Personality("Pro", "sharp", 1.02f, 2, true), Personality("Challenging", "sharp", 1, 2, true),
                          Personality("Decent", "steady", 0.97f, 1.5f), Personality("Newbie", "steady", 0.94f, 1),
                          Personality("Stupid", "dreamy", 0.9f, 0.5f)})},
            {"turbo", Json::Array({{{"distance", 0}, {"coins", 5}}, {{"distance", 50}, {"coins", 3}}})},
            {"lapMultiplier", Json::Array({{{"lapPercent", 0.5f}, {"speed1", 1}, {"speed2", 1.02f}, {"speed3", 0.98f}},
                                           {{"lapPercent", 2}, {"speed1", 0.98f}, {"speed2", 1}, {"speed3", 1.02f}}})},
            {"rubberband",
             {{"startSpeedAtEvenDistEasy", 0.95f},
              {"endSpeedAtEvenDistEasy", 0.95f},
              {"distForVariationEasy", 60},
              {"variationAtMaxDistEasy", 0.1f},
              {"startSpeedAtEvenDistMedium", 1},
              {"endSpeedAtEvenDistMedium", 1},
              {"distForVariationMedium", 60},
              {"variationAtMaxDistMedium", 0.1f},
              {"startSpeedAtEvenDistHard", 1.05f},
              {"endSpeedAtEvenDistHard", 1.05f},
              {"distForVariationHard", 60},
              {"variationAtMaxDistHard", 0.05f}}},
            {"powerupFactor", PowerupFactors()}};
}

// Registers music and effects under the ids by which they are asked for, every one synthesised
// from tones, noise and short melodies, so no audio file is needed. The ids are the contract: a
// sound can be changed freely, but not its name.
void AddSounds(Pavo::sample::SampleGame& sample) {
    sample.AddMusic("MUS_MAIN_MENU", Music(4, 1));
    sample.AddMusic("MUS_OVAL", Music(4, 2));
    // Winning climbs and losing falls, from much the same notes, so the two results can be told
    // apart by ear.
    sample.AddMusic("MUS_WIN", Melody({0, 4, 7, 12}), 2);
    sample.AddMusic("MUS_LOSE", Melody({7, 4, 0}), 2);
    sample.AddMusic("MUS_QBTL_PODIUM", Melody({0, 4, 7, 12, 7, 12}), 2);
    sample.AddMusic("MUS_DUNES", Melody({0, 3, 7, 10, 7, 12}), 2);
    sample.AddMusic("MUS_GLACIER", Melody({0, 5, 9, 12, 9, 17}), 2);
    // The table only builds the sounds; nothing is registered until the loop after it hands each
    // pair to the sample.
    const std::pair<const char*, Sound> effects[] = {
        {"SND_UI_CLICK", Tone(880, 0.08f)},
        {"SND_UI_PLAY", Melody({0, 7})},
        {"SND_UI_BACK", Tone(440, 0.08f)},
        {"SND_ROLL_CLICK", Tone(660, 0.05f)},
        {"SND_LAP2", Melody({0, 4})},
        {"SND_LAP3", Melody({0, 4, 7})},
        {"SND_SCREECH", Noise(0.4f)},
        {"SND_COIN_6", Melody({12, 16})},
        {"SND_KART_ACT_BOOST", Melody({0, 7, 12})},
        {"SND_JUMP_ACTION", Melody({0, 5, 9})},
        {"SND_KART_TURBO", Noise(0.3f)},
        {"SND_POWER_UP", Melody({0, 4, 7, 12})},
        {"SND_POWER_UP_ALARM", Melody({12, 0, 12})},
        {"SND_SPEED_BOOSTER", Melody({0, 12})},
        {"SND_MIRROR_PROTECT", Tone(1320, 0.1f)},
        {"SND_GRAFFITI", Noise(0.2f)},
        {"SND_KART_SLIP_1", Melody({7, 4, 0})},
        {"SND_ORANGETOKEN", Melody({12, 19})},
        {"SND_FIREWORKS_LOOP", Noise(1.2f)},
        {"SND_UFO_IN", Melody({0, 7, 12, 19})},
        {"SND_UFO_OUT", Melody({19, 12, 7, 0})},
        {"SND_THROW", Tone(520, 0.08f)},
        {"SND_MISSILE_HIT", Noise(0.25f)},
        {"SND_GUMBALLS_DROP", Melody({12, 7, 12})},
        {"SND_SMOKE_DROP", Tone(260, 0.1f)},
        {"SND_SMOKE_EXPLOTE", Noise(0.5f)},
        {"SND_CRATE", Noise(0.2f)},
        {"SND_SPRING_PUSHER", Melody({0, 12})},
        {"SND_OBJ_HOT_DOG_WALL_1", Tone(300, 0.06f)},
        {"SND_OBJ_HOT_DOG_WALL_2", Tone(340, 0.06f)},
        {"SND_OBJ_HOT_DOG_WALL_3", Tone(380, 0.06f)},
        {"SND_KART_IDLE", Tone(90, 0.5f)},
        {"SND_PLY_KART_START", Melody({0, 5, 7})},
        {"SND_PLY_KART_LOOP", Tone(120, 0.5f)},
        {"SND_PLY_KART_OFF", Melody({7, 0})},
        {"SND_KART_STONE", Noise(0.5f)},
        {"SND_UNDER_WATER", Noise(0.5f)},
        {"SND_KART_WATER_SPLASH", Noise(0.3f)},
        {"SND_KART_WATER_EMERGE", Noise(0.2f)},
        {"SND_KART_FLY", Melody({0, 12})},
        {"SND_KART_GLIDE", Tone(200, 0.5f)},
        {"SND_SUPERCHARGE", Melody({0, 4, 7, 12, 16})},
        {"SND_SUPERCOLLAR_OUT", Tone(990, 0.08f)},
        {"SND_KART_HIT_1", Noise(0.15f)},
        {"SND_KART_HIT_2", Noise(0.2f)},
        {"SND_KART_HIT_3", Noise(0.25f)},
        {"SND_BROOK", Noise(1.5f)},
    };
    for (const auto& [id, sound] : effects) sample.AddSound(id, sound);
    for (int step = 1; step <= 6; ++step)
        sample.AddSound("SND_COIN_" + std::to_string(step), Tone(660.f + 80.f * step, 0.08f));
    // Each driver says one line when hit and one when it hits another.
    for (const Racer& racer : kRacers) {
        // A copy, as the upper-casing below works in place and the racers' list is constant.
        std::string id = racer.id;
        // std::toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first. "Pip" becomes "PIP", giving
        // "VO_PIP_HIT_1".
        for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        sample.AddSound("VO_" + id + "_HIT_1", Melody({7, 3}));
        sample.AddSound("VO_" + id + "_TAUNT_1", Melody({0, 4, 7}));
    }
    // Each hop sounds higher than the one before: 360, 420, then 480.
    for (int hop = 1; hop <= 3; ++hop)
        sample.AddSound("SND_BOFFLIN_GAS_JUMP_" + std::to_string(hop), Tone(300.f + 60.f * hop, 0.1f));
    // Four counts, as the bound is left out, each 110 above the last: 550, 660, 770 and 880.
    for (int count = 1; count < 5; ++count) {
        sample.AddSound("SND_INTRO_COUNT_" + std::to_string(count), Tone(440.f + 110.f * count, 0.1f));
    }
    // The upgrades: a coin, a level gained, the shines of a racer's last upgrade and its new paint job.
    sample.AddSound("SND_PODIUM_CONFETI", Noise(0.4f));
    sample.AddSound("SND_GEM_UPGRADE", Tone(990, 0.1f));
    sample.AddSound("SND_UPGRADE", Melody({0, 4, 7}));
    // The shines rise in even steps of 130, from 650 for the first to 1040 for the fourth.
    for (int shine = 1; shine <= 4; ++shine)
        sample.AddSound("SND_UPGRADE_" + std::to_string(shine), Tone(520.f + 130.f * shine, 0.12f));
    sample.AddSound("SND_UPGRADE_SWOOSH", Noise(0.3f));
    sample.AddSound("SND_UPGRADE_MAX", Melody({0, 7, 12}));
    for (const Racer& racer : kRacers) {
        // These ids follow the same upper-case pattern as the lines for hits, as in
        // "VO_BOFFLIN_PODIUM", so a racer added to the row gets all four of its voices without a
        // change here.
        sample.AddSound("VO_" + engine::Strings::Upper(racer.id) + "_PODIUM", Melody({12, 7, 12}));
        sample.AddSound("VO_" + engine::Strings::Upper(racer.id) + "_SELECT", Melody({7, 12}));
    }
}

}  // namespace samples::kart

// Assembles the whole sample. Everything goes through `sample` or `game`, which the helpers fill
// in turn, so a new piece of content belongs between the creation of the sample and the closing
// Finish().
void samples::Kart(Game& game) {
    game.Listed("A kart racer");
    using namespace kart;
    Pavo::sample::SampleGame sample(game, Zipwick::PavoProfile());
    // The config is a field of the sample, whereas the computers' data joins the startup content
    // under the name "ai".
    sample.config = Config();
    sample.Startup().AddJson("ai", Ai());
    AddSounds(sample);
    // The track's scene loads, and is made the active scene, while a loading screen still shows.
    sample.bootScene().Child("DefaultCamera").Set("Camera", {{"cullingMask", ~(1 << kTrackLayer)}});
    // The developers' read-outs, in the game's own font; the game keeps them hidden.
    Node& debug = sample.bootScene().Add(ui::Canvas("DebugCanvas", ui::kLandscape, 90));
    debug.Add(ui::Label("txtFps", "FPS", 28, kWhite)).At(-560, 320);
    // The shadow sits 2 to the right of the text and 2 below it, at the same size; if one of the
    // two labels is moved or resized, the other has to follow.
    debug.Add(ui::Label("txtDebugS", "", 24, kInk)).At(2, -322);  // the shadow, drawn first
    debug.Add(ui::Label("txtDebug", "", 24, kWhite)).At(0, -320);
    // Behind every loader with a clip; the game switches its picture on.
    sample.bootScene().Add(
        ui::RawImage("LoaderBg", 0, 0).Stretch().Set("RawImage", {{"enabled", false}, {"color", kSky}}));
    AddStrings(sample.screens);
    AddScreens(sample);
    AddMenuScenes(game);
    AddKarts(sample, game);
    // Held by reference, so that all the templates below land in the sample's own bundle. The last
    // helpers receive the same bundle, which gathers the thrown objects, the kart effects and what
    // the track shares.
    content::Bundle& raceCommon = sample.bundle(Pavo::AssetType::GAME_COMMON);
    raceCommon.AddTemplate(Confetti(raceCommon, "guiFxPopup", 300));
    raceCommon.AddTemplate(Confetti(raceCommon, "guiFxNewBestTime", 300));
    // The HUD's glows, on the turbo button while it is full and on the power-up button while one is held, and its
    // bursts: a step of the turbo, a copied power-up, a lap, the glide, the magical tokens.
    const Json held = {{"playOnEnable", false}};
    // The three streams take `held`, which stops them from playing merely because they are
    // switched on; they wait to be started. The bursts below are not given it.
    raceCommon.AddTemplate(InCanvas(ParticleStream(raceCommon, "guiFxBoost", kYellow, 90, held)));
    raceCommon.AddTemplate(InCanvas(ParticleStream(raceCommon, "guiFxPowerup", kPurple, 90, held)));
    raceCommon.AddTemplate(InCanvas(ParticleStream(raceCommon, "guiFxGliding", kBlue, 200, held)));
    raceCommon.AddTemplate(InCanvas(ParticleBurst(raceCommon, "guiFxBoostCharge", kYellow, 80)));
    raceCommon.AddTemplate(InCanvas(ParticleBurst(raceCommon, "guiFxMagnifyingGlass", kBlue, 120)));
    raceCommon.AddTemplate(InCanvas(ParticleBurst(raceCommon, "guiFxMSTokensRectangle", kYellow, 80)));
    raceCommon.AddTemplate(InCanvas(Confetti(raceCommon, "guiFxLap", 300)));
    // The tutorial's highlight of a button.
    raceCommon.AddTemplate(ui::Untouchable(ui::Box("gui_fade_prefab", 240, 240, {1, 0.95f, 0.5f, 0.45f}, 120)));
    // Confetti in front of the camera as the podium comes, and as it shows.
    for (const char* podium : {"aniFxPodiumIn", "aniFxPodiumOut"}) {
        // The node carries the name that is looked up, and the confetti is its child, so the
        // offset of 1 up and 8 ahead stays with the child wherever the node is placed. The
        // confetti is given 3 here, against 300 for the ones made for the interface.
        raceCommon.AddTemplate(Node(podium).Holding({Confetti(raceCommon, "Confetti", 3).At(0, 1, 8)}));
    }
    AddThrownObjects(raceCommon);
    AddKartEffects(raceCommon);
    AddTrack(game, raceCommon);
    // Comes last, once the config, sounds, screens, karts, effects and track have all been added.
    sample.Finish();
}
