#include <gtest/gtest.h>

#include "games/kart/race/data/DataManager.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

TEST(DataManager, StartsWithFullHeartsAndRefillsOneEveryTenMinutes) {
    rig::TestEngine test;
    DataManager data;
    DataManager::Counters& counters = DataManager::counters();
    EXPECT_EQ(counters.coins, 320);
    EXPECT_EQ(counters.heart, DataManager::MAX_HEART);
    EXPECT_EQ(DataManager::CheckStatusLevel(1), (DataManager::LevelStatus{1, 0}));
    EXPECT_EQ(DataManager::CheckStatusLevel(2), (DataManager::LevelStatus{0, 0}));
    DataManager::Update(1000);
    EXPECT_EQ(counters.currentTime, DataManager::MAX_TIME);  // full: the timer stands still

    counters.heart = 4;
    DataManager::Update(DataManager::MAX_TIME - 1);
    EXPECT_EQ(counters.heart, 4);
    DataManager::Update(1);
    EXPECT_EQ(counters.heart, 5);
    EXPECT_EQ(counters.currentTime, DataManager::MAX_TIME);

    // One set of counters for the launch: a second holder adds its gifts, and the hearts stay capped.
    DataManager again;
    EXPECT_EQ(counters.coins, 640);
    EXPECT_EQ(counters.gold, 20);
    EXPECT_EQ(counters.heart, DataManager::MAX_HEART);
    EXPECT_THROW(DataManager::CheckStatusLevel(DataManager::MAX_LEVEL + 1), std::out_of_range);
}

}  // namespace
}  // namespace Zipwick
