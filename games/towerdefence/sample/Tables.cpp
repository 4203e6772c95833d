#include <algorithm>
#include <string>
#include <utility>

#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/sample/Content.h"

namespace samples::towerdefence {
namespace {

using engine::Json;

constexpr int kBossLevel = 11;
constexpr int kEnragedBossLevel = 12;
/// The story's levels, which a child reaches in turn; the last two bring the boss.
constexpr int kSampledLevels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, kBossLevel, kEnragedBossLevel};
constexpr int kLessonLevels[] = {2, 3, 5, 7, 8};  ///< The levels that teach, beside level 1.
constexpr int kFlier = 1;
constexpr int kWeaver = 2;
constexpr int kRunner = 3;
// The endless level's heavier walkers, which the story never sends: they grow its waves harder tier by tier.
constexpr int kCricket = 5;          ///< Quick and light.
constexpr int kSnail = 6;            ///< Slow, with a hard shell against bombs and lasers.
constexpr int kScorpion = 7;         ///< Tough, its armour turning half of every laser.
constexpr int kDigger = 8;           ///< Armoured against bullets.
constexpr int kBoomer = 12;          ///< The enemy id of the bug that bursts, which level 3's lesson sends.
constexpr int kMinion = 14;          ///< The enemy id of the boss's minion.
constexpr int kSpeedProjector = 22;  ///< A flier's drop that speeds walkers up.
// The help book keeps four pages for each family of towers, in the order bullets, bombs, lasers: a family's tower,
// its upgrade and its two add-ons; the three fusions come after them.
constexpr int kBulletHelp = 0;
constexpr int kBombHelp = 4;
constexpr int kLaserHelp = 8;
constexpr int kTowerHelpRows = 15;
// The towers' rows: each family's tower, then the stronger one that it upgrades to.
constexpr int kStrongBullet = 1;
constexpr int kStrongBomb = 3;
constexpr int kStrongLaser = 5;
/// The first level to offer the stronger bomb and laser towers: it follows level 3, whose lesson teaches the upgrade.
constexpr int kStrongTowersLevel = 4;

Json Bullet(const char* prefab, int type) {
    return {{"name", "bullet"},
            {"prefab", prefab},
            {"fxPrefab", ""},
            {"soundId", "SND_SHOT"},
            {"sfxHit", "SND_HIT"},
            {"type", type},
            {"params", Json::Array({1.5, 3, 0.5, ""})}};
}

Json Tower(const char* name, const char* prefab, int type, int damageType, int cost, float damage, int bullet, int info,
           Json upgrades = Json::Array(), Json mods = Json::Array()) {
    return {{"name", name},           {"prefab", prefab},
            {"targetType", 0},        {"type", type},
            {"dmgType", damageType},  {"energyCost", cost},
            {"fireRate", 2},          {"range", 16},
            {"damage", damage},       {"activeTime", 3},
            {"cooldownTime", 1},      {"bulletType", bullet},
            {"idInfo", info},         {"nextUpgrades", std::move(upgrades)},
            {"mods", std::move(mods)}};
}

Json Enemy(const char* name = "bug", const char* prefab = "Bug", int maxHp = 20) {
    Json row = Json::Object();
    for (const char* key : {"leftRightPath", "kineticArmor", "laserArmor", "bombArmor", "boomerRadius", "boomerChance",
                            "shieldPercent", "shieldRadius", "berzerkerHpThreshold", "defilerWait", "buffTimer",
                            "camoHpThreshold", "maxCamoTimer", "appearTime", "disappearTime"})
        row.Set(key, 0);
    row.Set("name", name);
    row.Set("prefab", prefab);
    row.Set("cutscenePrefab", std::string(prefab) + "Cutscene");
    row.Set("animTeleport", "EnemyTeleport");
    row.Set("fxDefeat", "");
    row.Set("sfxAppear", "SND_EN_APPEAR");
    row.Set("sfxDefeat", "SND_HIT");
    row.Set("path", 0);
    row.Set("lane", 1);
    row.Set("center", true);
    row.Set("maxHp", maxHp);
    row.Set("energyDrop", 10);
    row.Set("moveSpeed", 3);
    row.Set("childrenId", -1);
    row.Set("childrenCount", 0);
    row.Set("buffId", -1);
    row.Set("fxScale", 1);
    return row;
}

/// Longer than any lesson: a lesson's bursting bug keeps its tower out of action until the lesson frees it.
constexpr int kADayMs = 24 * 60 * 60 * 1000;

Json Buff(const char* id, int group, int type, int milliseconds = 3000) {
    return {{"buffId", id},         {"rootBuffId", group},      {"type", type},    {"modifierId", "mod_speed"},
            {"modifierValue", 0.5}, {"duration", milliseconds}, {"interval", 500}, {"fxName", ""},
            {"fxScaling", 0}};
}

/// A tower out of action, for `milliseconds` unless something frees it first, smokes under a dizzy star.
Json TowerDisable(const char* id, int milliseconds = 3000) {
    Json disable = Buff(id, 11, 1, milliseconds);
    disable.Set("fxName", "aniFxTowerDisabled");
    return disable;
}

/// A walker in a flier's speed projector hurries, with dots streaming off it.
Json FlyingSpeed() {
    Json speed = Buff(Kz9Tower::Constants::BUFF_FLYING_SPEED, 22, 1);
    speed.Set("fxName", "aniFxBuffSpeed");
    return speed;
}

/// A walker that has gone through the hero's firewall walks at half its speed for a while.
Json FirewallSlow() {
    Json slow = Buff(Kz9Tower::Constants::BUFF_FIREWALL_SLOW, 23, 1, 4000);
    slow.Set("modifierValue", -0.5);
    return slow;
}

constexpr int kLessonCountdown = 300000;  ///< Milliseconds before a lesson's first bugs, unless they are called.

Json Item(int amount, int delay, int gap, bool closes, int introduces = -1, int enemy = 0) {
    return {{"name", "bugs"},
            {"enemyId", enemy},
            {"amount", amount},
            {"delay", delay},
            {"waveSeparator", closes ? 1 : 0},
            {"sheep", 0},
            {"energy", 0},
            {"minSpawnDelay", gap},
            {"maxSpawnDelay", gap + 1},
            {"tutEnemyId", introduces}};
}

/// The three towers, and the upgrades that the level offers.
Json TowersOffered(int level) {
    if (level < kStrongTowersLevel) return Json::Array({0, kStrongBullet, 2, 4});
    return Json::Array({0, kStrongBullet, 2, kStrongBomb, 4, kStrongLaser});
}

Json Level(int id, Json towerTutorials) {
    return {{"portal2Frame", 0},
            {"levelId", id},
            {"hp", 10},
            {"hpC1", 5},
            {"hpC2", 3},
            {"energy", 300},
            {"energyC1", 200},
            {"energyC2", 150},
            {"enemyEnergyC1", 1},
            {"enemyEnergyC2", 1},
            {"challengeType1", 0},
            {"challengeType2", 3},
            {"towersAvailable", TowersOffered(id)},
            {"towersAvailableC1", Json::Array({0})},
            {"towersAvailableC2", Json::Array({0})},
            {"modsAvailable", Json::Array()},
            {"modsAvailableC1", Json::Array()},
            {"modsAvailableC2", Json::Array()},
            {"towerTutorials", std::move(towerTutorials)},
            {"protocolsAvailable", Json::Array({0, 0, 0, 0})},
            {"sheepFor3Stars", 10},
            {"sheepFor2Stars", 7}};
}

/// A level with a lesson; levels 3 and 7 offer the protocol that their lesson's scripted attack asks for. The card of
/// what a lesson shows comes first and opens its page of the help book: level 2's bomb tower, which stands ready
/// there, and the stronger bullet tower that level 3's lesson upgrades to.
Json LessonLevel(int id) {
    Json level = Level(id, id == 2   ? Json::Array({kBombHelp})
                           : id == 3 ? Json::Array({kBulletHelp + 1})
                                     : Json::Array());
    if (id == 3) level.Set("protocolsAvailable", Json::Array({1, 0, 0, 0}));
    if (id == 7) level.Set("protocolsAvailable", Json::Array({0, 0, 1, 0}));
    return level;
}

constexpr int kAddOnsLevel = 10;  ///< The first level to offer the add-ons.
Json AddOnKinds() { return Json::Array({1, 2, 3, 4, 5, 6}); }

/// The endless level: the story's towers, its add-ons and the robot's four protocols, so that a long run's energy
/// still buys something once both pads' towers are upgraded.
Json EndlessLevel() {
    Json level = Level(Kz9Tower::Constants::ENDLESS_LEVEL, Json::Array());
    level.Set("protocolsAvailable", Json::Array({1, 1, 1, 1}));
    level.Set("modsAvailable", AddOnKinds());
    level.Set("hp", 5);
    return level;
}

/// The level that brings the add-ons: their cards at its start open their pages of the help book, and with them the
/// pages of the fusions that two of them make.
Json AddOnsLevel() {
    Json level = Level(kAddOnsLevel, Json::Array({kBulletHelp + 2, kBulletHelp + 3, kBombHelp + 2, kBombHelp + 3,
                                                  kLaserHelp + 2, kLaserHelp + 3}));
    level.Set("modsAvailable", AddOnKinds());
    return level;
}

bool BringsTheBoss(int level) { return level == kBossLevel || level == kEnragedBossLevel; }

/// A boss's level, where all four of the hero's protocols are offered, and the add-ons.
Json BossLevel(int id) {
    Json level = Level(id, Json::Array());
    level.Set("protocolsAvailable", Json::Array({1, 1, 1, 1}));
    level.Set("modsAvailable", AddOnKinds());
    return level;
}

constexpr int kGorvikShell = 10;  ///< The hero's bombard shell's row.
constexpr int kBounceShot = 3;    ///< The bouncing bullet of the bounce add-on.
constexpr int kDroneBomb = 4;     ///< What the drone drops, and the drone tower lobs up to it.

/// One level of a tower add-on: its kind, the model of the tower that wears it, and what it changes.
Json AddOn(int modId, const char* model, int cost, std::initializer_list<std::pair<const char*, Json>> changes = {}) {
    Json row{{"modId", modId},       {"name", "addon"},    {"prefabName", model}, {"priority", 1},
             {"energyCost", cost},   {"frequencyMult", 1}, {"rangeMult", 1},      {"damageMult", 1},
             {"overrideBullet", -1}, {"idInfo", 0},        {"idBuff", ""},        {"numBounces", 0},
             {"lavaDuration", 0},    {"lavaDps", 0},       {"slowPerc", 0},       {"droneCharges", 0},
             {"droneDmg", 0},        {"droneRange", 0},    {"droneSpeed", 0},     {"droneWait", 0}};
    for (const auto& [key, value] : changes) row.Set(key, value);
    return row;
}

/// The add-ons of the boss's level: two barrels (in two levels) and bouncing shots on the second bullet tower, which
/// fuse into bouncing shots that may burst; lava and a stunning beam on the second laser, which fuse into a freezing
/// lava; a shock wave and a drone on the second bomb tower.
Json AddOns() {
    return Json::Array(
        {AddOn(1, "TowerBulletDouble", 20, {{"damageMult", 1.25}, {"idInfo", kBulletHelp + 2}}),
         AddOn(1, "TowerBulletDouble", 30, {{"damageMult", 1.5}, {"idInfo", kBulletHelp + 2}}),
         AddOn(2, "", 20, {{"overrideBullet", kBounceShot}, {"numBounces", 3}, {"idInfo", kBulletHelp + 3}}),
         AddOn(3, "", 40, {{"lavaDuration", 3}, {"lavaDps", 4}, {"idInfo", kLaserHelp + 2}}),
         AddOn(4, "", 40, {{"idBuff", "buff_stun"}, {"idInfo", kLaserHelp + 3}}),
         AddOn(6, "", 60, {{"idBuff", "buff_stun"}, {"rangeMult", 0.75}, {"idInfo", kBombHelp + 2}}),
         AddOn(5, "TowerBombDrone", 60,
               {{"overrideBullet", kDroneBomb},
                {"droneCharges", 2},
                {"droneDmg", 40},
                {"droneRange", 20},
                {"droneSpeed", 14},
                {"droneWait", 1},
                {"idInfo", kBombHelp + 3}})});
}

Json Fusions() {
    const auto fusion = [](int id, const char* model, Json required) {
        return Json{{"fusionId", id},           {"prefabName", model},           {"overrideBullet", -1},
                    {"baseCritical", 0.2},      {"critIncrement", 0.1},          {"bulletCritRadius", 4},
                    {"bulletCritDmgFactor", 2}, {"reqMods", std::move(required)}};
    };
    return Json::Array({fusion(1, "TowerBulletFusion", Json::Array({1, 2})), fusion(2, "", Json::Array({5, 6})),
                        fusion(3, "", Json::Array({3, 4}))});
}

/// The bullets of the towers, then rows that nothing fires, up to the hero's shell: a wide blast of its own.
Json Bullets() {
    Json rows = Json::Array({Bullet("BulletShot", 0), Bullet("BulletBomb", 2), Bullet("BulletBeam", 1)});
    Json bounce = Bullet("BulletShot", 3);
    bounce.Set("params", Json::Array({0, 12}));
    rows.Add(std::move(bounce));
    rows.Add(Bullet("BulletBomb", 5));
    while (static_cast<int>(rows.size()) < kGorvikShell) rows.Add(Bullet("BulletShot", 0));
    Json shell = Bullet("GorvikShell", 4);
    shell.Set("params", Json::Array({6, 8, 1, "aniFxBombardBlast"}));
    rows.Add(std::move(shell));
    return rows;
}

/// The rail view stands back from the rail, so that a pad a quarter of the way along it, where the robot's flight to
/// it zooms in, and the other pad with its ring, both fit the 720 x 1280 frame.
Json CameraKey(int level) {
    constexpr float kBack = -20;
    return {{"level", level},   {"frame", 0}, {"cameraX", 0}, {"cameraY", 0},
            {"cameraZ", kBack}, {"yaw", 0},   {"pitch", 20}};
}

/// A flier that drops a projector which speeds up the walkers in it.
Json Flier() {
    Json row = Enemy("flier", "Flier", 20);
    row.Set("path", 3);
    row.Set("buffId", kSpeedProjector);
    row.Set("buffTimer", 4);
    row.Set("moveSpeed", 2.5f);
    return row;
}

/// A bug that bursts when it is stopped, and puts the nearest tower out of action. Level 3's lesson sends a wave of
/// them to walk while the child reads its card, with nothing to touch: they go slowly, the first taking over a minute
/// from the gate to the flock, so that a child who watches them long before closing the card keeps every sheep.
Json Boomer() {
    Json row = Enemy("boomer", "Boomer", 10);
    row.Set("boomerRadius", 40);
    row.Set("boomerChance", 1);
    row.Set("moveSpeed", 0.75f);
    return row;
}

/// A walker of the endless level: its hit points, speed and armour against each damage.
Json HeavyWalker(const char* name, const char* prefab, int maxHp, float speed,
                 std::initializer_list<std::pair<const char*, float>> armour) {
    Json row = Enemy(name, prefab, maxHp);
    row.Set("moveSpeed", speed);
    for (const auto& [key, share] : armour) row.Set(key, share);
    return row;
}

/// The bug at id 0, the flier at 1, the weaver that opens the boss level's shortcut at 2 and the runner that takes
/// it at 3, the endless level's cricket, snail, scorpion and digger at 5 to 8, the bursting bug of level 3's lesson at
/// 12, the flier of level 7's at 13, the boss's minion at 14; the kinds between are walkers of the bug's look, which no
/// wave of the sample brings.
Json Enemies() {
    Json weaver = Enemy("weaver", "Weaver", 30);
    weaver.Set("path", 2);
    weaver.Set("defilerWait", 3);
    Json runner = Enemy("runner", "Runner", 20);
    runner.Set("path", 1);
    Json rows = Json::Array({Enemy(), Flier(), std::move(weaver), std::move(runner), Enemy()});
    rows.Add(HeavyWalker("cricket", "Cricket", 30, 5, {}));
    rows.Add(HeavyWalker("snail", "Snail", 200, 1.5f, {{"bombArmor", 0.5f}, {"laserArmor", 0.5f}}));
    rows.Add(HeavyWalker("scorpion", "Scorpion", 120, 3, {{"laserArmor", 0.5f}}));
    rows.Add(HeavyWalker("digger", "Digger", 80, 2.5f, {{"kineticArmor", 0.5f}}));
    for (int id = kDigger + 1; id < kBoomer; ++id) rows.Add(Enemy());
    rows.Add(Boomer());
    rows.Add(Flier());
    rows.Add(Enemy("minion", "Minion", 30));
    return rows;
}

/// The ratings of every tower help, the towers' own at their help ids.
Json TowerHelp() {
    Json rows = Json::Array();
    for (int id = 0; id < kTowerHelpRows; ++id) {
        if (id == kBulletHelp || id == kBulletHelp + 1)
            rows.Add(Json{{"idDamage", 2 + id - kBulletHelp}, {"idFrequency", 4}, {"idRange", 3}});
        else if (id == kBombHelp || id == kBombHelp + 1)
            rows.Add(Json{{"idDamage", 5}, {"idFrequency", 2}, {"idRange", 2 + id - kBombHelp}});
        else if (id == kLaserHelp || id == kLaserHelp + 1)
            rows.Add(Json{{"idDamage", 3 + id - kLaserHelp}, {"idFrequency", 5}, {"idRange", 3}});
        else
            rows.Add(Json{{"idDamage", 1 + id % 5}, {"idFrequency", 1 + (id + 2) % 5}, {"idRange", 1 + (id + 4) % 5}});
    }
    return rows;
}

/// The ratings of every kind of enemy.
Json EnemyHelp() {
    // The first bug has no armour: it resists nothing, and the lesson's first towers fell it best.
    const auto help = [](int health, int speed, int size, int resists, int weakTo) {
        return Json{
            {"idHealth", health}, {"idSpeed", speed}, {"idSize", size}, {"idResist", resists}, {"idWeak", weakTo}};
    };
    constexpr int kBullets = 1, kBombs = 2, kLasers = 3, kNothing = 4;
    // The endless level's walkers resist what their armour turns.
    const std::pair<int, Json> heavy[] = {{kCricket, help(1, 5, 1, kNothing, kBullets)},
                                          {kSnail, help(5, 1, 3, kBombs, kBullets)},
                                          {kScorpion, help(4, 3, 3, kLasers, kBullets)},
                                          {kDigger, help(3, 2, 2, kBullets, kLasers)}};
    Json rows = Json::Array({help(2, 3, 1, kNothing, kBullets)});
    for (int id = 1; id < 16; ++id) {
        const auto known = std::ranges::find(heavy, id, &std::pair<int, Json>::first);
        rows.Add(known != std::end(heavy)
                     ? known->second
                     : help(1 + id % 5, 1 + (id + 2) % 5, 1 + (id + 1) % 5, 1 + id % 3, 1 + (id + 1) % 3));
    }
    return rows;
}

/// The lessons of levels 3, 5, 7 and 8 go on at the first press of the next-wave button, as do levels 1 and 2: a first
/// wave of no bugs puts that button up at once, and the bugs wait for it, or for five minutes.
Json LessonWaves() {
    return Json::Array({Item(0, 1000, 1000, true), Item(3, kLessonCountdown, 1500, true), Item(5, 6000, 1000, true)});
}

constexpr int kBuildingCountdown = 30000;  ///< Milliseconds for a child to build on a level's empty pads.

/// The boss's level: bugs, a flier, a weaver that opens the shortcut, and the runners that take it. Its pads start
/// empty, as a level without a lesson: a first wave of no bugs puts the next-wave button up at once, and the bugs wait
/// for it, or for a child's while of building. The three kinds that the story meets here first are introduced as they
/// come, which puts each in the help book's bugs.
Json BossLevelWaves() {
    return Json::Array({Item(0, 1000, 1000, true), Item(3, kBuildingCountdown, 1500, true),
                        Item(1, 3000, 1000, false, kFlier, kFlier), Item(1, 500, 1000, false, kWeaver, kWeaver),
                        Item(5, 1000, 1000, true), Item(2, 6000, 1500, true, kRunner, kRunner)});
}

bool TeachesALesson(int level) { return std::ranges::find(kLessonLevels, level) != std::end(kLessonLevels); }

/// A challenge opens on empty pads, with fewer sheep and less energy than its level: as a level without a lesson, a
/// first wave of no bugs puts the next-wave button up at once, and the bugs wait for it, or for a child's while of
/// building.
Json ChallengeWaves() {
    return Json::Array({Item(0, 1000, 1000, true), Item(3, kBuildingCountdown, 1500, true), Item(6, 6000, 1000, true)});
}

/// A level without a lesson: more bugs than its flock, so that towers are needed. Its pads start empty: a first wave
/// of no bugs puts the next-wave button up at once, and the bugs wait for it, or for a child's while of building.
Json PlainWaves() {
    return Json::Array({Item(0, 1000, 1000, true), Item(4, kBuildingCountdown, 1500, true), Item(8, 6000, 1000, true)});
}

/// Level 1, which introduces the laser that its lesson builds; the lessons' levels and the plain ones between them, of
/// which level 4 introduces the stronger bomb and laser towers; the boss's and the endless level.
Json Levels() {
    Json levels = Json::Array({Level(1, Json::Array({kLaserHelp}))});
    for (const int level : kSampledLevels) {
        if (level == 1 || BringsTheBoss(level)) continue;
        levels.Add(TeachesALesson(level)         ? LessonLevel(level)
                   : level == kAddOnsLevel       ? AddOnsLevel()
                   : level == kStrongTowersLevel ? Level(level, Json::Array({kBombHelp + 1, kLaserHelp + 1}))
                                                 : Level(level, Json::Array()));
    }
    levels.Add(BossLevel(kBossLevel));
    levels.Add(BossLevel(kEnragedBossLevel));
    levels.Add(EndlessLevel());
    return levels;
}

Json CameraKeys() {
    Json keys = Json::Array();
    for (const int level : kSampledLevels) keys.Add(CameraKey(level));
    keys.Add(CameraKey(Kz9Tower::Constants::ENDLESS_LEVEL));
    return keys;
}

Json Game() {
    Json game = Json::Object();
    for (const char* key : {"cooldownBombard", "bombardDamage", "cooldownFirewall", "firewallDamage",
                            "firewallDuration", "sleepModeRadius", "cooldownSleepMode", "cooldownAirToAir",
                            "towerDisableTime", "laserLoopSoundId", "warningTimePrize", "QMVWaitAfterEnemies"})
        game.Set(key, 1);
    game.Set("cooldownScan", 5);
    game.Set("cooldownBombard", 25);
    game.Set("bombardDamage", 100);
    game.Set("cooldownFirewall", 25);
    game.Set("firewallDamage", 5);
    game.Set("firewallDuration", 15);
    game.Set("cooldownAirToAir", 20);
    game.Set("cooldownSleepMode", 30);
    game.Set("waveSkipEnergyBonus", 50);
    game.Set("energyInHotspot", 40);
    // The boss waits long enough after its wave for the minion to reach the towers, and loses a hit point for each
    // minion defeated.
    game.Set("QMVWaitAfterEnemies", 25);
    game.Set("QMVLvl11Hp", 2);
    game.Set("QMVLvl12Hp", 3);
    return game;
}

}  // namespace

