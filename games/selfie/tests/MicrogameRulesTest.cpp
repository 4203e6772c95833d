// The numbers of the balancing, fly-catching and flying microgames, and the balancing game's end.
#include <gmock/gmock.h>

#include "games/selfie/Register.h"
#include "games/selfie/microgames/BalancingMinigame.h"
#include "games/selfie/microgames/FlyCatchingMicrogame.h"
#include "games/selfie/microgames/FlyingMinigame.h"
#include "games/selfie/microgames/ScreechingMicrogame.h"
#include "games/selfie/microgames/SingingMicrogame.h"
#include "games/selfie/microgames/SortingHatMicrogame.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

TEST(MicrogameRules, TurnsAreBroughtIntoAHalfTurnEitherWay) {
    // Angles land above -180 and up to 180: 350 becomes -10, and 190 becomes -170. The yaw is the
    // roll with its sign turned, except at the half turn, where -180 is outside the range and
    // comes back as 180.
    const struct {
        float euler, roll, yaw;
    } cases[] = {{0, 0, 0},      {350, -10, 10}, {190, -170, 170}, {180, 180, 180},
                 {-90, -90, 90}, {30, 30, -30},  {720, 0, 0}};
    for (auto [euler, roll, yaw] : cases) {
        EXPECT_FLOAT_EQ(Balance::RollOf(euler), roll) << euler;
        EXPECT_FLOAT_EQ(FrogTongue::YawOf(euler), yaw) << euler;
    }
    // A head turned by 30 degrees moves the tongue's target 6 units to the side.
    EXPECT_EQ(FrogTongue::TargetFor({1, 2, 3}, 30), (engine::Vec3{7, 2, 3}));
}

TEST(MicrogameRules, WhatLiesOnTheHatFollowsTheRollByAShareOfTheGap) {
    constexpr float kFrame = 1.f / 50;
    // The velocity aimed at is the roll times the factor with its sign turned, so a roll of 10 at
    // 0.1 aims at -1. The ramp times the frame time is the share of the gap closed in one frame: 1
    // / 50 is 0.02, which takes 5 towards 0 as far as 4.9. A ramp of 100 would give a share of 2
    // and overshoot, so the share is held at 1.
    const struct {
        float velocity, roll, factor, ramp, after;
    } cases[] = {
        {0, 10, 0.1f, 1, -0.02f},  // 2 % of the way to -1 at 50 frames a second.
        {5, 0, 0.1f, 1, 4.9f},     // A level head slows it towards 0.
        {0, -10, 0.1f, 1, 0.02f},
        {0, 10, 0.1f, 100, -1},  // The share stops at the whole gap.
    };
    for (auto [velocity, roll, factor, ramp, after] : cases)
        EXPECT_FLOAT_EQ(Balance::FollowedVelocity(velocity, roll, factor, ramp, kFrame), after)
            << velocity << " at a roll of " << roll;
}

