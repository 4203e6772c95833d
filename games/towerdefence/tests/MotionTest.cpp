#include <gmock/gmock.h>

#include <cmath>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/GorvikMetamap.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/core/FrontPlane.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/Shaker.h"
#include "games/towerdefence/core/TextureLoop.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

constexpr float kStep = 0.05f;

TEST(Shake, FallsOffOverItsDurationAlongEachAxisThatHasAPeriod) {
    rig::TestEngine test{Register};
    Shaker& shaker = engine::SceneObject::Create("Camera").AddComponent<Shaker>();
    // Periods 0.4 s and 1 s, 1 s long, after a delay of 0.1 s: at t seconds in, timer = 1 - t.
    shaker.Shake(2, 1, 0.4f, 1, 1, 0.1f);
    EXPECT_EQ(shaker.Step(kStep).x, 0);
    EXPECT_EQ(shaker.Step(kStep).x, 0);  // Still waiting.
    const struct {
        float after;  ///< Seconds of shaking.
        float x, y;
    } cases[] = {
        {0.05f, 0.95f * 2 * std::sin(2 * 3.14159265f * 0.95f / 0.4f), 0.95f * std::sin(2 * 3.14159265f * 0.95f)},
        {0.5f, 0.5f * 2 * std::sin(2 * 3.14159265f * 0.5f / 0.4f), 0.5f * std::sin(2 * 3.14159265f * 0.5f)},
    };
    float shaken = 0;
    for (const auto& c : cases) {
        engine::Vec2 offset;
        while (shaken < c.after - 1e-4f) offset = shaker.Step(kStep), shaken += kStep;
        EXPECT_NEAR(offset.x, c.x, 1e-3f) << c.after;
        EXPECT_NEAR(offset.y, c.y, 1e-3f) << c.after;
    }
    while (shaken < 1.2f) shaker.Step(kStep), shaken += kStep;
    EXPECT_FALSE(shaker.Shaking());
    EXPECT_EQ(shaker.Offset(), engine::Vec2{});
}

TEST(Shake, AnAxisWithoutAPeriodStaysStillAndAShakeOfNoTimeIsIgnored) {
    rig::TestEngine test{Register};
    Shaker& shaker = engine::SceneObject::Create("Camera").AddComponent<Shaker>();
    shaker.Shake(3, 3, 0, 0, 0, 0);
    EXPECT_FALSE(shaker.Shaking());
    shaker.Shake(3, 2, 0, 0.3f, 1, 0);
    for (int step = 0; step < 10; ++step) {
        const engine::Vec2 offset = shaker.Step(kStep);
        EXPECT_EQ(offset.x, 0);
        EXPECT_LE(std::fabs(offset.y), 2);
    }
}

TEST(Shake, LeavesTheObjectWhereItWasOrWhereItWasPutMeanwhile) {
    rig::TestEngine test{Register};
    engine::SceneObject& camera = engine::SceneObject::Create("Camera");
    camera.transform().SetPosition({1, 2, 3});
    Shaker& shaker = camera.AddComponent<Shaker>();
    shaker.Shake(1.5f, 0.5f, 0.1f, 1, 0.6f, 0.1f);
    test.RunFor(0.3f);
    EXPECT_GT(engine::Distance(camera.transform().position(), {1, 2, 3}), 0);
    // Something else places the camera mid-shake: the shake goes on from there, and ends there.
    camera.transform().SetPosition({10, 0, 0});
    test.RunFor(0.6f);
    EXPECT_FALSE(shaker.Shaking());
    EXPECT_LT(engine::Distance(camera.transform().position(), {10, 0, 0}), 1e-4f);
}

TEST(MapWalk, EasesAlongTheCurveToTheNextNodeAndNeverPastTheLast) {
    rig::TestEngine test{Register};
    const auto point = [](engine::Vec3 at) -> engine::Transform& {
        engine::SceneObject& made = engine::SceneObject::Create("Point");
        made.transform().SetPosition(at);
        return made.transform();
    };
    engine::SceneObject& path = engine::SceneObject::Create("Path");
    QuadraticBezierCurve& curve = path.AddComponent<QuadraticBezierCurve>();
    curve.point1 = point({0, 0, 0});
    curve.bezier = point({5, 0, 0});
    curve.point2 = point({10, 0, 0});
    GorvikMetamap& robot = engine::SceneObject::Create("Robot").AddComponent<GorvikMetamap>();
    robot.movePoints = {point({0, 0, 0}), point({10, 0, 0})};
    robot.movePaths = {curve};
    test.RunFor(0.1f);
    robot.MoveToNext(1);
    // A quarter of the way in time, the ease has covered a sixteenth of the curve: 4 x 0.25 cubed.
    test.RunFor(0.25f);
    EXPECT_NEAR(robot.transform().position().x, curve.Position(0.0625f).x, 0.2f);
    test.RunFor(1);
    EXPECT_EQ(robot.State(), GorvikMetamap::MoveState::IDLE);
    EXPECT_EQ(robot.Index(), 1);
    EXPECT_EQ(robot.transform().position(), (engine::Vec3{10, 0, 0}));
    // From the last node there is no curve on: the robot stays.
    robot.MoveToNext(1);
    EXPECT_EQ(robot.State(), GorvikMetamap::MoveState::IDLE);
    test.RunFor(1.5f);
    EXPECT_EQ(robot.Index(), 1);
}

TEST(FrontPlane, FloatsItsRadiusFromItsAnchorTowardsTheCameraWhereverTheAnchorGoes) {
    rig::TestEngine test{Register};
    engine::SceneObject& eye = engine::SceneObject::Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 0, -10});
    FrontPlane& plane = engine::SceneObject::Create("Label").AddComponent<FrontPlane>();
    plane.radius = 2;
    test.RunFor(0.1f);
    EXPECT_NEAR(engine::Distance(plane.transform().position(), {0, 0, -2}), 0, 1e-4f);
    EXPECT_NEAR(engine::Distance(plane.transform().forward(), {0, 0, -1}), 0, 1e-4f) << "it faces the camera";
    // Moved by something else, its anchor moves with it.
    plane.transform().SetPosition(plane.transform().position() + engine::Vec3{6, 0, 0});
    test.RunFor(0.1f);
    const engine::Vec3 anchor{6, 0, 0};
    const engine::Vec3 towards = (eye.transform().position() - anchor).Normalized();
    EXPECT_NEAR(engine::Distance(plane.transform().position(), anchor + towards * 2), 0, 1e-4f);
}

TEST(TextureLoop, ScrollsTheMainTextureSidewaysWithGameTime) {
    rig::TestEngine test{Register};
    engine::SceneObject& water = engine::SceneObject::Create("Water");
    water.AddComponent<engine::MeshRenderer>();
    water.AddComponent<TextureLoop>().scrollSpeed = 0.25f;
    test.RunFor(2);
    const engine::Vec2 offset = water.GetComponent<engine::MeshRenderer>()->material().mainTextureOffset();
    EXPECT_NEAR(offset.x, engine::Time::Now() * 0.25f, 1e-4f);
    EXPECT_GT(offset.x, 0.4f);
    EXPECT_EQ(offset.y, 0);
}

TEST(CutsceneRail, EasesInAndOutAndHoldsOutsideItsFrames) {
    const struct {
        float s, eased;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {2, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RailEase(c.s), c.eased) << c.s;
}

}  // namespace
}  // namespace Kz9Tower
