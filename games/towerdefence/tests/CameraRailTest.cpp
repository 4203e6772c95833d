#include <gmock/gmock.h>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/tests/Tables.h"
#include "platform/animation/Register.h"
#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/audio/Register.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Bundle.h"
#include "tools/content/Clip.h"
#include "tools/content/Graph.h"
#include "tools/content/Node.h"

namespace Kz9Tower {
namespace {

using namespace rows;
using engine::Json;
using Mode = CameraController::Mode;

struct Key {
    int frame;
    float x, y, z, yaw, pitch;
};

Json Keys(std::initializer_list<Key> keys) {
    Json rows = Json::Array();
    for (const Key& key : keys)
        rows.Add(Json{{"level", 1},
                      {"frame", key.frame},
                      {"cameraX", key.x},
                      {"cameraY", key.y},
                      {"cameraZ", key.z},
                      {"yaw", key.yaw},
                      {"pitch", key.pitch}});
    return rows;
}

/// A level camera over a rail of 300 frames (10 s at 30 a second), whose bone runs from x -150 to 150, at height 30,
/// looking along +z: at rail frame f the bone stands at (f - 150, 30, -45).
class CameraRail : public ::testing::Test {
protected:
    static constexpr float kRailSeconds = 10;
    static constexpr float kFrameRate = 30;
    static constexpr float kRailFrames = kRailSeconds * kFrameRate;

    CameraController& Open(Json keys, float frameRate = kFrameRate) {
        Json config = Config();
        config.Set("camera", std::move(keys));
        test.log.ExpectError("Bullet data not found for ID:3");  // The shared tables' tower rows name a missing one.
        Settings::Use(DemoData(config, Endless()));
        Global::Current().level = 1;
        content::Bundle bundle{"rail"};
        content::Scene scene;
        scene.Add("Axis");
        scene.Add("LevelCamera").At(0, 40, -100).With("Kz9Tower.CameraController", {{"rotationAxis", "Axis"}});
        content::Node& rail = scene.Add("Rail_Camera");
        rail.Add("Bone_Camera").At(-150, 30, -45);
        content::Graph("Rail")
            .State("Rail", content::Clip()
                               .On("Bone_Camera")
                               .Keys("localPosition.x", {{0, -150}, {kRailSeconds, 150}})
                               .FrameRate(frameRate))
            .Speed(0)
            .AttachTo(bundle, rail);
        const auto load = engine::BundleLoad::FromMemory(bundle.Pack());
        test.RunUntil([&] { return load->IsDone(); });
        test.Load(scene.ToJson(), load->bundle());
        test.RunFor(0.1f);
        return test.Find<CameraController>("LevelCamera");
    }

    /// Where the camera stands and looks on the bone at `frame`, moved and turned by these offsets.
    static void ExpectPose(const CameraController& camera, float frame, Key offsets) {
        const engine::Vec3 at = camera.transform().position();
        const engine::Vec3 expected{frame - kRailFrames / 2 + offsets.x, 30 + offsets.y, -45 + offsets.z};
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(at.z, expected.z, 1e-3f) << "frame " << frame;
        const engine::Vec3 looks = camera.transform().forward();
        const engine::Vec3 turned = engine::Quat::Euler(offsets.pitch, offsets.yaw, 0) * engine::Vec3::Forward;
        EXPECT_NEAR(engine::Distance(looks, turned), 0, 1e-4f) << "frame " << frame;
    }

