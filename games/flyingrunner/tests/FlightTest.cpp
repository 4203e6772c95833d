/*
 * Flies a level through the Pilot's rig and checks lanes, pickups, power-ups, hits, the camera,
 * the bend of the world and the shaders. The fixture takes off and clears the track, so that a
 * test meets the elements it places itself. A typical test puts an element ahead, lets game time
 * run, and reads the outcome from the Cloud values, the player, the camera or the shader globals.
 * Distances and waiting times are matched to the flying speed, so a change to one can call for a
 * change to the others.
 */
#include <gmock/gmock.h>

#include "frameworks/qzv/Cloud.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/camera/CameraManager.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/effects/OffsetManager.h"
#include "games/flyingrunner/effects/RadialBlurEffect.h"
#include "games/flyingrunner/effects/WorldTurnManager.h"
#include "games/flyingrunner/player/Magnet.h"
#include "games/flyingrunner/tests/Pilot.h"
#include "platform/core/Time.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Environment.h"
#include "platform/render/Shader.h"

namespace Jetvane {

using namespace engine;

using enum POWERUP_TYPE;
using QZV::Cloud;

/// A level in flight, with nothing on the track but what the test puts there.
class RunnerFlight : public testing::Test {
protected:
    RunnerFlight() {
        pilot.TakeOff();
        for (const auto& thing : FindComponents<Collidable>()) thing->object().SetActive(false);
        // The loop above switches off only collidables, so this tile has to be switched off by
        // itself.
        Named("tile_country_road_morvo_powerup_1(Clone)").SetActive(false);
    }

    /// Puts an element in the centre lane, just ahead.
    Collidable& Place(std::string_view element, float ahead = 4) {
        Collidable& thing = GetNewElement(element).RequireComponent<Collidable>();
        thing.Initialize(pilot.player().transform().position().z + ahead, LANE::CENTER);
        return thing;
    }

    void FlyInto(std::string_view element) {
        Place(element);
        // Even at a speed of 12, which a hit leaves behind, 0.4 s covers 4.8, more than the 4 that
        // Place puts in between.
        rig.RunFor(0.4f);
    }

    float ObstacleEffect() const { return Shader::Globals().GetFloat(kObstacleEffect); }
    // The magnet counts as on if either sign of it is there, so a false result proves that both
    // are gone.
    bool MagnetIsOn() { return rig.Find<MagnetCollider>().IsCatching() || rig.Find("Grabber").IsActive(); }

    Pilot pilot;
    rig::Rig& rig = pilot.rig;
};

TEST_F(RunnerFlight, ASwipeMovesOneLaneAndNeverOffTheGrid) {
    // The second RIGHT and the second DOWN are made at the edge of the grid, and must leave the
    // lane as it was.
    const std::pair<SWIPE, LANE> steps[] = {{SWIPE::RIGHT, LANE::CENTER_RIGHT},
                                            {SWIPE::RIGHT, LANE::CENTER_RIGHT},
                                            {SWIPE::DOWN, LANE::BOTTOM_RIGHT},
                                            {SWIPE::DOWN, LANE::BOTTOM_RIGHT},
                                            {SWIPE::LEFT, LANE::BOTTOM_CENTER}};
    for (const auto& [swipe, lane] : steps) {
        pilot.Swipe(swipe);
        rig.RunFor(0.5f);
        EXPECT_EQ(pilot.player().lane(), lane);
        EXPECT_LT(Distance(pilot.player().transform().position().xy(), LaneData::GetPositionForLane(lane)), 0.05f);
    }
    // A finger held near the top left corner brings the flyer there from the bottom centre, so
    // holding can cross more than one lane.
    rig.Hold(rig.ScreenPoint(0.05f, 0.95f), 1);
    EXPECT_EQ(pilot.player().lane(), LANE::TOP_LEFT);
    EXPECT_NEAR(pilot.player().transform().position().x, -3.5f, 0.05f);
}

TEST_F(RunnerFlight, APickupCountsOnceHoweverOftenItIsTouched) {
    // The hit brings health down from 3 to 2, which leaves room for the energy pickup to show its
    // effect.
    FlyInto("ObstaclePie");
    ASSERT_EQ(Cloud::GetInt(CLOUD::INT_HEALTH), 2);
    SceneObject& item = Clone(ChildOf(Named("Tiles"), "Block_city_alley_objective/MissionItem"));
    for (SceneObject* pickup : {&Place("PickupEnergy").object(), &Place("Coin").object(), &item}) {
        for (int touch = 0; touch < 2; ++touch) {
            // Each pickup is made active and put back in the flyer's way for a second touch, which
            // must change nothing.
            pickup->SetActive(true);
            pickup->transform().SetPosition(pilot.player().transform().position() + Vec3::Forward * 4);
            rig.RunFor(0.6f);
        }
    }
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_HEALTH), 3);
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_COINS), 1);
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_OBJECTIVE_COUNT), 1);
    // The sum is -5: the pie's loss, and each gain counted once.
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_SCORE), -30 + 20 + 5);
}

