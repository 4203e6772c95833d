#pragma once

#include <string>

namespace TrvHidden {

/// The values that one visit of the game passes from screen to screen, and the game's fixed numbers. The values last
/// for the launch.
///
///     Global::Current().country = Global::COUNTRY_FRANCE;
struct Global {
    static constexpr int COUNTRY_MEXICO = 1;
    static constexpr int COUNTRY_FRANCE = 2;
    static constexpr int COUNTRY_INDIA = 3;
    static constexpr int COUNTRY_USA = 4;
    static constexpr int MAX_COUNTRIES = 4;
    static constexpr int TOTAL_HIDDENS = 52;  ///< Hidden symbols in the whole game.
    static constexpr int MAX_ITEMS_PER_LEVELS = 8;

    static constexpr const char* NAME_TOBBIN = "tobbin";
    static constexpr const char* NAME_TILDY = "tildy";
    static constexpr const char* NAME_LIRRA = "lirra";
    static constexpr const char* NAME_HARVICK = "harvick";
    static constexpr const char* NAME_BOFFLIN = "bofflin";
    static constexpr const char* NAME_GRUBNIK = "grubnik";

    static constexpr const char* NORMAL_TRANSITION_IN = "gui_normal_in";
    static constexpr const char* NORMAL_TRANSITION_OUT = "gui_normal_out";
    static constexpr const char* SPECIAL_TRANSITION_IN = "gui_special_in";
    static constexpr const char* SPECIAL_TRANSITION_OUT = "gui_special_out";

    struct Values {
        int currentLocation = 0;  ///< The meta-map location last chosen.
        int country = COUNTRY_MEXICO;
        int miniGameType = 1;        ///< Of the next mini-game.
        bool useTransition = false;  ///< The next screen opens with the "gui_normal_out" transition.
        std::string cheatForceClones;
        bool cheatForceShowEndGame = false;
    };

    static Values& Current();
};

}  // namespace TrvHidden
