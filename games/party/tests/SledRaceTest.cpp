/*
 * Checks the sled race in three layers. The first tests call the rules and the sled's motion with
 * plain numbers. The next place one sled with its collider among trigger areas and step it by hand
 * through GameUpdate. The last build a whole track with two sleds, goal, bots and camera, and run
 * the minigame from Init and FinishCountdown through Update to Free. Race time is passed in
 * milliseconds and engine time in seconds, and the two advance separately, so a test that needs
 * both must step both.
 */
#include <gtest/gtest.h>

#include "games/party/Register.h"
#include "games/party/minigames/sledrace/SledRaceMinigame.h"
#include "games/party/minigames/sledrace/SledRaceRules.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace QEL::SledRace {
namespace {

constexpr float kFrame = 1.f / 60;

TEST(PartySledRace, SteersBySeatAndCancelsWhenBothSeatsPress) {
    EXPECT_EQ(Steer(false, false), 0);
    EXPECT_EQ(Steer(true, false), -1);
    EXPECT_EQ(Steer(false, true), 1);
    EXPECT_EQ(Steer(true, true), 0);

    // Both pressing: the shown turn comes back to straight at 15 degrees a second and does not pass it.
    const SledTuning tuning;
    SledMotion motion;
    // Two seconds at 15 degrees a second would make 30, so the value read next can only come from
    // the limit.
    for (int frame = 0; frame < 120; ++frame) motion.StepTurn(tuning, 1, kFrame);
    EXPECT_FLOAT_EQ(motion.fakeSteering, 15) << "the turn stops at its limit";
    motion.StepTurn(tuning, Steer(true, true), 0.5f);
    EXPECT_FLOAT_EQ(motion.fakeSteering, 7.5f);
    // A full second could undo 15 degrees with only 7.5 left, so this step would overshoot to the
    // other side if the turn did not stop at 0.
    motion.StepTurn(tuning, 0, 1);
    EXPECT_FLOAT_EQ(motion.fakeSteering, 0);
    motion.StepTurn(tuning, -1, 0.2f);
    EXPECT_FLOAT_EQ(motion.fakeSteering, -3);
}

TEST(PartySledRace, HazardsSlowByTheirSumAndPadsBoostFromNothing) {
    const SledTuning tuning;
    // Speed is curSpeed * (1 - penalty + boost) + extraSpeed, with curSpeed 5 here. A boost
    // through one hazard gives 5 * (1 - 0.5 + 1) = 7.5, and a penalty above 1 drives the sled
    // backwards: 5 * (1 - 1.5) = -2.5.
    const struct {
        float penalty, turboAdd, extraSpeed, speed;
    } cases[] = {
        {0, 0, 0, 5},                              // Plain running.
        {0.5f, 0, 0, 2.5f},                        // One hazard.
        {1, 0, 0, 0},                              // Two overlapping hazards stand it.
        {1.5f, 0, 0, -2.5f},  {0.5f, 1, 0, 7.5f},  // Boosted through a hazard.
        {0, 0, 0.25f, 5.25f},
    };
    for (const auto& [penalty, turboAdd, extraSpeed, speed] : cases) {
        SledMotion motion{
            .curSpeed = tuning.maxSpeed, .turboAdd = turboAdd, .speedPenalty = penalty, .extraSpeed = extraSpeed};
        EXPECT_FLOAT_EQ(motion.Speed(), speed) << "penalty " << penalty << ", boost " << turboAdd;
    }

    // A pad's boost builds up by 5 a second to its highest, and falls back once its time is over.
    SledMotion motion{.curSpeed = tuning.maxSpeed};
    motion.AddTurbo(0.25f);
    motion.StepBoost(tuning, 0.125f);
    EXPECT_FLOAT_EQ(motion.turboAdd, 0.625f);
    // A second 0.625 would make 1.25, but the boost is held at 1. The 0.25 s are now used up, so
    // the next step takes off 5 * 0.125 and leaves 0.375.
    motion.StepBoost(tuning, 0.125f);
    EXPECT_FLOAT_EQ(motion.turboAdd, 1);
    EXPECT_FLOAT_EQ(motion.turboTime, 0);
    motion.StepBoost(tuning, 0.125f);
    EXPECT_FLOAT_EQ(motion.turboAdd, 0.375f);
    // A pad run over during a boost starts it again from nothing.
    motion.AddTurbo(1);
    EXPECT_FLOAT_EQ(motion.turboAdd, 0);
    EXPECT_FLOAT_EQ(motion.turboTime, 1);
    // The boost is at its highest after two of these steps and has to hold there while the rest of
    // its second runs out.
    for (int step = 0; step < 10; ++step) motion.StepBoost(tuning, 0.1f);
    EXPECT_FLOAT_EQ(motion.turboAdd, 1);
}

TEST(PartySledRace, TheCameraRisesWithTheLeadAndPushesTheSledThatFallsOutOfView) {
    // With the arguments 10, 15 and 5, the rise starts beyond a lead of 10 and reaches its full 5
    // at 15: a lead of 12.5 gives (12.5 - 10) / (15 - 10) * 5 = 2.5. At exactly 15 the trailing
    // sled already counts as out of view, and a larger lead raises the camera no further.
    const struct {
        float lead, rise;
        bool outOfView;
    } cases[] = {{0, 0, false},        {10, 0, false}, {12.5f, 2.5f, false},
                 {14.9f, 4.9f, false}, {15, 5, true},  {40, 5, true}};
    for (const auto& [lead, rise, outOfView] : cases) {
        const CameraRise got = RiseFor(lead, 10, 15, 5);
        EXPECT_NEAR(got.rise, rise, 1e-4f) << "lead " << lead;
        EXPECT_EQ(got.trailingOutOfView, outOfView) << "lead " << lead;
    }

    // Pushed while out of view, the catch-up fades over 0.1 s once it is back.
    const SledTuning tuning;
    SledMotion motion{.curSpeed = 5};
    motion.AddOutOfCameraBoost(tuning);
    // Half of the fade leaves 0.125, so it runs down from 0.25. The next step of 0.08 s is longer
    // than the 0.05 s left, and both the speed and its time must stop at 0 instead of going
    // negative.
    motion.StepCatchUp(tuning, 0.05f);
    EXPECT_FLOAT_EQ(motion.extraSpeed, 0.125f);
    motion.StepCatchUp(tuning, 0.08f);
    EXPECT_FLOAT_EQ(motion.extraSpeed, 0);
    EXPECT_FLOAT_EQ(motion.extraSpeedTime, 0);
}

TEST(PartySledRace, SeatsTheBotsAndLetsOnlyTheComputersSledFail) {
    // An empty sled marks a slot that a human holds, as slots are given to humans from 0 up. The
    // aiTeam flag goes with sled 1, also for three humans, where the bot in slot 3 shares that
    // sled with the human in slot 2.
    const struct {
        int humans, slot;
        std::optional<int> sled;
        bool aiTeam;
    } cases[] = {
        {1, 0, std::nullopt, false},
        {1, 1, 0, false},
        {1, 2, 1, true},
        {1, 3, 1, true},
        {2, 1, std::nullopt, false},
        {2, 2, 1, true},
        {2, 3, 1, true},
        {3, 2, std::nullopt, false},
        {3, 3, 1, true},
        {4, 3, std::nullopt, false},
    };
    for (const auto& [humans, slot, sled, aiTeam] : cases) {
        const std::optional<BotSeat> seat = BotSeatFor(humans, slot);
        // This has to be an ASSERT, since the checks below read through both optionals and one
        // that is empty on one side only must end the test first.
        ASSERT_EQ(seat.has_value(), sled.has_value()) << humans << " humans, slot " << slot;
        if (!seat) continue;
        EXPECT_EQ(seat->sled, *sled) << humans << " humans, slot " << slot;
        EXPECT_EQ(seat->aiTeam, aiTeam) << humans << " humans, slot " << slot;
    }
    // Seats: sled 0 has slot 0 left and 1 right; sled 1 has slot 3 left and 2 right.
    EXPECT_FALSE(SeatOf(0).right);
    EXPECT_TRUE(SeatOf(1).right);
    EXPECT_TRUE(SeatOf(2).right);
    EXPECT_FALSE(SeatOf(3).right);
    EXPECT_EQ(SeatOf(2).sled, 1);

    EXPECT_FALSE(ShouldFail(false, 1, 0)) << "the bot on the human's sled never fails";
    // The bounds are inclusive: equal values still fail the bot, and a third argument just above
    // the second does not.
    EXPECT_TRUE(ShouldFail(true, 0.25, 0.25));
    EXPECT_FALSE(ShouldFail(true, 0.25, 0.2501));
}

TEST(PartySledRace, TheBotOnTheSideAwayFromAHazardSteers) {
    // The left seat answers angles above 0 and below 45, the right seat those above -45 up to and
    // including 0. A hazard dead ahead is therefore taken by the right seat alone, so the two
    // seats never cancel each other, and at 45 either way nobody steers.
    const struct {
        float angle;
        bool right, steers;
    } cases[] = {
        {20, false, true},  // Hazard to the right: the left seat steers left.
        {20, true, false}, {-20, true, true},    {-20, false, false}, {0, false, false},
        {0, true, false},  {44.9f, false, true}, {45, false, false},  {-45, true, false},
    };
    for (const auto& [angle, right, steers] : cases)
        EXPECT_EQ(SteersAway(angle, right), steers) << angle << (right ? " right seat" : " left seat");
}

/// A sled under "Team1" with its body and collider, beside the race's tuning.
struct SledScene {
    SledScene() {
        engine::SceneObject::Create("Params").AddComponent<SledRaceParams>();
        engine::SceneObject& holder = engine::SceneObject::Create("Team1");
        engine::SceneObject& sled = engine::SceneObject::Create("Sled");
        sled.transform().SetParent(holder.transform(), engine::Keep::Local);
        engine::SceneObject& rotating = engine::SceneObject::Create("Rotating");
        rotating.transform().SetParent(sled.transform(), engine::Keep::Local);
        engine::Rigidbody& body = sled.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        // A kinematic body is not moved by the physics, so the sled stays where MoveTo or the race
        // puts it.
        body.isKinematic = true;
        sled.AddComponent<engine::BoxCollider>();
        team = &sled.AddComponent<SledRaceTeam>();
        team->SetPlayerIds(0, 1);
    }