TEST(MicrogameRules, TheFlightSteersAcrossTheScreenAndQuickensWithinItsCaps) {
    // The share of the screen's width maps linearly onto -2 to 2, with the middle at 0. Shares
    // beyond the edges are held at them, so 1.5 gives the same place as 1.
    const struct {
        float share, x;
    } places[] = {{0, -2}, {0.5f, 0}, {1, 2}, {1.5f, 2}, {-1, -2}};
    for (auto [share, x] : places) EXPECT_FLOAT_EQ(Flight::CharacterX(share), x) << share;

    // At 1.5 screen widths a second, edge to edge takes 2/3 s.
    EXPECT_FLOAT_EQ(Flight::Steered(0, 1, 1.5f, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Flight::Steered(0, 1, 1.5f, 2.f / 3), 1);
    // The step could cover 1.5 but the target is 0.25 away, so the result is the target itself.
    // Without that stop the character would swing back and forth around it.
    EXPECT_FLOAT_EQ(Flight::Steered(0.75f, 0.5f, 1.5f, 1), 0.5f) << "reached, not passed";

    // The second value is added to the speed, and the third bounds the sum on both sides of zero:
    // 1.001 is held at 0.001, and -2.5 at -2, while -1.5 lies within 2 and is kept.
    EXPECT_FLOAT_EQ(Flight::NextCloudSpeed(1, 0.001f, 0.001f), 0.001f) << "clamped at the first point";
    EXPECT_FLOAT_EQ(Flight::NextCloudSpeed(-2, -0.5f, 2), -2);
    EXPECT_FLOAT_EQ(Flight::NextCloudSpeed(-1, -0.5f, 2), -1.5f);
    // The change is added to the interval, and the sum is kept between the given minimum and 100
    // seconds: 0.499 rises to 0.6, 149.999 drops to 100, and 0.75 passes unchanged.
    EXPECT_FLOAT_EQ(Flight::NextSpawnSeconds(0.5f, -0.001f, 0.6f), 0.6f);
    EXPECT_FLOAT_EQ(Flight::NextSpawnSeconds(150, -0.001f, 0.6f), 100);
    EXPECT_FLOAT_EQ(Flight::NextSpawnSeconds(1, -0.25f, 0.6f), 0.75f);
}

TEST(MicrogameRules, TheMoonHidesBetweenItsPhasesAndTheHowlRoundsHalvesToEven) {
    // The draw matters when the moon is hidden: up to and including 0.2 it becomes Crecent, above
    // that Full. From either visible phase the rows expect Hidden, at a high draw and at a low
    // one.
    const struct {
        MoonStates from;
        float draw;
        MoonStates to;
    } phases[] = {{MoonStates::Full, 0.9f, MoonStates::Hidden},  {MoonStates::Crecent, 0.1f, MoonStates::Hidden},
                  {MoonStates::Hidden, 0, MoonStates::Crecent},  {MoonStates::Hidden, 0.2f, MoonStates::Crecent},
                  {MoonStates::Hidden, 0.21f, MoonStates::Full}, {MoonStates::Hidden, 0.99f, MoonStates::Full}};
    for (auto [from, draw, to] : phases)
        EXPECT_EQ(Howl::NextMoonState(from, draw), to) << static_cast<int>(from) << " drawing " << draw;
    // Halves go to the even neighbour, so 2.5 shows 2 while 3.5 shows 4, and the same holds below
    // zero. std::round would turn 2.5 into 3 and -2.5 into -3.
    const struct {
        float score;
        int shown;
    } scores[] = {{2.5f, 2}, {3.5f, 4}, {2.49f, 2}, {-2.5f, -2}, {-3.6f, -4}, {0, 0}};
    for (auto [score, shown] : scores) EXPECT_EQ(Howl::Rounded(score), shown) << score;
}

// A line scores once, for a mouth opened from a quarter second before it begins until it ends.
TEST(MicrogameRules, ALineIsSungByAMouthOpenedAsItBegins) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    // The times refer to the notes set below: A from 1 to 2, a pause to 3, then B, C and D of one
    // second each. A mouth open from 1.2 to 3.6 scores for A but not for B, since it never opened
    // anew; shutting it at 1.4 and opening it at 3.2 earns both.
    const struct {
        const char* name;
        std::vector<std::pair<float, float>> open;  ///< Seconds of the music.
        int score;
    } cases[] = {
        {"0.2 s early", {{0.8f, 0.9f}}, 1},
        {"0.3 s early, held into the line", {{0.7f, 1.5f}}, 0},
        {"from a pause into the next line", {{2.5f, 3.3f}}, 1},
        {"held from a sung line into the next", {{1.2f, 3.6f}}, 1},
        {"shut and opened again", {{1.2f, 1.4f}, {3.2f, 3.4f}}, 2},
        {"the last line", {{5.2f, 5.5f}}, 0},
        {"a shut mouth", {}, 0},
    };
    constexpr int kFramesASecond = 20;
    for (const auto& [name, open, score] : cases) {
        SingingMicrogame& game = engine::SceneObject::Create("Song").AddComponent<SingingMicrogame>([](auto& c) {
            c.m_notes = {
                {"A", 1, 2, false}, {"", 2, 3, true}, {"B", 3, 4, false}, {"C", 4, 5, false}, {"D", 5, 6, false}};
        });
        game.SetActive(true);
        // The loop includes the frame at exactly 6 seconds, where the last note ends.
        for (int frame = 0; frame <= 6 * kFramesASecond; ++frame) {
            // The time is divided out from the frame number and not summed up, so it equals the
            // table's literals exactly: frame 16 gives the same float as 0.8f. Adding up
            // twentieths would drift, and a mouth could open a frame late.
            const float t = static_cast<float>(frame) / kFramesASecond;
            const bool mouth =
                std::ranges::any_of(open, [&](auto span) { return span.first <= t && t <= span.second; });
            game.Sing(mouth, t, 1.f / kFramesASecond);
        }
        EXPECT_EQ(game.GetScore(), score) << name;
        // The index stays on the last of the five notes and does not run past the list.
        EXPECT_EQ(game.currentNote(), 4) << name;
    }
}

