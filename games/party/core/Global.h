#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/math/Color.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace QEL {

/// The state that the screens, the board and the minigames share for one launch. It starts with these values at
/// every launch and is never saved.
struct GlobalState {
    /// The engine's clock when this launch began. The game's own clock counts from here, whatever the age of the
    /// process that runs it.
    float launchedAt = engine::Time::Now();
    bool doneShowLastsRoundsPopup = false;
    int lastFrame = 1;  ///< Where the splash clip resumes.
    int typeTransitionGlow = 1;
    bool viewSplash = true;
    bool viewTransition = false;
    std::string loadedScene;
    int gameMode = 0;        ///< 1 on a party's board, 2 while a minigame runs.
    int cheatDiceValue = 0;  ///< Extra dice points that the developer key grants.
    int minigameId = 0;      ///< 0 while the board runs.
    int TOTAL_CHARACTERS = 17;
    int TOTAL_POWERUPS = 5;
    int TOTAL_PARTYBOARDS = 8;
    int TOTAL_MINIGAMES = 17;
    int idMusicGame = -1;  ///< The sound handle of the running game's music.
    int numHumans = 1;
    bool viewTutorial = true;
    bool isPractice = false;
    int boardSelected = 1;
    int modeSelected = 1;
    int turnsSelected = 10;
    int gemsSelected = 150;
    int conditionSelected = 1;
    int currentGameTurns = -1;  ///< Rounds left; -1 before a party or rush starts.
    int bonusTurns = 5;         ///< Longer parties place the big gem farther away.
    std::array<int, 4> playerItemsTypes{};
    std::array<bool, 4> playerItemsActive{};
    bool partyOrdersDone = false;
    std::array<int, 4> partyOrder{0, 1, 2, 3};
    // The counters behind the three end-of-party awards, by player.
    std::array<int, 4> minigameMaster{};
    std::array<int, 4> impressneitor{};
    std::array<int, 4> mostPersistent{};
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::SceneObject> uiLight;
    std::vector<int> chars;       ///< Slot colour indices that consecutive minigames share; empty until one sets them.
    std::array<int, 4> avatar{};  ///< The character id of each slot.
    bool resetChars = false;
    std::optional<std::vector<int>> minigamesToPlay;  ///< The minigames that the roulette has still to offer.
    int lastMinigamePlayed = 0;
    std::vector<std::array<int, 6>> charDices;  ///< By character id - 1.
};

/// The party game's constants, its character tables and its one door to the host's analytics. Character, board and
/// minigame ids are 1-based; slots are 0 to 3.
///
///     Global::Shared().numHumans = 2;
///     const std::string bundle = Global::GetCharBundleName(Global::CHAR_ORIEL);
struct Global {
    static GlobalState& Shared();

    static constexpr int TYPE_GLOW_WHITE = 1, TYPE_GLOW_BLUE = 2;
    static constexpr int NUM_CHARS = 4;
    static constexpr int GAMEMODE_PARTY_MODE = 1, GAMEMODE_MINIGAMES_MODE = 2, GAMEMODE_RUSH_MODE = 3;
    static constexpr std::string_view AB_INIT_ASSETS = "init_assets";
    static constexpr int WIN_COND_TURNS = 1, WIN_COND_GEMS = 2;

    enum Minigame : int {
        MINIGAME_TIME_JUMP = 1,
        MINIGAME_GEMROULETTE,
        MINIGAME_CLOSEGAP,
        MINIGAME_FISHING,
        MINIGAME_ZPW,
        MINIGAME_DIVE,
        MINIGAME_PIZZA,
        MINIGAME_KAYAKRACE,
        MINIGAME_COUNTREACT,
        MINIGAME_BALLOONEXPLOSION,
        MINIGAME_SHELL,
        MINIGAME_OBSTACLECOURSE,
        MINIGAME_BUMPERCUPS,
        MINIGAME_BAKERYDASH,
        MINIGAME_LIGHTINGGEMSHOP,
        MINIGAME_MOONSTRUCK,
        MINIGAME_ROLLINGBALLS,
    };
    enum Board : int {
        BOARD_TOBBIN_HOUSE = 1,
        BOARD_PIPPERTON,
        BOARD_FENWOLD,
        BOARD_GLOAMHOLD,
        BOARD_VALORIAN,
        BOARD_TEAVEIL,
        BOARD_MARLSTEAD,
        BOARD_QUARRYVALE,
    };
    enum Character : int {
        CHAR_DARVA = 1,
        CHAR_BRISA,
        CHAR_ORIEL,
        CHAR_FUSSBERT,
        CHAR_QUENNA,
        CHAR_SKELLAN,
        CHAR_TOBBIN,
        CHAR_TILDY,
        CHAR_BOFFLIN,
        CHAR_HARVICK,
        CHAR_LIRRA,
        CHAR_NIMRA,
        CHAR_FOBBLE,
        CHAR_HESSKA,
        CHAR_TUMPET,
        CHAR_PAZZLE,
        CHAR_MAREN,
        CHAR_SMIRKLE,
        CHAR_CORVESSA,
        CHAR_BRASK,
        CHAR_WIMBLE,
    };