Json Config() {
    Json physics = Json::Array();
    // The zoom spheres only mark the camera's stops for its rays: nothing that walks or flies meets them.
    using namespace Kz9Tower::Constants;
    Json apart = Json::Object();
    apart.Set(std::to_string(LAYER_GAME_ACTORS), 0);
    for (int layer = 0; layer < 16; ++layer) physics.Add(layer == LAYER_ZOOM_SPHERE ? apart : Json::Object());
    Json towers = Json::Array();
    // Each family's tower upgrades to a stronger one, which takes the family's add-ons.
    towers.Add(Tower("bullet", "TowerBullet1", 0, 0, 100, 14, 0, kBulletHelp, Json::Array({kStrongBullet})));
    towers.Add(Tower("bullet2", "TowerBullet1", 0, 0, 50, 20, 0, kBulletHelp + 1, Json::Array(), Json::Array({1, 2})));
    towers.Add(Tower("bomb", "TowerBomb1", 0, 1, 150, 12, 1, kBombHelp, Json::Array({kStrongBomb})));
    towers.Add(Tower("bomb2", "TowerBomb1", 0, 1, 80, 16, 1, kBombHelp + 1, Json::Array(), Json::Array({6, 5})));
    towers.Add(Tower("laser", "TowerLaser1", 1, 2, 120, 14, 2, kLaserHelp, Json::Array({kStrongLaser})));
    towers.Add(Tower("laser2", "TowerLaser1", 1, 2, 60, 20, 2, kLaserHelp + 1, Json::Array(), Json::Array({3, 4})));
    Json config{
        {"game", Game()},
        {"physics", physics},
        {"bullets", Bullets()},
        {"towers", towers},
        {"mods", AddOns()},
        {"modFusions", Fusions()},
        {"enemies", Enemies()},
        {"buffs", Json::Array({Buff("buff_berzerker", 1, 1), TowerDisable("buff_boomerDisable"),
                               TowerDisable("buff_boomerDisableInf", kADayMs), Buff("buff_sleep", 5, 4), FlyingSpeed(),
                               FirewallSlow(), Buff("buff_stun", 24, 1, 1000), Buff("buff_lava", 25, 0, 1000),
                               Buff("buff_freeze", 26, 2, 2000),
                               // The boss's disable lasts until its minion falls or it moves on.
                               TowerDisable(Kz9Tower::Constants::BUFF_BOSS_DISABLE, 60000)})},
        {"levels", Levels()},
        {"camera", CameraKeys()},
        {"towerInfo", TowerHelp()},
        {"enemyInfo", EnemyHelp()},
        // A first visit's lesson ends by calling the bugs with the next-wave button: a first wave of no bugs puts
        // that button up at once, and the first bugs wait for it, or for five minutes.
        {"waves1",
         Json::Array({Item(0, 1000, 1000, true), Item(3, kLessonCountdown, 1500, true, 0), Item(8, 6000, 1000, true)})},
        // The lessons' levels: bugs that wait for the lesson, then a second wave.
        // Level 2's lesson ends at a bush or at the next-wave button, and only then does a defeat end the level:
        // its bugs too wait for that button.
        {"waves2",
         Json::Array({Item(0, 1000, 1000, true), Item(3, kLessonCountdown, 1500, true), Item(5, 6000, 1000, true)})},
        {"waves11", BossLevelWaves()},
        {"waves12", BossLevelWaves()},
        // The boss's one wave: a bug, then its minion.
        {"wavesQMV11", Json::Array({Item(1, 500, 800, false), Item(1, 1000, 800, true, -1, kMinion)})},
        {"wavesQMV12", Json::Array({Item(1, 500, 800, false), Item(1, 1000, 800, true, -1, kMinion)})},
        // The endless level's bosses summon these: the one that leaves towers alone, and the one that attacks them.
        {"wavesQMV13", Json::Array({Item(1, 500, 800, false), Item(1, 1000, 800, true, -1, kMinion)})},
        {"wavesQMV14", Json::Array({Item(1, 500, 800, false), Item(1, 1000, 800, true, -1, kMinion)})}};
    for (const int level : kSampledLevels)
        if (level != 1 && level != 2 && !BringsTheBoss(level))  // Their waves are set above.
            config.Set("waves" + std::to_string(level), TeachesALesson(level) ? LessonWaves() : PlainWaves());
    // Every won level offers its two challenges, so each level of the sample has waves for both.
    for (const int level : kSampledLevels)
        for (const int challenge : {1, 2})
            config.Set("waves" + std::to_string(level) + "C" + std::to_string(challenge),
                       BringsTheBoss(level) ? BossLevelWaves() : ChallengeWaves());
    return config;
}