TEST_F(RunnerFlight, GogglesAndMagnetEndOnTimeOrWhenReplaced) {
    // Each power-up here is cut short by the next: the magnet ends the goggles, and the pillow
    // ends the magnet.
    FlyInto("PowerupVision");
    EXPECT_EQ(ObstacleEffect(), 1);
    FlyInto("PowerupMagnet");
    EXPECT_EQ(ObstacleEffect(), 0);
    EXPECT_TRUE(MagnetIsOn());
    FlyInto("PowerupPillow");
    EXPECT_FALSE(MagnetIsOn());

    // Raising the event directly gives a duration of one second, so the end by time can be seen
    // without a long flight.
    Events().eventPowerup.Raise(GOGGLES, 1);
    rig.RunFor(1.1f);
    EXPECT_EQ(ObstacleEffect(), 0);

    Events().eventPowerup.Raise(MAGNET, 1);
    rig.RunFor(2);
    // Two seconds have passed on a one-second magnet, yet the full duration is left.
    EXPECT_EQ(Cloud::GetFloat(CLOUD::FLOAT_POWERUP_DURATION), 1) << "it waits for its first coin";
    // The coin is moved 3 across and 4 up, out of the flyer's line, so it can count only if the
    // magnet draws it in.
    Place("Coin", 25).transform().Translate({3, 4, 0});
    rig.RunFor(0.75f);
    rig.Screenshot("runner-magnet");
    rig.RunFor(2);
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_COINS), 1);
    EXPECT_FALSE(MagnetIsOn());
}

TEST_F(RunnerFlight, PillowsTakeThreeHitsAndRecoveryIgnoresOthers) {
    FlyInto("PowerupPillow");
    for (int left = 2; left >= 0; --left) {
        FlyInto("ObstaclePie");
        // The second pie comes while the flyer recovers from the first, so each round takes one
        // from the count: 2, 1, 0.
        FlyInto("ObstaclePie");
        EXPECT_EQ(Cloud::GetFloat(CLOUD::FLOAT_POWERUP_DURATION), left);
        EXPECT_EQ(pilot.player().speed(), 18.5f);
        // The pause lets the recovery end. Without it the next round's first pie would be ignored
        // as well.
        rig.RunFor(1);
    }
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_HEALTH), 3);
    // With the pillows used up, the same pie now costs health and slows the flyer to 12 rather
    // than 18.5.
    FlyInto("ObstaclePie");
    EXPECT_EQ(Cloud::GetInt(CLOUD::INT_HEALTH), 2);
    EXPECT_EQ(pilot.player().speed(), 12);
}

TEST_F(RunnerFlight, ABoostHoldsTopSpeedAndWidensTheView) {
    FlyInto("PowerupBoost");
    rig.Screenshot("runner-boost");
    rig.RunFor(4.5f);
    EXPECT_EQ(pilot.player().speed(), 50);
    EXPECT_EQ(Camera::Main()->fieldOfView, 90);
    // The boost is checked about 5 s after the pickup, while it holds, and again past 10 s, when
    // speed and view are back to normal.
    rig.RunFor(5.5f);
    EXPECT_NEAR(pilot.player().speed(), 25, 0.1f);
    EXPECT_EQ(Camera::Main()->fieldOfView, 70);
}

TEST_F(RunnerFlight, AnEmptyEnergyBarLosesTheLevel) {
    // Three hits' worth, without the last point of health.
    for (int i = 0; i < 3; ++i) Cloud::Set(CLOUD::INT_HEALTH, 3);
    rig.RunUntil([&] { return pilot.state() == WORLD_STATE::GAMEOVER; }, 8);
    EXPECT_TRUE(Cloud::GetBool(CLOUD::BOOL_GAME_LOSE));
}