    engine::SceneObject& Area(const std::string& name, engine::Vec3 at) {
        engine::SceneObject& area = engine::SceneObject::Create(name);
        area.transform().SetPosition(at);
        // A trigger reports the overlap without pushing the sled out of the area.
        area.AddComponent<engine::BoxCollider>().isTrigger = true;
        return area;
    }

    // Puts the sled down at a place, then runs engine frames so that the physics notices which
    // areas it entered or left. GameUpdate is not called here, so a test steps the race's own time
    // itself.
    void MoveTo(rig::TestEngine& test, engine::Vec3 at) {
        team->transform().SetPosition(at);
        test.RunFor(3 * kFrame);
    }

    engine::Ref<SledRaceTeam> team;
};

TEST(PartySledRace, HazardsCountEachSledOnceAndLeavingTheTrackPutsItBackAfterItsTime) {
    rig::TestEngine test({QEL::Register});
    SledScene scene;
    SledRaceHazard& first = scene.Area("Hazard1", {0, 0, 5}).AddComponent<SledRaceHazard>();
    scene.Area("Hazard2", {0, 0, 5.5f}).AddComponent<SledRaceHazard>().speedPenalty = 0.25f;
    scene.Area("Pad", {0, 0, 10}).AddComponent<SledRaceTurbo>().turboTime = 2;
    engine::SceneObject& respawn = engine::SceneObject::Create("Respawn");
    respawn.transform().SetPosition({3, 0, 1});
    scene.Area("Off", {0, 0, 20}).AddComponent<SledRaceOutOfBounds>().m_respawnPoint = respawn;
    test.RunFor(kFrame);
    EXPECT_FLOAT_EQ(first.speedPenalty, 0.5f);

    scene.MoveTo(test, {0, 0, 5.2f});
    EXPECT_FLOAT_EQ(scene.team->motion().speedPenalty, 0.75f) << "in both overlapping hazards";
    scene.MoveTo(test, {0, 0, 5.3f});
    EXPECT_FLOAT_EQ(scene.team->motion().speedPenalty, 0.75f) << "staying in counts once";
    // At z 6.3 the sled is 1.3 from the first hazard but only 0.8 from the second, so just the
    // second's 0.25 remains. Leaving must take off the share of that one hazard, not clear the
    // sum.
    scene.MoveTo(test, {0, 0, 6.3f});
    EXPECT_FLOAT_EQ(scene.team->motion().speedPenalty, 0.25f) << "out of the first one";
    scene.MoveTo(test, {0, 0, 10});
    EXPECT_FLOAT_EQ(scene.team->motion().speedPenalty, 0);
    // Still the full 2, because the frames in MoveTo do not run the boost's time down.
    EXPECT_FLOAT_EQ(scene.team->motion().turboTime, 2);

    scene.MoveTo(test, {0, 0, 20});
    EXPECT_TRUE(scene.team->IsRespawning());
    // The different point shows which call won: the sled must end at x 3 and z 1, from the first
    // one, not at 9.
    scene.team->Respawn({9, 9, 9});  // Off again meanwhile: nothing changes.
    scene.team->GameUpdate(600);
    EXPECT_TRUE(scene.team->IsRespawning());
    EXPECT_NEAR(scene.team->transform().position().z, 20, 1e-4f) << "it stands while it waits";
    // 600 and 400 make one second of waiting. Had the second call started the wait anew, the total
    // would still be the same, but the place checked below would differ.
    scene.team->GameUpdate(400);
    EXPECT_FALSE(scene.team->IsRespawning());
    const engine::Vec3 back = scene.team->transform().position();
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.z, 1, 1e-4f);
    // One second of the pad's 2 would still be left by now, so a 0 here means the respawn cleared
    // it.
    EXPECT_FLOAT_EQ(scene.team->motion().turboTime, 0) << "no boost after the respawn";
}

