/*
 * Runs a bare manager through a second of play, then two deaths and a late win, and checks that
 * the first outcome is final: listeners hear it once and the game clock stops with it.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/level/GameplayManager.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

struct Gameplay : testing::Test, rig::TestEngine {
    Gameplay() : rig::TestEngine({Register}) {
        manager = engine::SceneObject::Create("Gameplay").AddComponent<GameplayManager>();
        manager->OnGameEnded.Add(engine::Callback<bool>::Unowned([this](bool won) { ends.push_back(won); }));
        Step();  // No level and no cutscene: play starts at once.
    }

    engine::Ref<GameplayManager> manager;
    std::vector<bool> ends;
};

TEST_F(Gameplay, ALevelEndsOnceAndADeathIsNeverFollowedByAWin) {
    ASSERT_TRUE(manager->IsPlaying);
    RunFor(1);
    manager->OnKestroDeath();
    // Taken right after the first death, so the equality below shows that neither the later calls
    // nor another second moves the clock.
    const float played = manager->GameTime();
    manager->OnKestroDeath();
    manager->EndGame(true);
    RunFor(1);
    EXPECT_THAT(ends, testing::ElementsAre(false));
    EXPECT_FALSE(manager->HasWon());
    EXPECT_FALSE(manager->IsPlaying);
    EXPECT_TRUE(manager->IsStarted);
    EXPECT_EQ(manager->GameTime(), played);
    EXPECT_NEAR(played, 1, 0.05f);
}

}  // namespace
}  // namespace Kestro