TEST_F(RunnerFlight, TheBendFollowsTheGroundCoveredAndTheCameraBlendsBetweenViews) {
    Player& player = pilot.player();
    player.transform().SetPosition({2, 12, 100});
    player.SetSpeed(25);
    OffsetManager& offsets = rig.Find<OffsetManager>();
    const auto turns = MakeOwned<WorldTurnManager>(offsets, player, Named("Skybox"), true);
    const auto camera = MakeOwned<CameraManager>(*Camera::Main(), player.transform(), *turns);
    const auto missBy = [&](Vec3 place) { return Distance(camera->cameraPos(), place); };

    camera->Update(0.1f);
    EXPECT_LT(missBy({1.4f, 11.25f, 92}), 0.001f);
    EXPECT_LT(Distance(camera->cameraTargetPos(), Vec3{1.44f, 11.3f, 100}), 0.001f);
    camera->ChangeMode({.mode = CAMERA_MODE::TARGET_PLAYER, .offset = {0, 0, -4}, .fov = 90}, 1);
    camera->Update(0.5f);
    // Half of the one-second blend has run. The way from (1.4, 11.25, 92) to the flyer's place
    // plus the offset, (2, 12, 96), is at (1.7, 11.625, 94), and the view is halfway from 70 to
    // 90.
    EXPECT_LT(missBy({1.7f, 11.625f, 94}), 0.001f);
    EXPECT_EQ(Camera::Main()->fieldOfView, 80);
    camera->ChangeMode({.mode = CAMERA_MODE::SPIN, .offset = {0, 3, 4}, .spinSpeed = {0.25f, 0, 0.25f}}, 1);
    camera->Update(1);
    // The camera ends 5 to the side of the flyer at (2, 12, 100). That is the length of the offset
    // (0, 3, 4), so spinning keeps the distance.
    EXPECT_LT(missBy({-3, 12, 100}), 0.001f);

    turns->TurnTo(3);
    turns->SlopeTo(-7);
    turns->Update(1);
    EXPECT_FLOAT_EQ(turns->turnRate(), 0.0375f);
    // A minute is long enough for the bend to settle. The values are compared as settled ones, and
    // x stands at 2 although the turn was given as 3.
    turns->Update(60);
    EXPECT_FLOAT_EQ(offsets.offset.x, 2);
    EXPECT_FLOAT_EQ(offsets.offset.y, -0.225f);
    EXPECT_FLOAT_EQ(player.bankOffset, -25);

    offsets.TweenX(100, 1, 0);
    offsets.TweenZ(7, 0.5f, 0);
    // This outlasts both tweens, so x would have reached 100 if the first had been left to run.
    rig.RunFor(1.1f);
    EXPECT_EQ(offsets.offset.z, 7);
    EXPECT_LT(offsets.offset.x, 2) << "the second tween stopped the first";
}

TEST_F(RunnerFlight, EachShaderChangesThePicture) {
    Place("ObstaclePie", 12).transform().Translate({3, 0, 0});
    // Pausing stops the flight, so that differences come from the change under test. The pause
    // screen is then hidden to leave the world in view.
    rig.Tap("Pause");
    rig.Find("ScreenPause").SetActive(false);
    const auto shareChangedBy = [&](const char* name, auto change) {
        const Bitmap before = rig.Pixels();
        change();
        rig.Step();
        const Bitmap after = rig.Pixels();
        rig.Screenshot(name);
        int changed = 0;
        for (std::size_t i = 0; i < before.pixels().size(); ++i) {
            // A pixel counts as changed when its red differs by more than 24 of 255, which leaves
            // out slight flicker. The comparison adds 1 or 0.
            changed += std::abs(before.pixels()[i].r - after.pixels()[i].r) > 24;
        }
        return float(changed) / float(before.pixels().size());
    };
    // With no change made, the share must stay under half a percent. This is the baseline that
    // gives the limits below their meaning.
    EXPECT_LT(shareChangedBy("runner-still", [] {}), 0.005f);
    // The changes are not undone, so each later picture is compared with one that already holds
    // the earlier changes.
    EXPECT_GT(shareChangedBy("runner-bend", [&] { rig.Find<OffsetManager>().offset = {6, -2, 0}; }), 0.02f);
    EXPECT_GT(shareChangedBy("runner-night", [] { Environment::Current().skybox->SetFloat("_RotationZ", 180); }), 0.1f);
    EXPECT_GT(shareChangedBy("runner-goggles", [] { Shader::Globals().SetFloat(kObstacleEffect, 1); }), 0.1f);
    EXPECT_GT(shareChangedBy("runner-blur", [&] { rig.Find<RadialBlurEffect>().effectAmount = 2; }), 0.01f);
}

}  // namespace Jetvane
