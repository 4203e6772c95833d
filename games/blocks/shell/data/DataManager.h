/*
 * Keeps level progress, currencies and hearts in memory; `Update` drives the heart countdown.
 */
#pragma once

#include <algorithm>
#include <array>

namespace Plinkett {

/// The counters of one launch. No rule reads them.
class DataManager {
public:
    static constexpr int MAX_LEVEL = 10;
    static constexpr int MAX_HEART = 5;
    static constexpr float MAX_TIME = 600'000;  ///< Milliseconds until a lost heart comes back.

    struct LevelStatus {
        bool unlocked = false;
        int stars = 0;
    };

    // Levels count from 1.
    void SaveLevel(int level, int countStars) { Level.at(level - 1) = {true, countStars}; }
    // `at` throws for a level outside 1 to `MAX_LEVEL`.
    LevelStatus CheckStatusLevel(int level) const { return Level.at(level - 1); }
    void UnlockAllLevels();

    void SetUsePowerupRainbow(int value) { powerUpRainbows = value; }
    void AddCoins(int value) { coins += value; }
    void AddGold(int value) { gold += value; }
    // Capped from above: 4 plus 3 gives 5. A negative value takes hearts away and so lets the
    // countdown run again.
    void AddHeart(int value) { heart = std::min(heart + value, MAX_HEART); }
    void Update(float dt) { SetTime(dt); }

    int powerUpRainbows = 3;
    // Only the first level starts unlocked.
    std::array<LevelStatus, MAX_LEVEL> Level{{{.unlocked = true}}};
    int gold = 10;
    int heart = MAX_HEART;
    int coins = 320;
    float currentTime = MAX_TIME;

private:
    void SetTime(float dt);
};

}  // namespace Plinkett
