/*
 * Tests the time-jump minigame on a bare engine, without its real screens. The first tests check
 * pure rules: wheel speed, jump height and the bots' chance to fail. Two fixtures then load a
 * scene, make the minigame and drive it by calling its update in frames of 1/60 s, while a
 * recording flow notes the introductions and end popups asked for. One fixture starts play at once
 * and checks hits, lives, pausing and the end of the game. The other adds a camera with named
 * shots and checks where it flies.
 */
#include <gmock/gmock.h>

#include "games/party/core/MatchManager.h"
#include "games/party/core/MinigameCamera.h"
#include "games/party/minigames/timejump/TimeJumpAI.h"
#include "games/party/minigames/timejump/TimeJumpMinigame.h"
#include "games/party/tests/PartyFixture.h"

namespace QEL::TimeJump {
namespace {

using testing::ElementsAre;

// Of 60 s each eighth lasts 7.5 s, and a boundary belongs to the faster side. With 30.1 s left,
// 29.9 s have gone, which is three full eighths: 60 + 3 * 8.5 = 85.5. At 30 s it is four, so 94.
// The last eighth runs at 120, a little more than another 8.5 would give.
TEST(PartyTimeJump, TurnsFasterInEachEighthOfTheTime) {
    TimeJumpParams params;
    const struct {
        float remaining, speed;
    } cases[] = {{60, 60}, {52.6f, 60}, {52.5f, 68.5f}, {30.1f, 85.5f},
                 {30, 94}, {7.6f, 111}, {7.5f, 120},    {0.1f, 120}};
    for (const auto& [remaining, speed] : cases)
        EXPECT_EQ(TimeJumpMinigame::WheelSpeed(params, remaining), speed) << remaining;
}

// The three points lie on the parabola 8 * t * (1 - t): 8 * 0.25 * 0.75 = 1.5 at a quarter of the
// jump, and 2 at its middle.
TEST(PartyTimeJump, JumpsTwoUnitsHighAtMidJump) {
    EXPECT_FLOAT_EQ(TimeJumpPlayer::JumpHeight(0.5f, 1), 2);
    EXPECT_FLOAT_EQ(TimeJumpPlayer::JumpHeight(0.25f, 1), 1.5f);
    EXPECT_FLOAT_EQ(TimeJumpPlayer::JumpHeight(0, 1), 0);
}

// A bot fails when its draw is at or below the chance. That chance is 0.25 with 5 left and lies
// between 0.44 and 0.46 with nothing left, so halfway a draw of 0.34 still fails.
TEST(PartyTimeJump, BotsFailMoreOftenAsTheGameGoesOn) {
    const TimeJumpAIParams params;
    const struct {
        float remaining, r;
        bool fails;
    } cases[] = {{5, 0.25f, true}, {5, 0.26f, false}, {0, 0.44f, true}, {0, 0.46f, false}, {2.5f, 0.34f, true}};
    for (const auto& [remaining, r, fails] : cases)
        EXPECT_EQ(TimeJumpBehavior::ShouldFail(params, remaining, r), fails);
}

class TimeJumpPlay : public PartyTest {
protected:
    TimeJumpPlay() {
        engine.log.AllowError("no model for character");
        global().minigameId = Global::MINIGAME_TIME_JUMP;
        global().avatar = {1, 2, 3, 4};
        MatchManager::CreateNewInstance(4);
        // The scene has to be loaded before the minigame is made and set up, since the game takes
        // its tuning from it.
        engine.Load(TimeJumpScene());
        game = engine::MakeOwned<TimeJumpMinigame>(nullptr, nullptr, 1);
        game->Init();
        // Cut short so that the brief run on the next line already brings the game to its start.
        game->timerToStart = 10;
        Run(0.05f);
    }
    // Update takes milliseconds, the argument is in seconds. Time is rounded up to whole frames:
    // 0.06 s is 3.6 frames and runs 4.
    void Run(float seconds) {
        for (float left = seconds; left > 0; left -= 1.f / 60) game->Update(1000.f / 60);
    }
    TimeJumpPlayer& Player(int slot) {
        // Slots count from 0, the scene's object names from 1: slot 0 is "TimeAndJumpPlayerP1".
        return engine.Find<TimeJumpPlayer>("TimeAndJumpPlayerP" + std::to_string(slot + 1));
    }

