#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/towerdefence/data/Combat.h"
#include "platform/core/Json.h"

namespace Kz9Tower {

/// A bullet kind, one row of "bullets".
struct DataBullet {
    enum class BulletType { NORMAL = 0, SPLASH = 1, FOCUS = 2, BOUNCE = 3, GORVIK = 4, DRONE = 5 };

    /// An unknown kind logs an error and stays `NORMAL`.
    DataBullet(int position, const engine::Json& row);

    bool IsSplash() const;

    int id;
    std::string name, prefabName, fxPrefabName;
    BulletType type = BulletType::NORMAL;
    std::string soundId, sfxHit;
    float innerRadius = 0, outerRadius = 0, splashFactor = 0;
    std::string explosionFxName;
    float bounceRadius = 0;
};

/// A tower model, one row of "towers".
struct DataTower {
    enum class TowerType { SINGLE_SHOT = 0, FOCUS_LASER = 1 };

    /// `bullets` is looked up by "bulletType"; a position it lacks leaves no bullet, with an error.
    DataTower(int position, const engine::Json& row, std::span<const DataBullet> bullets);

    int id;
    std::string name, prefabName;
    int energyCost, targetType;
    float fireRate, range, damage, activeTime, cooldownTime;
    TowerType type;
    DamageType damageType;
    std::vector<int> nextUpgrades;
    std::vector<int> availableMods;
    std::optional<DataBullet> dataBullet;
    int idInfo;
};

/// One upgrade level of a tower add-on, one row of "mods".
struct DataMod {
    explicit DataMod(const engine::Json& row);

    int modId;
    std::string name, prefabName;
    int priority, energyCost;
    float frequencyMult, rangeMult, damageMult;
    int overrideBullet;  ///< Negative keeps the tower's bullet.
    int idInfo;
    std::string idBuff;
    int numBounces;
    float lavaDuration, lavaDps, slowPerc;
    int droneCharges;
    float droneDmg, droneRange, droneSpeed, droneWait;
};

/// A fusion that several add-ons form together, one row of "modFusions".
struct DataModFusion {
    DataModFusion(int position, const engine::Json& row);

    /// The chance grows with the summed upgrade levels of the fused add-ons.
    float CriticalChance(std::span<const int> fusedLevels) const;

    int id, fusionId;
    std::string prefabName;
    int overrideBullet;
    float baseCritical, critIncrement, bulletCritRadius, bulletCritDmgFactor;
    std::vector<int> reqMods;
};

/// Seconds between a tower's shots, with the attack-speed factors of its add-ons.
float FireInterval(const DataTower& tower, std::span<const DataMod* const> fitted);
/// The model of a tower with add-ons: that of the highest priority among those that have one, the first fitted on a
/// tie; none when no add-on has one.
const std::string* FittedModel(std::span<const DataMod* const> fitted);

/// An enemy kind, one row of "enemies".
struct DataEnemy {
    enum class EnemyPath { LAND = 0, LAND_SHORTCUT = 1, SHORTCUT_MAKER = 2, FLYING = 3 };

    DataEnemy(int position, const engine::Json& row);

    /// The share of a damage type that it ignores; special and air-to-air hits meet none.
    float Armor(DamageType type) const;
    bool CanExplode() const { return boomerRadius > 0 && boomerChance > 0; }
    bool HasShield() const { return shieldRadius > 0; }
    bool CanHaveChildren() const { return childrenId >= 0 && childrenCount > 0; }
    bool CanCamouflage() const { return camoHpThreshold > 0 && maxCamoTimer > 0; }

    int id;
    std::string name, prefabName;
    EnemyPath path;
    bool center;
    float maxHp;
    int energyDrop;
    float moveSpeed, leftRightPath;
    float kineticArmor, laserArmor, bombArmor;
    float boomerRadius, boomerChance, shieldPercent, shieldRadius, berzerkerHpThreshold;
    int childrenId, childrenCount;
    float defilerWait;
    int buffId;
    float buffTimer, camoHpThreshold, maxCamoTimer;
    std::string cutscenePrefab, animTeleport, fxDefeat;
    float fxScale;
    std::string sfxAppear, sfxDefeat;
    float appearTime, disappearTime;
};

/// A timed effect, one row of "buffs". Its times are read in milliseconds and kept in seconds.
struct DataBuff {
    enum class BuffType { DOT = 0, SIMPLE_MOD = 1, FREEZE = 2, SLEEP = 3 };

    explicit DataBuff(const engine::Json& row);

    /// Damage over time deals its whole value in equal ticks over its duration.
    float DamagePerTick() const;

    std::string buffId;
    int rootBuffId;
    BuffType type;
    std::string modifierId;
    float modifierValue, duration, interval;
    std::string fxName;
    bool fxScaling;
};

/// The help-screen ratings of a tower, one row of "towerInfo".
struct DataTowerInfo {
    DataTowerInfo(int position, const engine::Json& row);

    int id, idDamage, idFrequency, idRange;
};

/// The help-screen ratings of an enemy, one row of "enemyInfo".
struct DataEnemyInfo {
    DataEnemyInfo(int position, const engine::Json& row);

    int id, idHealth, idSpeed, idSize, idResist, idWeak;
};

/// A camera key of a level's rail, one row of "camera".
struct DataCamera {
    explicit DataCamera(const engine::Json& row);

    int level, frame;
    float cameraX, cameraY, cameraZ;  ///< Along the camera's own side, up and forward axes.
    float yaw, pitch;                 ///< Degrees.
};

/// The global game values, the object "game".
struct DataGame {
    explicit DataGame(const engine::Json& row);

    /// The bonus for calling the next wave with that share of its wait run.
    int WaveSkipBonus(float progress) const;

    float cooldownScan, cooldownBombard, bombardDamage, cooldownFirewall, firewallDamage, firewallDuration,
        sleepModeRadius, cooldownSleepMode, cooldownAirToAir;
    int waveSkipEnergyBonus, energyInHotspot;
    float towerDisableTime;
    int laserLoopSoundId;
    float warningTimePrize, QMVWaitAfterEnemies;
    int QMVLvl11Hp, QMVLvl12Hp;
};

}  // namespace Kz9Tower