TEST(PartySledRace, TheSeatsSteerTheirOwnSideAndAPauseKeepsTheSledsVelocity) {
    rig::TestEngine test({QEL::Register});
    SledScene scene;
    test.RunFor(kFrame);
    scene.team->OnPlayerTap(1);
    // The question is put from a seat about the other one: slot 1 presses, so slot 0 has a
    // steering teammate and slot 1 has none.
    EXPECT_TRUE(scene.team->TeammateIsSteering(0));
    EXPECT_FALSE(scene.team->TeammateIsSteering(1));
    EXPECT_FALSE(scene.team->TeammateIsSteering(2)) << "a slot of the other sled";
    // 500 ms at 15 degrees a second turn it 7.5 to the right; the same time with both seats
    // pressing takes exactly that back.
    scene.team->GameUpdate(500);
    EXPECT_FLOAT_EQ(scene.team->motion().fakeSteering, 7.5f);
    scene.team->OnPlayerTap(0);
    scene.team->GameUpdate(500);
    EXPECT_FLOAT_EQ(scene.team->motion().fakeSteering, 0) << "both seats press: back to straight";
    scene.team->OnPlayerRelease(1);
    scene.team->GameUpdate(200);
    EXPECT_FLOAT_EQ(scene.team->motion().fakeSteering, -3);

    const engine::Ref<engine::Rigidbody> body = scene.team->body();
    ASSERT_TRUE(body);
    body->isKinematic = false;
    body->SetVelocity({0, 0, 5});
    scene.team->OnPause(true);
    EXPECT_TRUE(body->isKinematic);
    // Wiping the velocity during the pause makes sure that the 5 found afterwards was kept by the
    // team and not by the body.
    body->SetVelocity({});
    scene.team->OnPause(false);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FLOAT_EQ(body->velocity().z, 5);
}

