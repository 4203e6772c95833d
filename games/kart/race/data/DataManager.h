#pragma once

#include <array>
#include <vector>

namespace Zipwick {

/// The counters of levels, hearts, gold and coins that the game kept before its save file, with the heart refill
/// timer. The real progress is in the save (`SaveManager`); nothing reads these. They are one set for the launch, so
/// a second holder adds its starting gifts to those of the first, while hearts stay capped.
///
///     DataManager data;     // 320 coins, 10 gold, full hearts
///     DataManager::Update(16.7f);  // milliseconds; a missing heart comes back every ten minutes
class DataManager {
public:
    static constexpr int MAX_LEVEL = 10;
    static constexpr int MAX_HEART = 5;
    static constexpr float MAX_TIME = 600000;  ///< Milliseconds for one heart.

    /// A level's entry: whether it is unlocked, and its stars.
    using LevelStatus = std::array<int, 2>;

    struct Counters {
        int powerUpRainbows = 0;
        std::vector<LevelStatus> Level;
        int gold = 0, heart = 0, coins = 0;
        int goldForContinue = 0, extraMovements = 0;
        int unLockedLevel = 0;  ///< Kept for its name; nothing counts it.
        bool firtsDialogue = true;
        float currentTime = 0;              ///< Milliseconds until the next heart.
        bool animationLockedLevel = false;  ///< Kept for its name; nothing sets it.
    };

    DataManager();

    static Counters& counters();
    static void Update(float dt);
    static void SetTime(float dt);
    /// Levels count from 1.
    static void SaveLevel(int level, int countStars);
    static void AddCoins(int n) { counters().coins += n; }
    static void AddGold(int n) { counters().gold += n; }
    static void AddHeart(int n);
    static LevelStatus CheckStatusLevel(int level);
    static void SetUsePowerupRainbow(int n) { counters().powerUpRainbows = n; }
    static void UnlockAllLevels();
};

}  // namespace Zipwick