    // Declared before the game so that it is destroyed after it.
    RecordingFlow screens;
    engine::Owned<TimeJumpMinigame> game;
};

TEST_F(TimeJumpPlay, ReadsTheSpeedOfEachEighthFromItsScene) {
    // With 50 s left the second eighth is running. The default tuning would give 68.5 there, so 70
    // can only come from the scene.
    EXPECT_EQ(TimeJumpMinigame::WheelSpeed(game->params(), 50), 70);
}

TEST_F(TimeJumpPlay, HitsAPlayerOnTheGroundOnceEachCooldown) {
    ASSERT_TRUE(game->Started());
    // The flag stays set, as if the hazard kept touching the player. A life goes at once, none by
    // 1.55 s, and the next by 2.15 s, which puts the cooldown between those times.
    Player(0).m_hazardHit = true;
    Run(0.05f);
    EXPECT_EQ(game->lives(0), 2);
    Run(1.5f);
    EXPECT_EQ(game->lives(0), 2);  // Still in its hit cooldown.
    Run(0.6f);
    EXPECT_EQ(game->lives(0), 1);
    // Cleared so that the last life is not lost while the test waits out the second cooldown.
    Player(0).m_hazardHit = false;
    game->OnInitialPlayerTap(0);
    Run(0.2f);
    EXPECT_FALSE(Player(0).takingOff() || Player(0).airborne());  // No jump in the hit cooldown.

    // After it, a jump clears the hazard.
    Run(2);
    game->OnInitialPlayerTap(0);
    Run(0.2f);
    EXPECT_TRUE(Player(0).airborne());
    Player(0).m_hazardHit = true;
    Run(0.5f);
    EXPECT_EQ(game->lives(0), 1);
    EXPECT_GT(Player(0).transform().localPosition().y, 0);
}

TEST_F(TimeJumpPlay, EndsWhenOneIsLeftAndTheMostLivesWin) {
    // Out of slot order on purpose: the list of eliminated players must keep the order in which
    // they went out. The direct calls pass by the cooldown, so three in a row take all three
    // lives.
    for (const int slot : {2, 1, 3}) {
        for (int hit = 0; hit < 3; ++hit) game->OnPlayerHit(slot);
    }
    EXPECT_EQ(game->alivePlayers(), 1);
    EXPECT_FALSE(game->IsTapEnabled(2));
    Run(0.05f);
    EXPECT_FALSE(game->Started());
    EXPECT_EQ(game->m_gameTime, 0);
    EXPECT_THAT(game->winners, ElementsAre(0));
    EXPECT_THAT(*game->eliminated, ElementsAre(2, 1, 3));
    EXPECT_THAT(*game->points, ElementsAre(3, 0));
    EXPECT_THAT(*game->stats, ElementsAre(3, 0, 0, 0));
    EXPECT_TRUE(game->losers.empty());
}

TEST_F(TimeJumpPlay, AllWinWhenTheLastLivesGoTogether) {
    for (int slot = 0; slot < 4; ++slot) {
        for (int hit = 0; hit < 3; ++hit) game->OnPlayerHit(slot);
    }
    // Once slot 2 is out only one player is left, yet the hits on slot 3 still count because no
    // update has run in between. The game then finds nobody alive and makes all four winners.
    Run(0.05f);
    EXPECT_THAT(game->winners, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(*game->eliminated, ElementsAre(0, 1, 2, 3));
}

TEST_F(TimeJumpPlay, FreezesWhilePausedAndGoesOnWhereItWas) {
    game->OnInitialPlayerTap(0);
    Run(0.3f);
    const float height = Player(0).transform().localPosition().y;
    const float left = game->m_gameTime;
    ASSERT_GT(height, 0);
    game->SetPaused(true);
    Run(5);
    // Compared exactly, as not even one frame of time or of the jump may pass during the pause.
    EXPECT_EQ(game->m_gameTime, left);
    EXPECT_EQ(Player(0).transform().localPosition().y, height);
    game->SetPaused(false);
    Run(1);
    EXPECT_LT(game->m_gameTime, left);
    EXPECT_EQ(Player(0).transform().localPosition().y, 0);  // It landed.
}

TEST_F(TimeJumpPlay, EndsWhenTheTimeRunsOut) {
    Run(60.1f);
    EXPECT_FALSE(game->Started());
    // Nobody was hit, so all four are level on lives and share the win.
    EXPECT_THAT(game->winners, ElementsAre(0, 1, 2, 3));
    Run(2.5f);
    EXPECT_THAT(screens.endPopups, testing::SizeIs(1));
}

TEST_F(TimeJumpPlay, LetsBotsJumpWhenWarned) {
    int jumps = 0;
    // A bot may fail on purpose, so one warning proves nothing. Twenty rounds of 2.1 s take 42 s,
    // which still fits in the 60 s of a game.
    for (int warning = 0; warning < 20; ++warning) {
        game->OnAIHazardTriggered(1);
        Run(0.6f);
        jumps += Player(1).airborne() || Player(1).takingOff() || Player(1).transform().localPosition().y > 0 ? 1 : 0;
        Run(1.5f);
    }
    EXPECT_GT(jumps, 0);
    game->OnAIHazardTriggered(0);  // A human has no bot.
    Run(0.2f);
    EXPECT_FALSE(Player(0).takingOff());
}

// Shots differ only in x, so the camera's x alone tells which shot it has reached.
engine::Json Shot(const char* name, float x) {
    return {{"name", name}, {"position", engine::Json::Array({x, 5, -10})}};
}

/// The time-jump scene with a camera that flies through its shots.
engine::Json FilmedScene(bool gameTransition) {
    engine::Json scene = TimeJumpScene();
    engine::Json objects = scene["objects"];
    objects.Add({{"name", "Main Camera"},
                 {"components",
                  engine::Json::Array({engine::Json{
                      {"type", "QEL.MinigameCamera"}, {"gameTransition", gameTransition}, {"startGemTime", 3}}})}});
    for (const auto& [name, x] : {std::pair{"CamStartPos", 0.f},
                                  {"CamMiddlePos", 10.f},
                                  {"CamGamePos", 20.f},
                                  {"CamZoomPos1", 31.f},
                                  {"CamZoomPos4", 34.f}}) {
        objects.Add(Shot(name, x));
    }
    scene.Set("objects", objects);
    return scene;
}

class TimeJumpFilmed : public PartyTest {
protected:
    // Each test must call this first. It is no constructor because the flag for the transition has
    // to be in the scene before loading. The start timer is left alone here, so the introduction
    // can be seen.
    void Start(bool gameTransition) {
        engine.log.AllowError("no model for character");
        global().minigameId = Global::MINIGAME_TIME_JUMP;
        global().avatar = {1, 2, 3, 4};
        MatchManager::CreateNewInstance(4);
        engine.Load(FilmedScene(gameTransition));
        game = engine::MakeOwned<TimeJumpMinigame>(nullptr, nullptr, 1);
        game->Init();
    }
    void Run(float seconds) {
        for (float left = seconds; left > 0; left -= 1.f / 60) game->Update(1000.f / 60);
    }
    MinigameCamera& camera() { return engine.Find<MinigameCamera>("Main Camera"); }

    RecordingFlow screens;
    engine::Owned<TimeJumpMinigame> game;
};

TEST_F(TimeJumpFilmed, StartsTheIntroductionAndTakesItsGemWaitFromTheCamera) {
    Start(false);
    EXPECT_EQ(game->startGemTimer, 3);
    Run(0.05f);
    EXPECT_EQ(screens.intros, 0);
    Run(0.1f);
    EXPECT_EQ(screens.intros, 1);
}

TEST_F(TimeJumpFilmed, FliesThroughItsShotsAndZoomsOnTheWinnersGroup) {
    Start(true);
    EXPECT_EQ(camera().transform().position().x, 0);
    camera().InitGameTransition();
    Run(4);
    EXPECT_EQ(camera().phase(), MinigameCamera::CameraPhase::End);
    EXPECT_NEAR(camera().transform().position().x, 20, 1e-3f);

    // Slot 3 zooms to "CamZoomPos4" at x 34, as the shots are numbered from 1.
    camera().ZoomWinner(3, true);
    Run(8);
    EXPECT_NEAR(camera().transform().position().x, 34, 1e-3f);
}

// A late score that turns the winners once the zoom is under way, or over: the camera flies on to the new winner.
TEST_F(TimeJumpFilmed, FliesOnToALaterWinner) {
    Start(true);
    camera().InitGameTransition();
    Run(4);
    camera().FollowWinner(3);
    EXPECT_FALSE(camera().zoomTarget()) << "no zoom was asked";

    camera().ZoomWinner(0, true);
    Run(8);
    EXPECT_NEAR(camera().transform().position().x, 31, 1e-3f);
    camera().FollowWinner(3);
    EXPECT_EQ(camera().zoomTarget(), 3);
    // Moving on from 31 to 34 must be done within 1.5 s, much less than the 8 s allowed for the
    // first zoom.
    Run(1.5f);
    EXPECT_NEAR(camera().transform().position().x, 34, 1e-3f);
}

}  // namespace
}  // namespace QEL::TimeJump
