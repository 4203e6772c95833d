#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zipwick {

class CupManager;
class DataManager;

/// The kinds of race.
enum class RaceMode { Free, Time, Cup, Tutorial };
/// A time trial alone, or against the ghost of the best run.
enum class TimeTrialMode { Solo, Ghost };

/// The kart racer's shared vocabulary: what the menus choose for the next race, the game's numbers, the ids of its
/// generic sounds, and the one way it reports to the host. The race settings last for one launch.
///
///     Global::Race().track = "oval";
///     Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, "SingleRace");  // "<zuvi id>_Mode_SingleRace"
struct Global {
    /// Chosen by the menus, read by the race.
    struct RaceSettings {
        std::shared_ptr<CupManager> cupMan;  ///< The cup being played, or none.
        int playerPlace = 0;                 ///< In the last race, from 0.
        int difficulty = 0;                  ///< 0 easy, 1 normal, 2 hard.
        std::vector<std::string> racers;     ///< The computers' racer ids for the next race.
        RaceMode gameMode = RaceMode::Free;
        TimeTrialMode ttMode = TimeTrialMode::Solo;
        std::string track;           ///< Also the stem of its music ids.
        bool toLeaderboard = false;  ///< Track selection leads to the leaderboard instead of a race.
    };
    static RaceSettings& Race();
    /// The legacy counters' holder, made by the screen router while the module's debug console is on; else none.
    static std::unique_ptr<DataManager>& data();

    static constexpr int NUM_RACERS = 8;
    static constexpr int NUM_LAPS = 3;
    static constexpr int NUM_DIFFICULTIES = 3;
    static constexpr int NUM_UPGRADES = 3;
    static constexpr int NUM_CUP_STARS = 3;
    static constexpr int LAYER_TRACK = 9;
    static constexpr int LAYER_UI = 5;
    static constexpr int TRACK_PERFORMANCE = 13;
    static constexpr int TRACK_SANDBOX = 14;

    static constexpr std::string_view ANALYTICS_KEY_MODE = "Mode";
    static constexpr std::string_view ANALYTICS_KEY_CUP = "Cup";
    static constexpr std::string_view ANALYTICS_KEY_TRACK = "Track";
    static constexpr std::string_view ANALYTICS_KEY_CHARACTER = "Character";
    static constexpr std::string_view ANALYTICS_KEY_MAGICAL = "MagicalSecrets";

    /// Logs it, and sends the configuration's app id, `mode` and `property` to the host. An empty id is dropped there.
    static void OnAnalyticsEvent(std::string_view mode, std::string_view property);

    // The generic sounds; each id is its own name. Those of tracks, power-ups and pets follow their content.
    static constexpr std::string_view MUS_MAIN_MENU = "MUS_MAIN_MENU", MUS_WIN = "MUS_WIN", MUS_LOSE = "MUS_LOSE",
                                      MUS_QBTL_PODIUM = "MUS_QBTL_PODIUM";
    // The themes of a track of the second and third series, which their racers' podiums play.
    static constexpr std::string_view MUS_DUNES = "MUS_DUNES", MUS_GLACIER = "MUS_GLACIER";
    static constexpr std::string_view SND_UI_CLICK = "SND_UI_CLICK", SND_UI_PLAY = "SND_UI_PLAY",
                                      SND_UI_BACK = "SND_UI_BACK", SND_ROLL_CLICK = "SND_ROLL_CLICK",
                                      SND_GEM_UPGRADE = "SND_GEM_UPGRADE", SND_COUNT = "SND_COUNT", SND_GO = "SND_GO",
                                      SND_UPGRADE = "SND_UPGRADE", SND_UPGRADE_MAX = "SND_UPGRADE_MAX",
                                      SND_UPGRADE_SWOOSH = "SND_UPGRADE_SWOOSH";
    static constexpr std::string_view SND_LAP2 = "SND_LAP2", SND_LAP3 = "SND_LAP3",
                                      SND_PODIUM_CONFETI = "SND_PODIUM_CONFETI";
    static constexpr std::string_view SND_KART_IDLE = "SND_KART_IDLE", SND_PLY_KART_START = "SND_PLY_KART_START",
                                      SND_SCREECH_PRE = "SND_SCREECH_PRE", SND_SCREECH = "SND_SCREECH",
                                      SND_PLY_KART_LOOP = "SND_PLY_KART_LOOP", SND_PLY_KART_OFF = "SND_PLY_KART_OFF",
                                      SND_KART_ACT_BOOST = "SND_KART_ACT_BOOST", SND_KART_BOOST = "SND_KART_BOOST",
                                      SND_KART_TURBO = "SND_KART_TURBO", SND_KART_SLIP_1 = "SND_KART_SLIP_1",
                                      SND_KART_FLY = "SND_KART_FLY", SND_KART_GLIDE = "SND_KART_GLIDE",
                                      SND_KART_STONE = "SND_KART_STONE",
                                      SND_KART_WATER_SPLASH = "SND_KART_WATER_SPLASH",
                                      SND_KART_WATER_EMERGE = "SND_KART_WATER_EMERGE",
                                      SND_UNDER_WATER = "SND_UNDER_WATER", SND_JUMP_ACTION = "SND_JUMP_ACTION",
                                      SND_SUPERCHARGE = "SND_SUPERCHARGE";
    static constexpr std::string_view SND_ORANGETOKEN = "SND_ORANGETOKEN", SND_FIREWORKS_LOOP = "SND_FIREWORKS_LOOP";
    static constexpr std::string_view SND_POWER_UP = "SND_POWER_UP", SND_POWER_UP_ALARM = "SND_POWER_UP_ALARM",
                                      SND_SPEED_BOOSTER = "SND_SPEED_BOOSTER", SND_CONVEYOR = "SND_CONVEYOR",
                                      SND_CURRENT = "SND_CURRENT", SND_SPRING_PUSHER = "SND_SPRING_PUSHER",
                                      SND_BLOWER = "SND_BLOWER";
    static constexpr std::string_view SND_OBJ_HOT_DOG_WALL_1 = "SND_OBJ_HOT_DOG_WALL_1",
                                      SND_OBJ_HOT_DOG_WALL_2 = "SND_OBJ_HOT_DOG_WALL_2",
                                      SND_OBJ_HOT_DOG_WALL_3 = "SND_OBJ_HOT_DOG_WALL_3",
                                      SND_SMOKE_DROP = "SND_SMOKE_DROP", SND_SMOKE_EXPLOTE = "SND_SMOKE_EXPLOTE",
                                      SND_GUMBALLS_DROP = "SND_GUMBALLS_DROP";
    // Prefixes: a number, a pet's name or a track id completes them.
    static constexpr std::string_view SND_COIN = "SND_COIN", SND_INTRO_COUNT = "SND_INTRO_COUNT",
                                      SND_KART_HIT = "SND_KART_HIT", SND_PET = "SND_";

    static std::string CoinSound(int n);        ///< 1 to 6.
    static std::string IntroCountSound(int n);  ///< 1 to 5.
    static std::string KartHitSound(int n);     ///< 1 to 3.
    static std::string UpgradeSound(int n);     ///< 1 to 4.
    /// "MUS_" and the track id in upper case; with the intro that six tracks play before it.
    static std::string TrackMusic(std::string_view trackId, bool intro = false);
    /// The music of the end of a cup won with a racer of `series`; empty for a series that plays nothing new.
    static std::string_view PodiumMusic(int series);
};

}  // namespace Zipwick