/// A straight track along x: two sleds heading for the goal, sled 0 ahead, the camera behind them.
engine::Ref<SledRaceTeam> AddSled(const std::string& holderName, engine::Vec3 at) {
    engine::SceneObject& holder = engine::SceneObject::Create(holderName);
    engine::SceneObject& sled = engine::SceneObject::Create("Sled");
    sled.transform().SetParent(holder.transform(), engine::Keep::Local);
    sled.transform().SetPosition(at);
    // A quarter turn about y points the sled's forward axis along +x, towards the goal, and its
    // right along -z.
    sled.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    engine::SceneObject::Create("Rotating").transform().SetParent(sled.transform(), engine::Keep::Local);
    // Gravity is off because the track has no ground to hold the sleds up.
    sled.AddComponent<engine::Rigidbody>().useGravity = false;
    sled.AddComponent<engine::BoxCollider>();
    return &sled.AddComponent<SledRaceTeam>();
}

/// The track: tuning, bots' tuning, the two sleds (sled 0 ahead), the goal at x 20 and the camera behind.
struct Track {
    Track() {
        engine::SceneObject::Create("Params").AddComponent<SledRaceParams>();
        engine::SceneObject& ai = engine::SceneObject::Create("AI");
        engine::SceneObject& bots = engine::SceneObject::Create("Bots");
        bots.transform().SetParent(ai.transform(), engine::Keep::Local);
        bots.AddComponent<SledRaceAIParams>();
        first = AddSled("Team1", {2, 0, -2});
        second = AddSled("Team2", {0, 0, 2});
        engine::SceneObject& goal = engine::SceneObject::Create("SledGoal");
        goal.transform().SetPosition({20, 0, 0});
        engine::BoxCollider& line = goal.AddComponent<engine::BoxCollider>();
        line.isTrigger = true;
        // 20 wide across the track, from z -10 to 10, so the line catches both lanes at z -2 and 2
        // even when a sled has steered aside.
        line.size = {1, 4, 20};
        goal.AddComponent<SledRaceGoal>();
        camera = &engine::SceneObject::Create("Main Camera");
        camera->transform().SetPosition({-6, 8, 0});
        camera->AddComponent<SledCamera>();
    }

    engine::Ref<SledRaceTeam> first, second;
    engine::Ref<engine::SceneObject> camera;
};