    static constexpr std::string_view ANALYTICS_KEY_MODE = "Mode", ANALYTICS_KEY_LEVEL = "Level",
                                      ANALYTICS_KEY_MINIGAME = "Minigame", ANALYTICS_KEY_CHARACTER = "Character",
                                      ANALYTICS_KEY_ROUNDS = "PartyRounds";
    static constexpr std::string_view ANALYTICS_MODE_PARTY = "Party", ANALYTICS_MODE_FREE = "Free",
                                      ANALYTICS_MODE_RUSH = "Rush", ANALYTICS_MODE_1PLAYER = "1Player",
                                      ANALYTICS_MODE_2PLAYER = "2Player";

    // Clips of the screen transitions.
    static constexpr std::string_view FADE_RED_INTRO = "gui_normal_transition_red_in",
                                      FADE_RED_OUTRO = "gui_normal_transition_red_out",
                                      FADE_BLUE_INTRO = "gui_normal_transition_blue_in",
                                      FADE_BLUE_OUTRO = "gui_normal_transition_blue_out",
                                      FADE_GLOW_INTRO = "gui_normal_transition_light_in",
                                      FADE_GLOW_OUTRO = "gui_normal_transition_light_out",
                                      FADE_STAR_INTRO = "gui_special_in", FADE_STAR_OUTRO = "gui_special_out";

    /// By slot colour index.
    static const std::array<engine::Color, 4>& CHAR_COLORS();

    // By a character's size index, 0 to 3.
    static constexpr std::array<float, 4> factorsScreenSelectChar{1.4f, 1.3f, 1.3f, 1.1f};
    static constexpr std::array<float, 4> factorsScreenSetupOrder{1.2f, 1.1f, 1.1f, 0.95f};
    static constexpr std::array<float, 4> factorsScreenPreScorecard{1.4f, 1.3f, 1.3f, 0.95f};
    static constexpr std::array<float, 4> factorsBoard{0.9f, 0.85f, 0.8f, 0.75f};
    static constexpr std::array<float, 4> arrowOffsetYHUD{130, 160, 210, 210};  ///< Canvas units.
    static constexpr std::array<float, 4> arrowOffsetYBoard{1.2f, 1.5f, 2.0f, 2.1f};
    static constexpr std::array<float, 4> arrowOffsetYDice{-50, -80, -110, -110};

    // A character without a record in the configuration falls back to the stand-in of each.
    static std::string GetCharName(int charId);  ///< Lower case.
    static std::string GetCharBundleName(int charId);
    static std::string GetCharMinigamePrefab(int charId);
    static std::string GetCharBoardPrefab(int charId);
    static std::string GetCharDiceMaterialName(int charId);
    static std::string GetPrefabStr(int charId);
    static int GetCharSize(int charId);
    static float GetCharScalePercentage(int charId);  ///< 1 for a character without a record.
    /// `scrn` 1 is the character selection, 2 the turn order, 3 the podium; any other gives 1.
    static float GetCharScaleFactor(int charId, int scrn);
    static float GetCharBoardScaleFactor(int charId);
    static float GetCharArrowOffset(int charId);

    /// The faces of character `index` + 1, as the set-up parameters of the scene give them; 1 to 6 for any other.
    static std::array<int, 6> GetCharDiceParam(int index);
    /// The slot with the most gems, the lowest on ties; -1 when nobody has one.
    static int GetExtraGemWinner(const std::array<int, 4>& arr);
    /// Whether the party has come to its last rounds.
    static bool CheckIfShowLastsRounds();
    static void ClearStatics();

    /// The stand-in model of a character without a record gets the material of its slot, "Stickman1" to "Stickman4".
    static void DressStandIn(engine::SceneObject& model, int charId, int slot);

    /// Sends "<host id>_<mode>_<property>" to the host.
    static void OnAnalyticsEvent(std::string_view mode, std::string_view property);
};

}  // namespace QEL