/// The kinds that the endless level sends and the story never does.
bool OnlyTheEndlessSends(int enemy) { return enemy >= kCricket && enemy <= kDigger; }

/// A tier's wave: each group of walkers after the one before, a walker every `gap` milliseconds; the last closes it.
/// A group of the endless level's own walkers introduces its kind, as the story's levels introduce theirs: the first
/// of a run to come raises the new-bug alert, and the child meets it in the help book.
Json TierWave(std::initializer_list<std::pair<int, int>> groups, int gap) {
    Json wave = Json::Array();
    int left = static_cast<int>(groups.size());
    for (const auto& [enemy, amount] : groups)
        wave.Add(Item(amount, 500, gap, --left == 0, OnlyTheEndlessSends(enemy) ? enemy : -1, enemy));
    return wave;
}

/// Tier n weighs n: its waves are worth n light bugs, its higher tiers sending the heavier walkers closer together, so
/// that the weight that grows by two a wave past the table brings more of them at once, each harder to stop. Of a pool
/// of several waves the last is never drawn: each pool ends with its first again. The table's first waves are light;
/// past it, every tenth brings the boss that attacks towers.
Json Endless() {
    using Group = std::pair<int, int>;  // an enemy id, and how many
    constexpr int kBug = 0;
    const Json pools[][2] = {
        {TierWave({Group{kBug, 1}}, 800), TierWave({Group{kCricket, 1}}, 800)},
        {TierWave({Group{kBug, 2}}, 800), TierWave({Group{kCricket, 2}}, 700)},
        {TierWave({Group{kCricket, 3}}, 600), TierWave({Group{kDigger, 1}, Group{kBug, 1}}, 700)},
        {TierWave({Group{kDigger, 2}}, 600), TierWave({Group{kBug, 2}, Group{kCricket, 2}}, 500)},
        {TierWave({Group{kScorpion, 1}, Group{kDigger, 1}}, 500), TierWave({Group{kCricket, 5}}, 400)},
        {TierWave({Group{kSnail, 1}, Group{kScorpion, 1}}, 500), TierWave({Group{kDigger, 3}}, 400)},
        {TierWave({Group{kScorpion, 1}, Group{kDigger, 2}}, 400),
         TierWave({Group{kSnail, 1}, Group{kCricket, 4}}, 400)},
    };
    Json endless = Json::Object();
    for (std::size_t tier = 0; tier < std::size(pools); ++tier) {
        // A pool is its waves' items in a row, each wave closed by its last.
        Json pool = Json::Array();
        for (const Json* wave : {&pools[tier][0], &pools[tier][1], &pools[tier][0]})
            for (const Json& item : wave->items()) pool.Add(item);
        endless.Set("tier" + std::to_string(tier + 1), std::move(pool));
    }
    const auto row = [](int weight, int boss) {
        return Json{{"tierWeight", weight},        {"delay", 6000}, {"bothSpawnPoints", false}, {"bossType", boss},
                    {"bossHp", boss < 0 ? -1 : 2}, {"targets", 1}};
    };
    endless.Set("endlessWaves", Json::Array({row(2, -1), row(4, -1), row(7, -1), row(10, -1), row(13, 1)}));
    return endless;
}

/// The story's two books: how the bugs came for the sheep, and how the robot sent them home.
Json StoryBook() {
    const auto page = [](int book, const char* text, const char* name, int frame) {
        return Json{
            {"cutsceneId", book}, {"textId", text}, {"nameId", name}, {"clip", "story_pictures"}, {"frame", frame}};
    };
    return {{"cutscene", Json::Array({page(0, "STR_STORY_OPENING_1", "STR_STORY_NAME_SHEPHERD", 1),
                                      page(0, "STR_STORY_OPENING_2", "STR_STORY_NAME_ROBOT", 2),
                                      page(0, "STR_STORY_OPENING_3", "", 3),
                                      page(1, "STR_STORY_ENDING_1", "STR_STORY_NAME_ROBOT", 4),
                                      page(1, "STR_STORY_ENDING_2", "STR_STORY_NAME_SHEPHERD", 5)})}};
}

}  // namespace samples::towerdefence