// A treat that lands on the tilted hat slides off into the catcher below its low side: of its kind, it is eaten for
// points and exactly one treat follows; of another, it is knocked through and the next comes only once it has fallen
// out of the scene.
TEST(MicrogameRules, TheSortingHatsCatcherEatsItsOwnKindAndKnocksTheOtherAway) {
    // The treat's kind is 1 in both rounds and the catcher's wish changes, so the first round is
    // the match and the second the miss. Each round has an engine of its own.
    for (const int wanted : {1, 0}) {
        rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterPhysics, Register}};
        const auto face = std::make_shared<FaceData>();
        FaceData::SetInstance(face);
        engine::SceneObject& hat = engine::SceneObject::Create("Hat");
        hat.transform().SetEulerAngles({0, 0, -20});  // Low on the right.
        // The hat reaches 2 units to each side. Tilted by 20 degrees, its low end lies near {1.9,
        // -0.7}, so a treat that slides off it falls towards the catcher at {3, -1.5}.
        hat.AddComponent<engine::BoxCollider2D>([](auto& c) { c.size = {4, 0.2f}; });
        hat.AddComponent<BalancingMinigame_Hat>();
        engine::SceneObject& catcher = engine::SceneObject::Create("Catcher");
        catcher.transform().SetPosition({3, -1.5f, 0});
        catcher.AddComponent<engine::BoxCollider2D>();
        catcher.AddComponent<SortingHatMicrogame_Catcher>([&](auto& c) { c.desiredID = wanted; });
        engine::SceneObject& treat = engine::SceneObject::Create("Treat");
        // The template is itself an object in the scene, so it is parked far from the hat and made
        // kinematic, which keeps gravity from moving it.
        treat.transform().SetPosition({50, 0, 0});
        auto& body = treat.AddComponent<engine::Rigidbody2D>([](auto& c) { c.isKinematic = true; });
        treat.AddComponent<engine::CircleCollider2D>([](auto& c) { c.radius = 0.25f; });
        treat.AddComponent<SortingHatMicrogame_Treat>([&](auto& c) {
            c.m_ID = 1;
            c.rigidBody = body;
        });
        engine::SceneObject& hud = engine::SceneObject::Create("Hud");
        auto& ui = hud.AddComponent<MinigameUIHandler>([&](auto& c) {
            c.m_timer = engine::SceneObject::Create("Timer").AddComponent<UITimer>();
            c.m_scorePanel = engine::SceneObject::Create("Score").AddComponent<UIScorePanel>();
        });
        SortingHatMicrogame& game = engine::SceneObject::Create("Game").AddComponent<SortingHatMicrogame>([&](auto& c) {
            c.m_playerHat = hat;
            c.m_treatPrefabs = {treat};
            c.m_SpawnHeight = 1;
            c.m_treatSpeedMultipler = 0.1f;
            c.m_velocityRamp = 5;
        });
        // The game gets its interface before Init. The treat is there as soon as Activate returns,
        // with no frame run in between.
        game.SetMiniGameUIInstance(ui);
        game.Init();
        game.SetActive(true);
        game.Activate();
        ASSERT_TRUE(game.treat());
        engine::Ref<engine::Rigidbody2D> falling = game.treat()->rigidBody;
        ASSERT_TRUE(falling);
        // Gravity does not move a kinematic body, so the flag is cleared on the treat in play to
        // let it drop onto the hat.
        falling->isKinematic = false;
        // The reference tests false once its object is destroyed, which is how the checks below
        // tell an eaten or fallen treat from a live one.
        const engine::Ref<SortingHatMicrogame_Treat> first = game.treat();

        test.RunFor(3);
        if (wanted == 1) {
            EXPECT_EQ(game.GetScore(), 10);
            EXPECT_FALSE(first) << "eaten";
            EXPECT_TRUE(game.treat()) << "one treat follows";
        } else {
            EXPECT_EQ(game.GetScore(), 0);
            ASSERT_TRUE(first) << "knocked away, and still falling";
            // The miss takes the collider off, so nothing can catch or stop the treat any more.
            // The game still holds it as the current treat, and that keeps the next one back.
            EXPECT_FALSE(first->object().GetComponent<engine::Collider2D>());
            EXPECT_EQ(game.treat(), first);
            test.RunFor(9);
            EXPECT_FALSE(first);
            EXPECT_TRUE(game.treat()) << "the next treat once it fell out";
        }
        // The face data is one instance shared through the class, so it is cleared before the next
        // round or test.
        FaceData::SetInstance(nullptr);
    }
}

