/*
 * Fills the game's data records from JSON rows and derives play values from them. Each constructor
 * reads its row through a RowReader, so a key that it asks for and does not find throws and no
 * record results. Kind numbers become enum values by their place in the arrays below, mostly
 * through Mapped, which throws on a number out of range; a bullet falls back to a default kind
 * instead. Bullets must be read before towers, since a tower copies the bullet that its row names.
 * The other functions combine loaded fields into fire intervals, critical chances, armour, tick
 * damage and bonuses.
 */
#include "games/towerdefence/data/Records.h"

#include <cmath>
#include <stdexcept>

#include "frameworks/pavo/app/AppLog.h"
#include "games/towerdefence/data/RowReader.h"
#include "platform/core/Bounds.h"

namespace Kz9Tower {
namespace {

using BulletType = DataBullet::BulletType;
using BuffType = DataBuff::BuffType;

// The content numbers its kinds in orders of its own.
constexpr std::array kTowerDamage = {DamageType::KINETIC, DamageType::EXPLOSIVE, DamageType::LASER};
// The place in each of these arrays is the number that the content uses, so reordering one changes
// what existing rows mean.
constexpr std::array kTowerTypes = {DataTower::TowerType::SINGLE_SHOT, DataTower::TowerType::FOCUS_LASER};
// This order differs from the enum's: number 1 is FOCUS here, while BulletType 1 is SPLASH. A
// plain cast of the row's number would pick the wrong kind.
constexpr std::array kBulletTypes = {BulletType::NORMAL, BulletType::FOCUS,  BulletType::SPLASH,
                                     BulletType::BOUNCE, BulletType::GORVIK, BulletType::DRONE};
// Numbers 1 and 3 both give SIMPLE_MOD, so SLEEP is number 4 in the content though its enum value
// is 3.
constexpr std::array kBuffTypes = {BuffType::DOT, BuffType::SIMPLE_MOD, BuffType::FREEZE, BuffType::SIMPLE_MOD,
                                   BuffType::SLEEP};
constexpr std::array kPaths = {DataEnemy::EnemyPath::LAND, DataEnemy::EnemyPath::LAND_SHORTCUT,
                               DataEnemy::EnemyPath::SHORTCUT_MAKER, DataEnemy::EnemyPath::FLYING};
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kMostChildren = 20;  ///< Enemies that one enemy leaves at its death, all in one frame.

// Looks a kind up by its content number and throws outside 0 to N - 1, with `what` opening the
// message. For kTowerTypes, which has two entries, number 2 throws "Tower type invalid: 2".
template <std::size_t N, class Kind>
Kind Mapped(const std::array<Kind, N>& kinds, int number, std::string_view what) {
    if (number < 0 || number >= static_cast<int>(N))
        throw std::runtime_error(std::string(what) + " invalid: " + std::to_string(number));
    return kinds[static_cast<std::size_t>(number)];
}

// A value that is no array fails with the same message as one that is too short.
float Element(const engine::Json& params, std::size_t index) {
    if (!params.IsArray() || index >= params.size()) throw std::runtime_error("Bullet params too short");
    return params[index].AsFloat();
}

}  // namespace

DataBullet::DataBullet(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    name = row.Text("name");
    prefabName = row.Text("prefab");
    fxPrefabName = row.Text("fxPrefab");
    soundId = row.Text("soundId");
    sfxHit = row.Text("sfxHit");
    const int number = row.Int("type");
    if (number < 0 || number >= static_cast<int>(kBulletTypes.size())) {
        Pavo::AppLog::Error("DataBullet. Bullet type invalid: " + std::to_string(number));
        // Leaves before "params" is looked at, so a row of an unknown kind does not need that key
        // and its radii stay 0.
        return;
    }
    type = kBulletTypes[static_cast<std::size_t>(number)];
    // What "params" holds goes by place and depends on the kind, so the key is required only for
    // splash and bounce bullets.
    if (IsSplash()) {
        const engine::Json& params = row.Required("params");
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
        // and 4.
        innerRadius = std::nearbyint(Element(params, 0));  // Halves to even.
        outerRadius = std::nearbyint(Element(params, 1));
        splashFactor = Element(params, 2);
        // The fourth element is text, which Element cannot return, so its presence is checked
        // here. The calls above have already made sure that this is an array.
        if (params.size() < 4) throw std::runtime_error("Bullet params too short");
        explosionFxName = params[3].AsString();
    } else if (type == BulletType::BOUNCE) {
        // Only the second element is used, but the array must still hold two for it to be found.
        bounceRadius = Element(row.Required("params"), 1);
    }
}

bool DataBullet::IsSplash() const {
    // These three kinds share one layout of "params", so a kind added here must bring all four
    // elements in its rows.
    return type == BulletType::SPLASH || type == BulletType::GORVIK || type == BulletType::DRONE;
}

DataTower::DataTower(int position, const engine::Json& json, std::span<const DataBullet> bullets) : id(position) {
    const RowReader row(json);
    name = row.Text("name");
    prefabName = row.Text("prefab");
    targetType = row.Int("targetType");
    type = Mapped(kTowerTypes, row.Int("type"), "Tower type");
    damageType = Mapped(kTowerDamage, row.Int("dmgType"), "Tower damage type");
    energyCost = row.Int("energyCost");
    // Counted in shots per second, as FireInterval inverts it to get seconds.
    fireRate = row.Float("fireRate");
    range = row.Float("range");
    damage = row.Float("damage");
    activeTime = row.Float("activeTime");
    cooldownTime = row.Float("cooldownTime");
    // The number is a position in `bullets`. The bullet is copied, so the tower does not depend on
    // the span afterwards; on a miss dataBullet stays empty, and its users must test it.
    const int bullet = row.Int("bulletType");
    if (bullet >= 0 && bullet < static_cast<int>(bullets.size()))
        dataBullet = bullets[static_cast<std::size_t>(bullet)];
    else
        Pavo::AppLog::Error("Bullet data not found for ID:" + std::to_string(bullet));
    idInfo = row.Int("idInfo");
    nextUpgrades = row.Ints("nextUpgrades");
    availableMods = row.Ints("mods");
}

DataMod::DataMod(const engine::Json& json) {
    const RowReader row(json);
    modId = row.Int("modId");
    name = row.Text("name");
    prefabName = row.Text("prefabName");
    priority = row.Int("priority");
    energyCost = row.Int("energyCost");
    frequencyMult = row.Float("frequencyMult");
    rangeMult = row.Float("rangeMult");
    damageMult = row.Float("damageMult");
    overrideBullet = row.Int("overrideBullet");
    idInfo = row.Int("idInfo");
    idBuff = row.Text("idBuff");
    numBounces = row.Int("numBounces");
    lavaDuration = row.Float("lavaDuration");
    lavaDps = row.Float("lavaDps");
    slowPerc = row.Float("slowPerc");
    droneCharges = row.Int("droneCharges");
    droneDmg = row.Float("droneDmg");
    droneRange = row.Float("droneRange");
    droneSpeed = row.Float("droneSpeed");
    droneWait = row.Float("droneWait");
}

// `id` is the position passed in, while fusionId is the number that the row gives itself; nothing
// here makes them agree.
DataModFusion::DataModFusion(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    fusionId = row.Int("fusionId");
    prefabName = row.Text("prefabName");
    overrideBullet = row.Int("overrideBullet");
    baseCritical = row.Float("baseCritical");
    critIncrement = row.Float("critIncrement");
    bulletCritRadius = row.Float("bulletCritRadius");
    bulletCritDmgFactor = row.Float("bulletCritDmgFactor");
    reqMods = row.Ints("reqMods");
}

float DataModFusion::CriticalChance(std::span<const int> fusedLevels) const {
    int levels = 0;
    for (int level : fusedLevels) levels += level;
    return baseCritical + critIncrement * static_cast<float>(levels);
}

// The factors multiply each other: a fireRate of 2 with factors 1.25 and 2 makes 5 shots a second,
// so 0.2 seconds. With nothing fitted the interval is 1 / fireRate. The rate and the factors must
// be above 0 to give a usable time.
float FireInterval(const DataTower& tower, std::span<const DataMod* const> fitted) {
    float speed = 1;
    for (const DataMod* mod : fitted) speed *= mod->frequencyMult;
    return 1 / (tower.fireRate * speed);
}

// The result points into the chosen add-on's own string, so it is valid only as long as that
// record lives. Among models of priority 1, 3 and 3, the second is chosen, as a later one must be
// strictly higher.
const std::string* FittedModel(std::span<const DataMod* const> fitted) {
    const DataMod* chosen = nullptr;
    for (const DataMod* mod : fitted)
        if (!mod->prefabName.empty() && (!chosen || mod->priority > chosen->priority)) chosen = mod;
    return chosen ? &chosen->prefabName : nullptr;
}

DataEnemy::DataEnemy(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    name = row.Text("name");
    prefabName = row.Text("prefab");
    path = Mapped(kPaths, row.Int("path"), "Enemy path");
    // Read from the key "lane"; a number above 0 sets it.
    center = row.Flag("lane");
    maxHp = row.Float("maxHp");
    energyDrop = row.Int("energyDrop");
    moveSpeed = row.Float("moveSpeed");
    leftRightPath = row.Float("leftRightPath");
    kineticArmor = row.Float("kineticArmor");
    laserArmor = row.Float("laserArmor");
    bombArmor = row.Float("bombArmor");
    boomerRadius = row.Float("boomerRadius");
    boomerChance = row.Float("boomerChance");
    shieldPercent = row.Float("shieldPercent");
    shieldRadius = row.Float("shieldRadius");
    berzerkerHpThreshold = row.Float("berzerkerHpThreshold");
    // A negative id means no children, whatever the count says, as CanHaveChildren tests both.
    childrenId = row.Int("childrenId");
    childrenCount = engine::Bounded(row.Int("childrenCount"), 0, kMostChildren, "enemies", "childrenCount");
    defilerWait = row.Float("defilerWait");
    buffId = row.Int("buffId");
    buffTimer = row.Float("buffTimer");
    camoHpThreshold = row.Float("camoHpThreshold");
    maxCamoTimer = row.Float("maxCamoTimer");
    cutscenePrefab = row.Text("cutscenePrefab");
    animTeleport = row.Text("animTeleport");
    fxDefeat = row.Text("fxDefeat");
    fxScale = row.Float("fxScale");
    sfxAppear = row.Text("sfxAppear");
    sfxDefeat = row.Text("sfxDefeat");
    appearTime = row.Float("appearTime");
    disappearTime = row.Float("disappearTime");
}

float DataEnemy::Armor(DamageType type) const {
    switch (type) {
        case DamageType::KINETIC: return kineticArmor;
        case DamageType::LASER: return laserArmor;
        case DamageType::EXPLOSIVE: return bombArmor;
        case DamageType::SPECIAL:
        case DamageType::AIR_TO_AIR: return 0;
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new damage type is not handled.
    return 0;
}

DataBuff::DataBuff(const engine::Json& json) {
    const RowReader row(json);
    buffId = row.Text("buffId");
    rootBuffId = row.Int("rootBuffId");
    type = Mapped(kBuffTypes, row.Int("type"), "Buff type");
    modifierId = row.Text("modifierId");
    modifierValue = row.Float("modifierValue");
    // 1500 in the row becomes 1.5 here. Duration and interval must share a unit, because
    // DamagePerTick divides one by the other.
    duration = row.Float("duration") / kMillisecondsPerSecond;
    interval = row.Float("interval") / kMillisecondsPerSecond;
    fxName = row.Text("fxName");
    fxScaling = row.Flag("fxScaling");
}

// A value of 30 over 3 seconds with a 0.5 second interval gives 30 * 0.5 / 3 = 5 a tick, and six
// ticks make up the 30. An interval of 0 or less means no ticks and gives 0; a row with ticks
// needs a duration above 0, since it is the divisor.
float DataBuff::DamagePerTick() const { return interval > 0 ? modifierValue * interval / duration : 0; }

DataTowerInfo::DataTowerInfo(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    idDamage = row.Int("idDamage");
    idFrequency = row.Int("idFrequency");
    idRange = row.Int("idRange");
}

DataEnemyInfo::DataEnemyInfo(int position, const engine::Json& json) : id(position) {
    const RowReader row(json);
    idHealth = row.Int("idHealth");
    idSpeed = row.Int("idSpeed");
    idSize = row.Int("idSize");
    idResist = row.Int("idResist");
    idWeak = row.Int("idWeak");
}

// Takes no position, as the row itself names the level and frame that it belongs to.
DataCamera::DataCamera(const engine::Json& json) {
    const RowReader row(json);
    level = row.Int("level");
    frame = row.Int("frame");
    cameraX = row.Float("cameraX");
    cameraY = row.Float("cameraY");
    cameraZ = row.Float("cameraZ");
    yaw = row.Float("yaw");
    pitch = row.Float("pitch");
}

DataGame::DataGame(const engine::Json& json) {
    const RowReader row(json);
    cooldownScan = row.Float("cooldownScan");
    cooldownBombard = row.Float("cooldownBombard");
    bombardDamage = row.Float("bombardDamage");
    cooldownFirewall = row.Float("cooldownFirewall");
    firewallDamage = row.Float("firewallDamage");
    firewallDuration = row.Float("firewallDuration");
    sleepModeRadius = row.Float("sleepModeRadius");
    cooldownSleepMode = row.Float("cooldownSleepMode");
    cooldownAirToAir = row.Float("cooldownAirToAir");
    waveSkipEnergyBonus = row.Int("waveSkipEnergyBonus");
    energyInHotspot = row.Int("energyInHotspot");
    towerDisableTime = row.Float("towerDisableTime");
    laserLoopSoundId = row.Int("laserLoopSoundId");
    warningTimePrize = row.Float("warningTimePrize");
    QMVWaitAfterEnemies = row.Float("QMVWaitAfterEnemies");
    QMVLvl11Hp = row.Int("QMVLvl11Hp");
    QMVLvl12Hp = row.Int("QMVLvl12Hp");
}

// Falls in a straight line from the full bonus at progress 0 to nothing at 1, with fractions cut
// off: a bonus of 50 at progress 0.25 gives 37.5, so 37.
int DataGame::WaveSkipBonus(float progress) const {
    return static_cast<int>(static_cast<float>(waveSkipEnergyBonus) * (1 - progress));
}

}  // namespace Kz9Tower