TEST(PartySledRace, TheFirstSledOverTheGoalWinsForBothItsPlayersAndTheCameraFollowsTheLeader) {
    rig::TestEngine test({QEL::Register});
    const Track track;
    const engine::Ref<SledRaceTeam> first = track.first, second = track.second;
    engine::SceneObject& cameraObject = *track.camera;
    test.RunFor(kFrame);

    engine::Owned<SledRaceMinigame> game = engine::MakeOwned<SledRaceMinigame>(nullptr, nullptr, 1);
    game->Init();
    EXPECT_EQ(first->playerIds(), (std::array<int, 2>{0, 1}));
    // The left seat comes first, and on sled 1 that is slot 3.
    EXPECT_EQ(second->playerIds(), (std::array<int, 2>{3, 2}));
    // This is the goal's x counted from 0, not the 18 that this sled has ahead of it from its
    // start at x 2.
    EXPECT_FLOAT_EQ(first->m_totalDistance, 20);
    game->FinishCountdown();
    ASSERT_TRUE(game->Started());
    EXPECT_NEAR(first->body()->velocity().x, 5, 1e-4f) << "full speed ahead from the start";

    // 18 units at speed 5 take about 3.6 s, or 216 frames. The 600 only ends the loop if no sled
    // arrives.
    for (int frame = 0; frame < 600 && game->Started(); ++frame) {
        game->Update(kFrame * 1000);
        test.RunFor(kFrame);
    }
    ASSERT_FALSE(game->Started()) << "nobody reached the goal";
    EXPECT_EQ(game->winners, (std::vector<int>{0, 1}));
    EXPECT_TRUE(game->losers.empty());
    EXPECT_TRUE(first->finished() && second->finished());
    EXPECT_TRUE(first->body()->isKinematic && second->body()->isKinematic) << "both sleds freeze";
    const float leaderX = first->transform().position().x;
    EXPECT_GT(first->GetRatio(), 0.95f);
    // The camera ends about 6 behind the leader although it began 8 behind, at x -6 against 2, so
    // its offset is not taken from the leader's start. Across the track it keeps to the middle
    // between the sleds.
    EXPECT_NEAR(cameraObject.transform().position().x, -6 + leaderX, 0.2f);
    EXPECT_NEAR(cameraObject.transform().position().z,
                (first->transform().position().z + second->transform().position().z) / 2, 0.2f);

    // The second sled over the line changes nothing.
    game->OnPlayersFinish(*second);
    EXPECT_EQ(game->winners, (std::vector<int>{0, 1}));
    game->Free();
}

TEST(PartySledRace, ABotSteersAwayFromAHazardAheadFromTheSeatOnTheOtherSide) {
    rig::TestEngine test({QEL::Register});
    const Track track;
    // Ahead of sled 0 and a little to its left (its right is -z).
    engine::SceneObject& patch = engine::SceneObject::Create("Patch");
    // Seen from sled 0 at x 2 and z -2, the centre is 7 ahead and 0.5 to the left, about 4
    // degrees. That is a small negative angle, which SteersAway gives to the right seat.
    patch.transform().SetPosition({9, 0, -1.5f});
    engine::BoxCollider& area = patch.AddComponent<engine::BoxCollider>();
    area.isTrigger = true;
    area.size = {2, 2, 4};
    patch.AddComponent<SledRaceHazard>();
    test.RunFor(kFrame);

    engine::Owned<SledRaceMinigame> game = engine::MakeOwned<SledRaceMinigame>(nullptr, nullptr, 1);
    game->Init();
    game->FinishCountdown();
    for (int frame = 0; frame < 10; ++frame) {
        game->Update(kFrame * 1000);
        test.RunFor(kFrame);
    }
    // Slot 1, the bot on sled 0's right seat, presses for its tap time: the sled turns right.
    EXPECT_TRUE(track.first->TeammateIsSteering(0));
    EXPECT_GT(track.first->motion().fakeSteering, 0);
    // The press lasts its 0.5 s; with the hazard still ahead the bot presses again in the frame after.
    int released = -1;
    // Looks after every frame and stops at the first one without a press, since the bot presses
    // again right after and a later look would miss the gap. If no gap comes, released stays -1
    // and the check below fails.
    for (int frame = 10; frame < 60 && released < 0; ++frame) {
        game->Update(kFrame * 1000);
        test.RunFor(kFrame);
        if (!track.first->TeammateIsSteering(0)) released = frame;
    }
    // 0.5 s are 30 frames, with one frame of slack for where the press starts and how the float
    // times add up.
    EXPECT_NEAR(released, 30, 1);
    game->Free();
}

}  // namespace
}  // namespace QEL::SledRace
