#include <gmock/gmock.h>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/Rig.h"

namespace Wobbletons {
namespace {

constexpr float kPatience = 90;
constexpr float kSwipePixels = 320;
constexpr float kBetweenSwipes = 0.45f;

int Stored(std::string_view name) { return engine::StoredSettings::GetInt(StoredProgress::Key(name), -99); }

/// From the map, by touches: waits for the marker to open, and holds it long enough to choose it.
void ChooseLevel(rig::Rig& rig, const std::string& marker) {
    rig.RunUntilScene("SagaMap", kPatience);
    rig.RunUntil([&] { return rig.Find<LevelMarker>(marker).isEnabled(); }, kPatience);
    rig.Hold(marker, 0.1f);
    rig.RunUntilScene("Game", kPatience);
}

/// Towards the lane of the enemy nearest the hero, or to the left while there is none.
engine::Vec2 SwipeTowardsNearest() {
    const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
    const EnemyActor* nearest = nullptr;
    for (const EnemyActor* enemy : enemies ? enemies->enemyList() : std::vector<EnemyActor*>{})
        if (enemy->isAlive() && (!nearest || enemy->footing().tile < nearest->footing().tile)) nearest = enemy;
    const bool right = nearest && nearest->direction() == Direction::Right;
    return {right ? kSwipePixels : -kSwipePixels, 0};
}

/// Swipes until the level's end shows.
void SwipeUntilTheEnd(rig::Rig& rig) {
    rig.RunUntil(
        [&] {
            if (rig.IsShown("PostGame")) return true;
            rig.Swipe(rig.ScreenPoint(0.5f, 0.5f), SwipeTowardsNearest());
            rig.RunFor(kBetweenSwipes);
            return false;
        },
        kPatience);
}

TEST(LaneDefence, WinsLevelOneBySwipesAndOpensLevelTwoOnTheMap) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    EXPECT_EQ(Stored("LevelUnlocked1"), 1);

    SwipeUntilTheEnd(rig);
    rig.Screenshot("lanedefence-level1-won");
    EXPECT_TRUE(rig.IsShown("GreatJob"));
    // Throws go on until the win is over, and what stands still then can still be hit.
    EXPECT_GE(std::stoi(rig.TextOf("FinalScore")), 2);
    EXPECT_EQ(Stored("LevelProgress"), 1);
    EXPECT_EQ(Stored("Level 1"), 3);
    EXPECT_THAT(rig.host.events, testing::IsEmpty());

    rig.Relaunch();
    ChooseLevel(rig, "LevelMarker - 2");
    rig.Screenshot("lanedefence-boss-level");
    SwipeUntilTheEnd(rig);
    EXPECT_FALSE(rig.IsShown("GameOver"));
    EXPECT_EQ(Stored("LevelProgress"), 2);
    EXPECT_GE(Stored("Level 2"), 1);
}

}  // namespace
}  // namespace Wobbletons
