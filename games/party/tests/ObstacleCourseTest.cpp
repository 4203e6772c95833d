/*
 * Tests the obstacle course from its parts up to its stages. Plain rules come first: which piece a
 * random number draws, when a hazard opens and closes, and how a finished race is scored. Two
 * tests then set up a course from bare named objects and drive it by hand. The remaining tests
 * load a small JSON scene through the ObstacleStages fixture, seat an active and a support runner
 * in a stage, and step it 50 ms at a time while pressing for them. Times and angles are chosen so
 * that the expected values can be worked out on paper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCoursePlayer.h"
#include "games/party/minigames/obstacle/ObstacleCourseRules.h"
#include "games/party/minigames/obstacle/ObstacleCourseStages.h"
#include "games/party/tests/PartyFixture.h"
#include "platform/particles/Register.h"

namespace QEL::ObstacleCourse {
namespace {

TEST(PartyObstacleCourse, DrawsEachPieceByItsCumulativeChance) {
    // The default bounds lie at 0.3, 0.6 and 0.9, and a piece owns its lower bound but not its
    // upper one: 0.3 already draws Track_2. What is left above 0.9 goes to the plain Track_0. The
    // cases use 0.899 and 0.901 rather than 0.9 itself, where a sum of floats may land on either
    // side.
    const PieceChances defaults;
    const PieceChances full{0.5f, 0.3f, 0.2f};  // Summing to 1: never the plain piece.
    const struct {
        PieceChances chances;
        float r;
        std::string_view piece;
    } cases[] = {{defaults, 0, "Track_1"},      {defaults, 0.29f, "Track_1"},  {defaults, 0.3f, "Track_2"},
                 {defaults, 0.599f, "Track_2"}, {defaults, 0.6f, "Track_3"},   {defaults, 0.899f, "Track_3"},
                 {defaults, 0.901f, "Track_0"}, {defaults, 0.999f, "Track_0"}, {full, 0.999f, "Track_3"},
                 {full, 0.5f, "Track_2"}};
    for (const auto& [chances, r, piece] : cases) EXPECT_EQ(PieceFor(chances, r), piece) << "r " << r;
    // Lanes 0 to 3 have a colour of their own; an index outside them, negative ones included,
    // falls back to the floor's material.
    EXPECT_EQ(LaneMaterial(0), "m_obstacle_fenzeblue");
    EXPECT_EQ(LaneMaterial(3), "m_obstacle_fenzeyellow");
    EXPECT_EQ(LaneMaterial(4), "m_obstacle_floor");
    EXPECT_EQ(LaneMaterial(-1), "m_obstacle_floor");
}

TEST(PartyObstacleCourse, AHazardBlocksThenOpensForItsWindowAndWarnsBeforeItCloses) {
    // A door: it blocks for 1 s, is open for 3 s, and warns 0.5 s before it closes; steps of 1/16 s.
    HazardClock clock(3, 1, 0.5f);
    // A step of 1/16 s is exact in binary, so the added-up times meet 1, 4, 5 and 8 without drift
    // and the changes fall on whole steps.
    std::vector<float> changes, warnings;
    bool warned = false;
    float time = 0;
    for (int step = 0; step < 200; ++step) {
        time += 0.0625f;
        // The clock is told whether the warning was already given, so the caller keeps that flag
        // and clears it at each change. Without the reset, the second closing would pass without
        // its warning at 7.5 s.
        const HazardClock::Step result = clock.Advance(0.0625f, warned);
        if (result.warn) {
            warnings.push_back(time);
            warned = true;
        }
        if (result.changed) {
            // Advance only reports that a change is due; the state flips here. The sequence is
            // open at 1, closed at 4 (1 + 3), open at 5 (4 + 1) and closed at 8.
            clock.Change();
            changes.push_back(time);
            warned = false;
        }
    }
    // An ASSERT, because the loop below indexes the first four entries. The 200 steps cover 12.5
    // s, which leaves room for more changes than are compared.
    ASSERT_GE(changes.size(), 4u);
    const float expected[] = {1, 4, 5, 8};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(changes[k], expected[k]) << "change " << k;
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_FLOAT_EQ(warnings[0], 3.5f);
    EXPECT_FLOAT_EQ(warnings[1], 7.5f);

    // A hazard of no kind opens after its wait and stays open; a gap costs more standing than a door or spikes.
    HazardClock none(0, 1, 0.5f);
    // The whole wait of 1 s passes in one step, after which the change opens the hazard. With an
    // open time of 0 no closing follows, even 5 s later.
    none.Advance(1, false);
    none.Change();
    EXPECT_TRUE(none.active());
    EXPECT_FALSE(none.Advance(5, false).changed);
    EXPECT_FLOAT_EQ(HitTime(HazardType::Fall), 2.5f);
    EXPECT_FLOAT_EQ(HitTime(HazardType::Door), 0.25f);
    EXPECT_FLOAT_EQ(HitTime(HazardType::Spikes), 0.25f);
}

// A standing holds whether the runner arrived, the ground left and the lane's length. Ground
// covered is length less ground left, cut to a whole number: 30 - 10.7 gives 19. A winner is
// credited with the full 30 even when some ground is left, as with 0.2 in the first case. The
// points list each distinct value once, in slot order and not sorted, while the stats keep one
// value for each slot.
TEST(PartyObstacleCourse, TheFirstAtTheGoalWinsAndEachScoresTheGroundItCovered) {
    const struct {
        std::vector<RunnerStanding> runners;
        std::vector<int> winners, points, stats;
    } cases[] = {
        // One arrives; the others score what they covered, truncated.
        {{{true, 0.2f, 30}, {false, 10.7f, 30}, {false, 20, 30}, {false, 29.5f, 30}},
         {0},
         {30, 19, 10, 0},
         {30, 19, 10, 0}},
        // A runner with nothing left to run wins beside the one that arrived.
        {{{false, 0, 30}, {true, 3, 30}, {false, 5, 30}, {false, 5, 30}}, {0, 1}, {30, 25}, {30, 30, 25, 25}},
        // Two with the same covered ground: one entry in the points, one value a slot in the stats.
        {{{false, 12.9f, 30}, {false, 12.1f, 30}, {true, 1, 30}, {false, 29, 30}}, {2}, {17, 30, 1}, {17, 17, 30, 1}},
    };
    for (const auto& [runners, winners, points, stats] : cases) {
        const CourseResult result = ScoreCourse(runners);
        EXPECT_EQ(result.winners, winners);
        EXPECT_EQ(result.points, points);
        EXPECT_EQ(result.stats, stats);
    }
}

TEST(PartyObstacleCourse, ACourseWithoutItsEndPieceIsADrawAtOnceRatherThanARaceWithoutEnd) {
    // Four runners on their lanes, and no track pieces to build the lanes of: the end piece, with its goal, is missing.
    rig::TestEngine test({engine::RegisterRender, QEL::Register});
    // The error has to be announced before the course is set up, since the missing goal is
    // expected to be logged.
    test.log.ExpectError("no lane has a goal");
    for (int n = 1; n <= 4; ++n) {
        engine::SceneObject::Create("RunnerP" + std::to_string(n));
        engine::SceneObject::Create("PathPivot" + std::to_string(n));
    }
    engine::SceneObject::Create("Params").AddComponent<ObstacleCourseParams>();
    test.RunFor(1.f / 60);

    engine::Owned<ObstacleCourseMinigame> course = engine::MakeOwned<ObstacleCourseMinigame>(nullptr, nullptr, 1);
    course->Init();
    // Skips the wait for the countdown, so that the frames counted below belong to the race alone.
    course->FinishCountdown();
    int frames = 0;
    // The cap of 600 frames, 30 s of play, makes a race that does not end fail the test instead of
    // hanging it.
    for (; frames < 600 && !course->gameFinished(); ++frames) {
        // The course takes milliseconds and the engine seconds; both move by the same 50 ms so
        // that their clocks agree. Ten such frames make the half second expected below.
        course->Update(50);
        test.RunFor(0.05f);
    }
    EXPECT_EQ(frames, 10) << "the race ends half a second after its start";
    // A draw is told as all four slots winning, which is why the losers are empty.
    EXPECT_EQ(course->winners, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(course->losers.empty());
    course->Free();
}

// The count of two thousand million would exhaust time and memory if pieces were laid before the
// check, so the refusal has to come first. The message is compared whole, and names the field, the
// value and the accepted range.
TEST(PartyObstacleCourse, ALaneOfMorePiecesThanARaceRunsIsRefusedBeforeAnyIsLaid) {
    rig::TestEngine test({engine::RegisterRender, QEL::Register});
    for (int n = 1; n <= 4; ++n) {
        engine::SceneObject::Create("RunnerP" + std::to_string(n));
        engine::SceneObject::Create("PathPivot" + std::to_string(n));
    }
    engine::SceneObject::Create("Params").AddComponent<ObstacleCourseParams>(
        [](ObstacleCourseParams& params) { params.totalSegmentsPerPath = 2'000'000'000; });
    test.RunFor(1.f / 60);

    engine::Owned<ObstacleCourseMinigame> course = engine::MakeOwned<ObstacleCourseMinigame>(nullptr, nullptr, 1);
    EXPECT_THAT([&] { course->Init(); },
                testing::ThrowsMessage<engine::FormatError>(
                    testing::StrEq("ObstacleCourseParams: totalSegmentsPerPath is 2000000000, outside 0 to 200")));
    // Init threw halfway, and the course is still released through Free as after a normal race.
    course->Free();
}

// One object of a scene in JSON. Only its height can be chosen; x and z are 0, which is enough for
// barriers that move up and down.
engine::Json Object(const std::string& name, engine::Json components = engine::Json::Array(),
                    engine::Json children = engine::Json::Array(), float y = 0) {
    return {{"name", name},
            {"position", engine::Json::Array({0, y, 0})},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// Gives an array holding the single component, ready to be passed as the components of Object.
engine::Json Component(const char* type, engine::Json fields = engine::Json::Object()) {
    fields.Set("type", type);
    return engine::Json::Array({fields});
}

/// Two runners of slots 0 and 1, the stage's tuning under "ObstacleCourseTeam1", and what it names.
class ObstacleStages : public testing::Test {
protected:
    // Adds the runners, the hints and the tuning to the stage's own objects, then loads them as
    // one scene. The tuning sits at ObstacleCourseTeam1/MicroGameParams/<stage>Params and refers
    // to objects by name, so each name in it must be among the objects. The references can be
    // looked up only after the load.
    void Load(const std::string& stage, engine::Json params, engine::Json objects) {
        objects.Add(Object("Runner1", Component("QEL.ObstacleCourse.ObstacleCoursePlayer", {{"m_playerId", 0}})));
        objects.Add(Object("Runner2", Component("QEL.ObstacleCourse.ObstacleCoursePlayer", {{"m_playerId", 1}})));
        // The hints do not play by themselves and they loop, so whether one is playing tells what
        // the stage last did with it.
        for (const char* hint : {"Hint1", "Hint2"})
            objects.Add(Object(hint, Component("ParticleSystem", {{"playOnEnable", false}, {"loop", true}})));
        params.Set("obstacleFx1", "Hint1");
        params.Set("obstacleFx2", "Hint2");
        const engine::Json own =
            Object(stage + "Params", Component("QEL.ObstacleCourse.ObstacleCourseMicrogameParams", params));
        objects.Add(Object(
            "ObstacleCourseTeam1", engine::Json::Array(),
            engine::Json::Array({Object("MicroGameParams", engine::Json::Array(), engine::Json::Array({own}))})));
        const engine::Json scene{{"objects", objects}};
        engine.Load(scene);
        active = engine.Find<ObstacleCoursePlayer>("Runner1");
        support = engine.Find<ObstacleCoursePlayer>("Runner2");
        hint1 = engine.Find<engine::ParticleSystem>("Hint1");
        hint2 = engine.Find<engine::ParticleSystem>("Hint2");
    }
    /// `seconds` of the stage, a frame of 50 ms at a time; true once it says it is finished.
    bool Run(ObstacleCourseMicrogame& stage, float seconds) {
        bool finished = false;
        // Adding 0.5 rounds to the nearest frame: 1.55 s is 31 frames even if the float product
        // falls just short of 31. The result is that of the last frame, and false when no frame
        // runs.
        for (int frame = 0; frame < static_cast<int>(seconds * 20 + 0.5f); ++frame) finished = stage.Update(50);
        return finished;
    }
    float Y(const char* name) { return engine.Find(name).transform().position().y; }

    // Declared before the references, so it is destroyed after them. The member shares its name
    // with the engine namespace, which still resolves in engine::Ref because only namespaces and
    // types are considered before a double colon.
    rig::TestEngine engine{{engine::RegisterRender, engine::RegisterParticles, QEL::Register}};
    engine::Ref<ObstacleCoursePlayer> active, support;
    engine::Ref<engine::ParticleSystem> hint1, hint2;
};

TEST_F(ObstacleStages, TheSupportHoldsTwoBarriersDownOneAfterTheOtherAndALetGoKeepsTheTimeLeft) {
    engine::Json barriers = engine::Json::Array({Object("Barrier1", engine::Json::Array(), engine::Json::Array(), 1),
                                                 Object("Barrier2", engine::Json::Array(), engine::Json::Array(), 1)});
    Load("Stage1", {{"pressTime", 2}, {"obstacleCount", 2}, {"obstacleObj1", "Barrier1"}, {"obstacleObj2", "Barrier2"}},
         barriers);
    // A barrier sinks from 1 to -1 within the press time of 2 s, one unit a second, so half a
    // second of holding leaves it at 0.5 with 1.5 s to go.
    Stage1Microgame stage(nullptr, 0);
    stage.ActivateMicrogame();
    stage.SetPlayerActive(*active);
    // One runner alone does not start the hint; it plays once both places are filled.
    EXPECT_FALSE(hint1->IsPlaying());
    stage.SetPlayerSupport(*support);
    EXPECT_EQ(active->state(), ObstacleCoursePlayer::State::Paused);
    EXPECT_TRUE(hint1->IsPlaying());  // The first barrier's hint while two are left.

    stage.OnPlayerTap(0);  // The active player's button does nothing here.
    EXPECT_EQ(stage.pressTimer(), 0);
    stage.OnPlayerTap(1);
    EXPECT_FALSE(hint1->IsPlaying());
    Run(stage, 0.5f);
    EXPECT_NEAR(Y("Barrier1"), 0.5f, 1e-4f);
    stage.OnPlayerRelease(1);
    Run(stage, 1);
    EXPECT_NEAR(Y("Barrier1"), 0.5f, 1e-4f);  // It stays where it was, with 1.5 s to go.
    EXPECT_NEAR(stage.pressTimer(), 1.5f, 1e-4f);
    stage.OnPlayerTap(1);
    // The 1.5 s left need 30 frames; the 31st allows for rounding in the timer. The stage is not
    // finished yet, as the second barrier still stands.
    EXPECT_FALSE(Run(stage, 1.55f));
    EXPECT_NEAR(Y("Barrier1"), -1, 1e-4f);  // As deep under the floor as it stood over it.
    EXPECT_EQ(stage.obstaclesLeft(), 1);
    // Each lowered barrier empties both places and sets the runners running, so they have to be
    // seated again for the next one.
    EXPECT_FALSE(stage.GetActive() || stage.GetSupport());
    EXPECT_EQ(active->state(), ObstacleCoursePlayer::State::Running);
    EXPECT_EQ(support->state(), ObstacleCoursePlayer::State::Running);

    // Seated in the other order than before: the stage starts with either one first.
    stage.SetPlayerSupport(*support);
    stage.SetPlayerActive(*active);
    EXPECT_TRUE(hint2->IsPlaying());  // The later barriers' hint.
    stage.OnPlayerTap(1);
    EXPECT_TRUE(Run(stage, 2.05f));
    EXPECT_NEAR(Y("Barrier2"), -1, 1e-4f);
    EXPECT_NEAR(Y("Barrier1"), -1, 1e-4f);
}

TEST_F(ObstacleStages, AWheelIsAtItsMarkNearAWholeTurnAndCoastsToAStopThatItTells) {
    Load("Stage2", {},
         engine::Json::Array({Object("Wheel", Component("QEL.ObstacleCourse.ObstacleCourseSlot"),
                                     engine::Json::Array({Object("Rotating")}))}));
    ObstacleCourseSlot& slot = engine.Find<ObstacleCourseSlot>("Wheel");
    // The mark runs from 350 up to, but not including, 10 degrees, after the angle is brought into
    // one turn. So -10 counts as 350 and is on it, -11 as 349 and is off, and 10 itself is off.
    const struct {
        float angle;
        bool onMark;
    } cases[] = {{0, true},  {9.9f, true}, {10, false}, {350, true},  {349.9f, false},
                 {-5, true}, {-355, true}, {-10, true}, {-11, false}, {180, false}};
    for (const auto [angle, onMark] : cases) {
        slot.SetRandInitAngle(angle);
        EXPECT_EQ(slot.OnWinningAngle(), onMark) << "angle " << angle;
    }
    slot.SetRandInitAngle(0);
    int stops = 0;
    // Adds 1 for each call with index 0 and more for a higher index, so a total of 1 proves both a
    // single call and the right index.
    slot.SetFinishMovementCallback([&](int index) { stops += 1 + index; });
    slot.SetPressing(true);
    // The arguments are the frame's milliseconds, the acceleration and the top speed: 100 degrees
    // a second squared for 2 s gives exactly 200.
    for (int frame = 0; frame < 40; ++frame) slot.GameUpdate(50, 100, 200);  // 2 s: up to the top speed.
    EXPECT_FLOAT_EQ(slot.speed(), 200);
    EXPECT_LT(slot.angle(), 0);  // It turns backwards.
    EXPECT_GT(slot.angle(), -360);
    slot.SetPressing(false);
    for (int frame = 0; frame < 60; ++frame) slot.GameUpdate(50, 100, 200);
    EXPECT_EQ(slot.speed(), 0);
    EXPECT_EQ(stops, 1);  // Told once, with its index, though the speed lands exactly on 0.
}

TEST_F(ObstacleStages, BothWheelsOnTheirMarksInOneStepOpenTheGate) {
    const auto wheel = [](const char* name) {
        return Object(name, Component("QEL.ObstacleCourse.ObstacleCourseSlot"),
                      engine::Json::Array({Object("Rotating")}));
    };
    Load("Stage2",
         {{"obstacleObj1", "Wheel1"}, {"obstacleObj2", "Wheel2"}, {"obstacleObj3", "Leaf1"}, {"obstacleObj4", "Leaf2"}},
         engine::Json::Array({wheel("Wheel1"), wheel("Wheel2"), Object("Leaf1"), Object("Leaf2")}));
    // The last two arguments are the wheels' starting angles: 40 for the active player's, off its
    // mark, and 0 for the support's, on it.
    Stage2Microgame stage(nullptr, 0, 40, 0);
    stage.ActivateMicrogame();
    stage.SetPlayerActive(*active);
    stage.SetPlayerSupport(*support);
    EXPECT_TRUE(hint1->IsPlaying() && hint2->IsPlaying());
    // The support's wheel rests on its mark, the active one's does not: nothing opens.
    Run(stage, 0.5f);
    EXPECT_FALSE(stage.opening());
    // The active player turns its wheel back from 40 towards 0: at 100 degrees a second squared it needs a while.
    stage.OnPlayerTap(0);
    EXPECT_FALSE(hint1->IsPlaying());
    bool opened = false;
    // The wheel has to turn back a little over 30 degrees to come under 10, which takes about 0.8
    // s from rest. The loop stops at the first frame of opening, so that the leaves' travel below
    // is timed from there.
    for (int frame = 0; frame < 200 && !opened; ++frame) {
        stage.Update(50);
        opened = stage.opening();
    }
    ASSERT_TRUE(opened);
    EXPECT_TRUE(stage.IsOnWinningAngle(*support));
    EXPECT_TRUE(Run(stage, 0.6f));  // 5 units a second, to 3 either side.
    EXPECT_FLOAT_EQ(engine.Find("Leaf1").transform().localPosition().z, 3);
    EXPECT_FLOAT_EQ(engine.Find("Leaf2").transform().localPosition().z, -3);
}

TEST_F(ObstacleStages, ThePlatformLinesUpExactlyWithWhereItReceivesAndDeliversARunner) {
    const engine::Json platform = Object(
        "Platform", Component("QEL.ObstacleCourse.ObstacleCoursePlatform"),
        engine::Json::Array({Object("Rotating", engine::Json::Array(), engine::Json::Array({Object("Cylinder")}))}));
    Load("Stage3", {{"obstacleObj1", "Platform"}}, engine::Json::Array({platform}));
    ObstacleCoursePlatform& turning = engine.Find<ObstacleCoursePlatform>("Platform");
    const struct {
        float from;
        bool deliver;
    } cases[] = {{350, false}, {8, false}, {175, true}, {186, true}};
    for (const auto [from, deliver] : cases) {
        turning.SetRandInitAngle(from);
        if (deliver)
            turning.AlignToDeliveringAngle();
        else
            turning.AlignToReceivingAngle();
        // At most 2 s to line up. The angle is then compared exactly: the platform has to settle
        // on 0 or 180 from either side, and 350 has to end at 0, not at 360.
        for (int frame = 0; frame < 40 && turning.aligning(); ++frame) turning.GameUpdate(50, 100, 200);
        EXPECT_EQ(turning.angle(), deliver ? 180.f : 0.f) << "from " << from;
    }

    Stage3Microgame stage(nullptr, 0, 0);
    // The stage is given the whole team before it is activated, and the two places are filled
    // after that.
    stage.SetTeam(*active, *support);
    stage.ActivateMicrogame();
    stage.SetPlayerActive(*active);
    stage.SetPlayerSupport(*support);
    // Already facing the runner: it aligns, and the runner steps on.
    stage.Update(50);
    // One step to notice that the platform faces the runner, and one more to finish lining up.
    // Only then does the runner step on, leaving the active place empty.
    EXPECT_EQ(stage.GetPhase(), Stage3Microgame::PlatformPhases::AlignReceiving);
    stage.Update(50);
    EXPECT_EQ(stage.GetPhase(), Stage3Microgame::PlatformPhases::Delivering);
    EXPECT_FALSE(stage.GetActive());
    EXPECT_EQ(active->state(), ObstacleCoursePlayer::State::Running);
}

}  // namespace
}  // namespace QEL::ObstacleCourse