    rig::TestEngine test{Register, engine::RegisterAssets, engine::RegisterRender, engine::RegisterAudio,
                         engine::RegisterAnimation};
};

TEST_F(CameraRail, BlendsTheTwoKeyframesAroundTheFrameAndHoldsTheEndKeysBeyondThem) {
    CameraController& camera = Open(Keys({{0, 0, 0, 0, 0, 0}, {30, 10, 0, 0, 30, 10}, {60, 10, 20, 0, 0, 0}}));
    const struct {
        float frame, at;  ///< Asked for, and where the rail holds it.
        Key offsets;
    } cases[] = {
        {10, 10, {0, 10 / 3.f, 0, 0, 10, 10 / 3.f}},   // a third of the way: two thirds of the first key
        {30, 30, {0, 10, 0, 0, 30, 10}},               // on a key: that key, and none of the next
        {50, 50, {0, 10, 40 / 3.f, 0, 10, 10 / 3.f}},  // two thirds of the way between the last two
        {90, 90, {0, 10, 20, 0, 0, 0}},                // past the last key: the last
        {-5, 0, {0, 0, 0, 0, 0, 0}},                   // the rail stops at its start
        {400, 300, {0, 10, 20, 0, 0, 0}},              // and at its end
    };
    for (const auto& c : cases) {
        camera.SetImmediateFrame(c.frame);
        EXPECT_EQ(camera.CurrentMode(), Mode::POINT);
        EXPECT_EQ(camera.AnimationFrame(), c.at);
        ExpectPose(camera, c.at, c.offsets);
    }
}

// The rail is counted in the frames of its own clip: the same ten seconds of rail authored at 60 a second are 600
// frames, and the camera reaches the bone's far end only at the last of them.
TEST_F(CameraRail, CountsTheRailInTheFramesOfItsClip) {
    CameraController& camera = Open(Keys({{0, 0, 0, 0, 0, 0}}), 2 * kFrameRate);
    const struct {
        float frame, at, x;  ///< Asked for, where the rail holds it, and the camera's x there.
    } cases[] = {{300, 300, 0}, {600, 600, 150}, {900, 600, 150}};
    for (const auto& c : cases) {
        camera.SetImmediateFrame(c.frame);
        EXPECT_EQ(camera.AnimationFrame(), c.at) << "frame " << c.frame;
        EXPECT_NEAR(camera.transform().position().x, c.x, 1e-3f) << "frame " << c.frame;
    }
}

TEST_F(CameraRail, ASingleKeyframeHoldsAllAlongTheRail) {
    CameraController& camera = Open(Keys({{40, 1, 2, 3, 5, 6}}));
    for (float frame : {0.f, 40.f, 250.f}) {
        camera.SetImmediateFrame(frame);
        ExpectPose(camera, frame, {0, 1, 2, 3, 5, 6});
    }
}

TEST_F(CameraRail, AnAutomaticMoveRidesTheRailUnlessItIsFarThenItZoomsOutTurnsAndZoomsIn) {
    CameraController& camera = Open(Keys({{0, 0, 0, 0, 0, 0}}));
    // 150 frames away: along the rail, linearly, in 0.5 s.
    camera.SetImmediateFrame(100);
    camera.SetAutoFrame(250);
    test.RunFor(0.25f);
    EXPECT_NEAR(camera.AnimationFrame(), 175, 3);
    test.RunFor(0.3f);
    EXPECT_FALSE(camera.IsAutomatic());
    EXPECT_EQ(camera.CurrentMode(), Mode::POINT);
    // The move ends where its last step put it: short of the target by up to a frame's share (150 / 30).
    EXPECT_NEAR(camera.AnimationFrame(), 250, 5.01f);
    // 230 frames away: out to the world view (0.9 s), a turn (0.4 s), and in at the frame (0.75 s).
    camera.SetAutoFrame(20);
    test.RunFor(0.05f);
    EXPECT_TRUE(camera.ZoomingOut());
    test.RunFor(0.8f);
    EXPECT_TRUE(camera.ZoomingOut());
    test.RunFor(0.1f);
    EXPECT_EQ(camera.CurrentMode(), Mode::WORLD);
    EXPECT_TRUE(camera.IsAutomatic());
    test.RunFor(0.3f);
    EXPECT_EQ(camera.CurrentMode(), Mode::WORLD);
    test.RunFor(0.1f);
    EXPECT_EQ(camera.CurrentMode(), Mode::TRANSITION);
    EXPECT_FALSE(camera.ZoomingOut());
    test.RunFor(0.65f);
    EXPECT_EQ(camera.CurrentMode(), Mode::TRANSITION);
    test.RunFor(0.15f);
    EXPECT_EQ(camera.CurrentMode(), Mode::POINT);
    EXPECT_EQ(camera.AnimationFrame(), 20);
    ExpectPose(camera, 20, {0, 0, 0, 0, 0, 0});
}

TEST_F(CameraRail, AQueuedProtocolWaitsAloneAndAnAutomaticWorldTurnTakesTheShortWayRound) {
    CameraController& camera = Open(Keys({{0, 0, 0, 0, 0, 0}}));
    EXPECT_TRUE(camera.QueueProtocol(3));
    EXPECT_FALSE(camera.QueueProtocol(2));
    EXPECT_EQ(camera.QueuedProtocol(), 3);
    camera.SetImmediateAngle(350);
    camera.SetAutoAngle(10);
    test.RunFor(0.2f);
    const float angle = camera.CurrentAngle().Value();
    EXPECT_TRUE(angle > 355 || angle < 5) << angle;
    test.RunFor(0.3f);
    EXPECT_FALSE(camera.IsAutomatic());
    EXPECT_NEAR(camera.CurrentAngle().Value(), 10, 1);
}

}  // namespace
}  // namespace Kz9Tower
