#include <gmock/gmock.h>

#include "games/kart/Register.h"
#include "games/kart/world/utils/BezierPath.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

engine::Json Point(const char* name, float x) { return {{"name", name}, {"position", engine::Json::Array({x, 0, 0})}}; }

/// A straight curve from `from` at x `a` to `to` at x `b`, even in its parameter.
engine::Json Curve(const char* name, const char* from, const char* to, float a, float b) {
    const float third = (b - a) / 3;
    return {{"name", name},
            {"components", engine::Json::Array({engine::Json{{"type", "Zipwick.CubicBezierCurve"},
                                                             {"start", from},
                                                             {"end", to},
                                                             {"controlStart", engine::Json::Array({a + third, 0, 0})},
                                                             {"controlEnd", engine::Json::Array({b - third, 0, 0})}},
                                                engine::Json{{"type", "Zipwick.BezierLineController"}}})}};
}

/// Three curves of lengths 1, 6 and 2 along x, from 0 to 9, whose path's clock the test sets.
class DecorationPath : public ::testing::Test {
protected:
    BezierPath& LoadPath() {
        test.log.AllowError("Nowhere");
        test.Load(
            {{"objects",
              engine::Json::Array(
                  {Point("A", 0),
                   Point("B", 1),
                   Point("C", 7),
                   Point("D", 9),
                   Curve("First", "A", "B", 0, 1),
                   Curve("Second", "B", "C", 1, 7),
                   Curve("Third", "C", "D", 7, 9),
                   Curve("Broken", "A", "Nowhere", 0, 1),
                   {{"name", "Path"},
                    {"components",
                     engine::Json::Array({engine::Json{{"type", "Zipwick.BezierSpline2"},
                                                       {"curves", engine::Json::Array({"First", "Second", "Third"})}},
                                          engine::Json{{"type", "Zipwick.BezierPath"}}})}}})}});
        return test.Find<BezierPath>("Path");
    }
    float X(float time) const { return path.Set(time).position.x; }

    rig::TestEngine test{Register};
    BezierPath& path = LoadPath();
};

// Each curve takes a third of the time, however long it is; the authoring lines are off while the race runs, and a
// curve without its end lies at the origin.
TEST_F(DecorationPath, SharesItsTimeEquallyAmongItsCurves) {
    const struct {
        float t, x;
    } cases[] = {{0, 0}, {1.f / 6, 0.5f}, {1.f / 3, 1}, {0.5f, 4}, {2.f / 3, 7}, {0.75f, 7.5f}, {1, 9}, {1.5f, 9}};
    for (const auto& [t, x] : cases) EXPECT_NEAR(path.SetInPath(t).position.x, x, 1e-4f) << t;
    EXPECT_EQ(path.SetInPath(0.5f).rotation, engine::Quat::LookRotation({1, 0, 0}));

    EXPECT_FALSE(test.Find<BezierLineController>("Second").enabled());
    const CubicBezierCurve& broken = test.Find<CubicBezierCurve>("Broken");
    EXPECT_EQ(broken.Position(0.5f), engine::Vec3());
    EXPECT_EQ(broken.Velocity(0.5f), engine::Vec3());
    EXPECT_EQ(broken.Rotation(0.5f), engine::Quat::Identity);
}

// Out in 4 s, 1 s at the far end, back in 4 s, 1 s at the start, hidden while it waits; or out in 2 s, then 1 s
// back at the start.
TEST_F(DecorationPath, GoesOutWaitsAndComesBackByItsClock) {
    path.pathTime = 4;
    path.trajectory = BezierPath::Trajectory::RoundTrip;
    path.waitTime = 1;
    path.waitAtEnd = true;
    EXPECT_EQ(path.WaitAtEnd(), 1);
    EXPECT_EQ(path.BackwardsPath(), 5);
    const struct {
        float time, x;
        bool show;
    } roundTrip[] = {{0, 0, true},  {2, 4, true},     {4.5f, 9, false}, {5, 9, true},  {7, 4, true},
                     {9, 0, false}, {9.5f, 0, false}, {10, 0, true},    {12, 4, true}, {-0.5f, 0, false}};
    for (const auto& [time, x, show] : roundTrip) {
        EXPECT_NEAR(X(time), x, 1e-4f) << time;
        EXPECT_EQ(path.Set(time).show, show) << time;
    }

    path.pathTime = 2;
    path.trajectory = BezierPath::Trajectory::OneWay;
    path.showDuringWait = true;
    EXPECT_EQ(path.BackwardsPath(), 0);
    const struct {
        float time, x;
    } oneWay[] = {{1.99f, 8.97f}, {2, 0}, {2.5f, 0}, {3, 0}, {4, 4}};
    for (const auto& [time, x] : oneWay) EXPECT_NEAR(X(time), x, 1e-3f) << time;
    EXPECT_TRUE(path.Set(2.5f).show);
}

// An ease of the way out is the same ease on the way back with `interpBackwards`; without it the way back retraces
// the way out.
TEST_F(DecorationPath, EasesTheWayBackAsItsOwnPassOrRetracesTheWayOut) {
    path.pathTime = 4;
    path.trajectory = BezierPath::Trajectory::RoundTrip;
    path.interpolation = BezierPath::Interpolation::QuadraticIn;
    EXPECT_NEAR(X(2), 0.75f, 1e-4f);  // a quarter of the way, on the first curve
    EXPECT_NEAR(X(6), 0.75f, 1e-4f);
    path.interpBackwards = true;
    EXPECT_NEAR(X(6), 7.5f, 1e-4f);  // three quarters of the way

    const struct {
        BezierPath::Interpolation kind;
        float t, eased;
    } cases[] = {
        {BezierPath::Interpolation::Linear, 0.3f, 0.3f},       {BezierPath::Interpolation::QuadraticInOut, 0.3f, 0.3f},
        {BezierPath::Interpolation::QuadraticIn, 0.5f, 0.25f}, {BezierPath::Interpolation::QuadraticOut, 0.5f, 0.75f},
        {BezierPath::Interpolation::Smooth, 0.25f, 0.15625f},  {BezierPath::Interpolation::Smooth, 1.2f, 1}};
    for (const auto& [kind, t, eased] : cases) {
        path.interpolation = kind;
        EXPECT_FLOAT_EQ(path.GetInterpolation(t), eased) << static_cast<int>(kind) << " at " << t;
    }
}

// A decoration stays where it was laid for its delay, then rides the path, turned along it.
TEST_F(DecorationPath, CarriesItsDecorationAfterItsDelay) {
    path.pathTime = 4;
    engine::SceneObject& bird = engine::SceneObject::Create("Bird");
    bird.transform().SetPosition({5, 5, 5});
    bird.AddComponent<BezierPathObject>([&](BezierPathObject& made) {
        made.bezierPath = path;
        made.delay = 2;
        made.rotate = true;
    });
    test.RunFor(1.95f);
    EXPECT_EQ(bird.transform().position(), engine::Vec3(5, 5, 5));
    test.RunFor(2.05f);
    EXPECT_NEAR(bird.transform().position().x, 4, 0.1f);  // 2 s into its clock: half way
    EXPECT_NEAR(bird.transform().position().y, 0, 1e-4f);
    EXPECT_LT(engine::Angle(bird.transform().rotation(), engine::Quat::LookRotation({1, 0, 0})), 0.01f);
}

}  // namespace
}  // namespace Zipwick