// A microgame that ducks the bottom panel moves it down by the handler's amount at each selection, and lets the
// midground cameras see more.
TEST(MicrogameRules, ADuckingMicrogameMovesTheBottomPanelsAtEachSelection) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterPhysics, Register}};
    engine::SceneObject& game = engine::SceneObject::Create("Flight");
    game.AddComponent<FlyingMinigame>([](auto& c) { c.m_ducksBottomPanel = true; });
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    panel.rect().SetAnchoredPosition({5, 100});
    auto& camera = engine::SceneObject::Create("Midground").AddComponent<engine::Camera>();
    auto& handler = engine::SceneObject::Create("Start").AddComponent<MiniGameHandler>([&](auto& c) {
        c.m_minigame = game;
        c.m_selfiePanel = panel.rect();
        c.m_midGroundCamera = camera;
    });
    // Each call counts as a selection, and the moves add up: y goes from 100 to -70 to -240, while
    // x stays at 5. The amount of 170 is the handler's own, as it is not set here.
    handler.Init();
    handler.Init();
    EXPECT_EQ(panel.rect().anchoredPosition(), (engine::Vec2{5, 100 - 2 * 170}));
    EXPECT_EQ(camera.rect.y, 0.1f);
    EXPECT_EQ(camera.rect.height, 1.5f);
}

// A creature that fell just before the end does not come back onto the start screen; during the game each fall
// brings back one creature in place of the one there is then.
TEST(MicrogameRules, TheBalancingGameCancelsAFallsReturnAtItsEnd) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, engine::RegisterPhysics, Register}};
    engine::SceneObject& creature = engine::SceneObject::Create("Plimsy");
    creature.AddComponent<BalancingMinigame_Plimsy>();
    // The template is inactive, so it takes no part in the scene itself.
    creature.SetActive(false);
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    BalancingMinigame& game = engine::SceneObject::Create("Game").AddComponent<BalancingMinigame>([&](auto& c) {
        c.m_plimsyPrefab = creature;
        c.m_playerHat = hat;
        c.m_respawnDelay = 2;
    });
    // Asks the game anew at each call, because the creature is replaced during the test. It
    // dereferences plimsy(), so one must exist when it is called, hence the assertions before both
    // uses.
    const auto creatureNow = [&] { return engine::Ref<engine::SceneObject>(game.plimsy()->object()); };

    game.SpawnPlimsy();
    ASSERT_TRUE(game.plimsy());
    const engine::Ref<engine::SceneObject> first = creatureNow();
    // Both falls come in the same frame, so both returns fall due after the delay of 2 seconds,
    // and 2.1 seconds cover them. The second replaces what the first brought back, which leaves
    // one creature.
    game.RespawnPlimsy();
    game.RespawnPlimsy();
    test.RunFor(2.1f);
    EXPECT_FALSE(first);
    ASSERT_TRUE(game.plimsy()) << "two falls, each replacing the creature of its time";
    const engine::Ref<engine::SceneObject> back = creatureNow();

    // A return is pending when the game ends. The run of 3 seconds outlasts the delay of 2, so a
    // return that was not cancelled would show up in the last check.
    game.RespawnPlimsy();
    game.EndGame();
    test.RunFor(3);
    EXPECT_FALSE(back);
    EXPECT_FALSE(game.plimsy()) << "no creature comes back after the end";
}

}  // namespace
}  // namespace Selfie
