#pragma once

#include <string>

#include "games/match3/board/Level.h"

namespace Match3 {

/// The kit's settings that are content: prices, amounts and rewards.
struct GameConfiguration {
    int puzzlePointsPerCoin = 100;           ///< Score points that earn one coin; 0 earns none.
    int spellsPerMatch = 2;                  ///< Spells that every won level pays.
    int boosterPrice[4] = {10, 10, 15, 20};  ///< Coins, by booster: a win or two of the first levels.
    int boosterAmount[4] = {3, 3, 3, 3};     ///< How many one purchase adds to the stock.
};

/// The kit's manager: the settings and the level that the game scene plays. One a launch.
struct Match3Manager {
    static Match3Manager& instance();

    GameConfiguration configuration;
    int lastSelectedLevel = 1;
    bool unlockedNextLevel = false;
};

/// The path of a scene that a transition names: a bare name lies in "Assets/Scenes/".
std::string ScenePathOf(const std::string& scene);

/// A level number typed by the child: 0 when the text is no decimal number.
int ParseLevelNumber(const std::string& text);

/// The asset name of a level's file.
std::string LevelPath(int level);

}  // namespace Match3
