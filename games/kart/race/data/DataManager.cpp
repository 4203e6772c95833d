/*
 * Keeps one shared set of counters that the static methods change, and refills hearts over time.
 * Constructing a DataManager sizes the level table that SaveLevel and CheckStatusLevel index, so
 * it has to come before them.
 */
#include "games/kart/race/data/DataManager.h"

#include <algorithm>

#include "platform/core/PerLaunch.h"

namespace Zipwick {
namespace {

constexpr int kStartingRainbows = 3, kStartingCoins = 320, kStartingGold = 10, kContinuePrice = 9, kStartingMoves = 5;

engine::PerLaunch<DataManager::Counters> s_counters;

}  // namespace

DataManager::Counters& DataManager::counters() { return *s_counters; }

DataManager::DataManager() {
    Counters& c = counters();
    c.powerUpRainbows = kStartingRainbows;
    c.Level.assign(MAX_LEVEL, LevelStatus{0, 0});
    c.currentTime = MAX_TIME;
    SaveLevel(1, 0);
    c.coins += kStartingCoins;
    c.gold += kStartingGold;
    AddHeart(MAX_HEART);
    c.goldForContinue = kContinuePrice;
    c.extraMovements = kStartingMoves;
}

void DataManager::Update(float dt) { SetTime(dt); }

// With full hearts the countdown stands still. One call gives at most one heart, and time beyond
// zero is dropped: 1300000 ms at once still adds one.
void DataManager::SetTime(float dt) {
    Counters& c = counters();
    if (c.heart >= MAX_HEART) return;
    c.currentTime -= dt;
    if (c.currentTime > 0) return;
    c.currentTime = MAX_TIME;
    AddHeart(1);
}

// Level 1 is entry 0; level 0 or 11 throws `std::out_of_range`. The stars are overwritten even by
// fewer.
void DataManager::SaveLevel(int level, int countStars) {
    counters().Level.at(static_cast<std::size_t>(level - 1)) = {1, countStars};
}

void DataManager::AddHeart(int n) { counters().heart = std::min(counters().heart + n, MAX_HEART); }

DataManager::LevelStatus DataManager::CheckStatusLevel(int level) {
    return counters().Level.at(static_cast<std::size_t>(level - 1));
}

// Only the unlocked flag changes; the stars stay.
void DataManager::UnlockAllLevels() {
    for (LevelStatus& status : counters().Level) status[0] = 1;
}

}  // namespace Zipwick
