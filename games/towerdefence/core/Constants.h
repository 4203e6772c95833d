/*
 * Gives the game one place for the names of its bundles, buffs, music and sounds and for its
 * layer, level, challenge and trophy numbers. The strings are lookup keys, so a value changed here
 * but not in the data that uses it makes the lookup miss. They are plain char arrays: == between
 * two of them compares addresses, so one side has to be a std::string or std::string_view. Being
 * inline constexpr, each stays a single definition however many sources include it.
 */
#pragma once

#include <array>
#include <string>

#include "frameworks/pavo/bundles/BundleTraits.h"

// The game's names and numbers, which its scenes, tables and save share.
namespace Kz9Tower::Constants {

// Bundles.
inline constexpr char AB_INIT_ASSETS[] = "kz9_init_assets";
inline constexpr char AB_INIT_SCENE[] = "kz9_init_scene";
inline constexpr char AB_COMMON_ASSETS[] = "kz9_common_assets";
inline constexpr char AB_GAME_COMMON_ASSETS[] = "kz9_gameplay_common_assets";
inline constexpr char AB_GAME_COMMON_SCENE[] = "kz9_gameplay_common_scene";
// The number has to be appended to a std::string: AB_GAME_AREA_ASSETS + 2 on the bare array would
// skip two characters instead. Done properly, area 2 gives kz9_gameplay_assets_area2.
inline constexpr char AB_GAME_AREA_ASSETS[] = "kz9_gameplay_assets_area";  ///< An area number follows.
// Already ends in its underscore, unlike the area prefix.
inline constexpr char AB_GAME_AREA_SCENE[] = "kz9_gameplay_scene_";        ///< A level number follows.
inline constexpr char AB_METAMAP_SCENE[] = "kz9_ui_metamap_scene";
inline constexpr char AB_METAMAP_ASSETS[] = "kz9_ui_metamap_assets";
/// The game's own kind of bundle, beside the framework's: the map's looks and effects.
inline constexpr Pavo::AssetType UI_METAMAP{"UI_METAMAP"};

// Engine layers.
inline constexpr int LAYER_DEFAULT = 0;
inline constexpr int LAYER_IGNORE_RAY = 2;
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_ENVIRONMENT = 9;
inline constexpr int LAYER_GAME_ACTORS = 10;
inline constexpr int LAYER_NAV_MESH = 11;
inline constexpr int LAYER_ZOOM_SPHERE = 12;
inline constexpr int LAYER_BULLETS = 13;
inline constexpr int LAYER_MNTN_ROAD = 14;  ///< The ground.
inline constexpr int LAYER_BLOCKER = 15;
// A mask has one bit per layer, so 1 << 9 is 512. The bare layer number 9 would also compile where
// a mask is expected, but its set bits are 0 and 3, which select layers 0 and 3 instead.
inline constexpr int LMASK_ENVIRONMENT = 1 << LAYER_ENVIRONMENT;

// Buffs and add-ons, by their ids in the tables.
inline constexpr char BUFF_LAVA[] = "buff_lava";
inline constexpr char BUFF_SPARKS[] = "buff_sparks";
inline constexpr char BUFF_SLOW[] = "buff_cold_slow";
inline constexpr char BUFF_FREEZE[] = "buff_freeze";
inline constexpr char BUFF_SLEEP[] = "buff_sleep";
inline constexpr char BUFF_INC_ARMOR[] = "buff_inc_armor";
inline constexpr char BUFF_DEC_ARMOR[] = "buff_dec_armor";
// This id is also the beginning of the next one, buff_swave2_vacc, so ids have to be compared
// whole and not by prefix. The same holds for buff_boomerDisable and buff_boomerDisableInf.
inline constexpr char BUFF_SHOCKWAVE_SPREAD[] = "buff_swave2";
inline constexpr char BUFF_SHOCKWAVE_VACC[] = "buff_swave2_vacc";
inline constexpr char BUFF_BERZERKER[] = "buff_berzerker";
inline constexpr char BUFF_TOWER_BOOMER[] = "buff_boomerDisable";
inline constexpr char BUFF_TOWER_BOOMER_INFINITE[] = "buff_boomerDisableInf";
inline constexpr char BUFF_BOSS_DISABLE[] = "buff_bossDisable";
inline constexpr char BUFF_FIREWALL_SLOW[] = "buff_firewall_slow";
inline constexpr char BUFF_SHIELDER[] = "buff_shielder_armor";
inline constexpr char BUFF_FLYING_SPEED[] = "buff_flying_speed";
inline constexpr char BUFF_FLYING_HEAL[] = "buff_flying_heal";

inline constexpr int BUFF_TOWER_BOOMER_ID = 11;
inline constexpr int BUFF_FLYING_SPEED_ID = 22;
inline constexpr int BUFF_FLYING_HEAL_ID = 23;
inline constexpr int ID_FLYING_REGULAR = 6;
inline constexpr int ID_QMV_MINION = 14;
inline constexpr int ID_EQMV_MINION = 15;

// Levels, challenges and trophies.
inline constexpr int NUM_LVLS = 12;
// Twelve levels by fours make three areas: 1 to 4, 5 to 8 and 9 to 12.
inline constexpr int LVLS_PER_AREA = 4;
// One past the last story level, so a loop from 1 to NUM_LVLS leaves it out. Plain division would
// put it in a fourth area, as (13 - 1) / 4 + 1 is 4, but it counts as area 3. Its music is still
// the fourth entry of MUS_GAMEPLAY, which area - 1 = 2 does not reach, so that entry has to be
// chosen separately.
inline constexpr int ENDLESS_LEVEL = 13;
// Counts the values 0 to 2, NO_CHALLENGE included, so it can size an array indexed by challenge.
inline constexpr int NUMBER_CHALLENGES = 3;  ///< The level itself and its two challenges.
inline constexpr int NO_CHALLENGE = 0;
inline constexpr int CHALLENGE_1 = 1;
inline constexpr int CHALLENGE_2 = 2;
// A numbering of its own, apart from the challenge numbers above: 1 is CHALLENGE_1 there and
// CHALLENGE_TYPE_BOMB here. Both are plain ints, so the compiler does not notice when one is
// passed for the other.
inline constexpr int CHALLENGE_TYPE_BULLET = 0;
inline constexpr int CHALLENGE_TYPE_BOMB = 1;
inline constexpr int CHALLENGE_TYPE_LASER = 2;
inline constexpr int CHALLENGE_TYPE_SHEEP = 3;
// The ids below run from 0 to 5 without gaps. The cheat that grants a random trophy counts on the
// endless one being last.
inline constexpr int NUM_TROPHIES = 6;
inline constexpr int ID_TROPHY_BUGS1 = 0;
inline constexpr int ID_TROPHY_BUGS2 = 1;
inline constexpr int ID_TROPHY_PROTOCOL1 = 2;
inline constexpr int ID_TROPHY_PROTOCOL2 = 3;
inline constexpr int ID_TROPHY_STARS = 4;
inline constexpr int ID_TROPHY_ENDLESS = 5;
inline constexpr int UNLOCK_ENDLESS_STARS = 50;

/// The number under which each enemy id is shown in the guide: its alert picture, title and help entry.
inline constexpr std::array<int, 16> GUID_ENEMY_MAP = {1, 2, 3, 6, 4, 7, 9, 10, 8, 12, 11, 5, 1, 1, 13, 14};

// Music.
inline constexpr char MUS_TITLE[] = "MUS_TITLE";
inline constexpr char MUS_WIN[] = "MUS_WIN";
inline constexpr char MUS_LOSE[] = "MUS_LOSE";
inline constexpr char MUS_FINAL_CUTSCENE[] = "MUS_FINAL_CUTSCENE";
/// By area - 1; the endless level plays the last.
inline constexpr std::array<const char*, 4> MUS_GAMEPLAY = {"MUS_AREA1", "MUS_AREA2", "MUS_AREA3", "MUS_AREA4"};

// Sounds: each id is its name, but for the three whose table names differ.
inline constexpr char SND_CLICK[] = "SND_UI_CLICK";
inline constexpr char SND_PLAY_BUTTON[] = "SND_PLAY_BUTTON";
inline constexpr char SND_UI_INFO[] = "SND_UI_INFO";
inline constexpr char SND_UI_PAUSE[] = "SND_UI_PAUSE";
inline constexpr char SND_UI_2STARS[] = "SND_UI_2STARS";
inline constexpr char SND_UI_3STARS[] = "SND_UI_3STARS";
inline constexpr char SND_UI_SHEEP_COUNT[] = "SND_UI_SHEEP_COUNT";
inline constexpr char SND_UI_DANGER_ALERT[] = "SND_UI_DANGER_ALERT";
inline constexpr char SND_UI_ACHIEVEMENT[] = "SND_UI_ACHIEVEMENT";
inline constexpr char SND_UI_CHALLENGE_UNLOCK[] = "SND_UI_CHALLENGE_UNLOCK";
inline constexpr char SND_NEW_ENEMY_POP_UP[] = "SND_NEW_ENEMY_POP_UP";
inline constexpr char SND_PROTOCOL_VIGNETTE[] = "SND_PROTOCOL_VIGNETTE";
inline constexpr char SND_MAP_TRANSITION[] = "SND_MAP_TRANSITION";
inline constexpr char SND_LEVEL_LOSE[] = "SND_LEVEL_LOSE";
inline constexpr char SND_LEVEL_WIN[] = "SND_LEVEL_WIN";
inline constexpr char SND_AREA_AVAILABLE_CLICK[] = "SND_AREA_AVAILABLE_CLICK";
inline constexpr char SND_MONEY_FOUND[] = "SND_MONEY_FOUND";
inline constexpr char SND_WEAPON_HIGHLIGHT[] = "SND_WEAPON_HIGHLIGHT";
inline constexpr char SND_CONSTRUCTING[] = "SND_CONSTRUCTING";
inline constexpr char SND_BULLET_BOUNCE[] = "SND_BULLET_BOUNCE";
inline constexpr char SND_INIT_LASER[] = "SND_INIT_LASER";
inline constexpr char SND_LAVA_LOOP[] = "SND_LAVA_LOOP";
inline constexpr char SND_LASER_FREEZE[] = "SND_LASER_FREEZE";
inline constexpr char SND_LASER_UNFREEZE[] = "SND_LASER_UNFREEZE";
inline constexpr char SND_CANNON_IMPACT[] = "SND_CANNON_IMPACT";
inline constexpr char SND_CANNON_MOD1[] = "SND_CANNON_MOD1";
inline constexpr char SND_DRONE_DROP[] = "SND_DRONE_DROP";
inline constexpr char SND_DRONE_LAUNCH[] = "SND_DRONE_LAUNCH";
inline constexpr char SND_WEAPON_DISABLE[] = "SND_WEAPON_DISABLE";
// The value, not the constant's name, is the key to look for in the tables. It is also the
// beginning of SND_WEAPON_COOL_OFF, so the two need a whole comparison.
inline constexpr char SND_ENTER_COOLDOWN[] = "SND_WEAPON_COOL";
inline constexpr char SND_EXIT_COOLDOWN[] = "SND_WEAPON_COOL_OFF";
inline constexpr char SND_BUSH_MOVING[] = "SND_BUSH_MOVING";
inline constexpr char SND_PORTAL[] = "SND_PORTAL";
inline constexpr char SND_STEAL_SHEEP[] = "SND_STEAL_SHEEP";
inline constexpr char SND_FIREWALL_IN[] = "SND_FIREWALL_IN";
inline constexpr char SND_FIREWALL_OUT[] = "SND_FIREWALL_OUT";
inline constexpr char SND_FIREWALL_HIT[] = "SND_FIREWALL_HIT";
// Stands among the sounds, but its value does not have the form of a sound id and does not belong
// where one is expected.
inline constexpr char FX_ENEMY_FIREWALL_HIT[] = "aniFxEnemyFirewallHit";
inline constexpr char SND_GORVIK_SCAN[] = "SND_GORVIK_SCAN";
inline constexpr char SND_GORVIK_JETPACK[] = "SND_GORVIK_JETPACK";
inline constexpr char SND_GORVIK_PUNCH_IMPACT[] = "SND_GORVIK_PUNCH_IMPACT";
inline constexpr char SND_EN_APPEAR[] = "SND_EN_APPEAR";
inline constexpr char SND_EN_DISABLE_EXP[] = "SND_EN_DISABLE_EXP";
inline constexpr char SND_EN_BED_FRENZY[] = "SND_EN_BED_FRENZY";
inline constexpr char SND_EN_INSECTS_WINGS_FLY_LOOP[] = "SND_EN_INSECTS_WINGS_FLY_LOOP";
inline constexpr char SND_EN_DEFILER_WEB[] = "SND_EN_DEFILER_WEB";
inline constexpr char SND_EN_DEFILER_WEB_LOOP[] = "SND_EN_DEFILER_WEB_LOOP";
inline constexpr char SND_BOSS_APPEAR[] = "SND_BOSS_APPEAR";
inline constexpr char SND_BOSS_DEFEAT[] = "SND_BOSS_DEFEAT";
inline constexpr char SND_BOSS_TELEPORT[] = "SND_BOSS_TELEPORT";
inline constexpr char SND_DESTROY_TOWER[] = "SND_DESTROY_TOWER";
inline constexpr char VO_PELLAN_GORVIK[] = "VO_PELLAN_GORVIK";
inline constexpr char VO_SHEEP_BAH[] = "VO_SHEEP_BAH";

/// Positional sounds of actors and of the world's short-lived emitters.
inline constexpr float SOUND_MAX_DISTANCE = 130;
// Has to stay below SOUND_MAX_DISTANCE: the two bound a band 80 wide, from 50 to 130.
inline constexpr float SOUND_MIN_DISTANCE = 50;

/// 1 to 3 for the story levels, by fours; the endless level lies in area 3 as well.
int AreaOf(int level);

}  // namespace Kz9Tower::Constants
