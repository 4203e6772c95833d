/*
 * Checks movement along Bezier paths, from a single curve up to objects that a running minigame
 * carries. Most tests share one small scene that the fixture loads, and look its parts up by name;
 * the easing test needs no scene. All points lie on the x axis, so a single coordinate tells how
 * far along the path something is.
 */
#include <gmock/gmock.h>

#include "games/party/board/BoardBezierPath.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/tests/PartyFixture.h"
#include "games/party/utils/BezierPath.h"

namespace QEL::Utils {
namespace {

engine::Json Point(const char* name, float x) { return {{"name", name}, {"position", engine::Json::Array({x, 0, 0})}}; }

engine::Json Curve(const char* name, const char* from, const char* to, float x) {
    return {{"name", name},
            {"components", engine::Json::Array({engine::Json{{"type", "QEL.Utils.CubicBezierCurve"},
                                                             {"start", from},
                                                             {"end", to},
                                                             {"controlStart", engine::Json::Array({x + 1, 0, 0})},
                                                             {"controlEnd", engine::Json::Array({x + 2, 0, 0})}}})}};
}

/// Two straight curves of equal weight from x 0 to 6, there and back in 2 s each, waiting 1 s at each end.
engine::Json PathScene() {
    // The objects refer to each other by name. Broken names an end that no object has, and is left
    // out of the spline's list, so it plays no part in the path.
    return {
        {"objects",
         engine::Json::Array(
             {Point("A", 0),
              Point("B", 3),
              Point("C", 6),
              Curve("First", "A", "B", 0),
              Curve("Second", "B", "C", 3),
              Curve("Broken", "A", "Nowhere", 0),
              {{"name", "Path"},
               {"components", engine::Json::Array({engine::Json{{"type", "QEL.Utils.BezierSpline2"},
                                                                {"curves", engine::Json::Array({"First", "Second"})}},
                                                   engine::Json{{"type", "QEL.Utils.BezierPath"},
                                                                {"pathTime", 2},
                                                                {"trajectory", 1},
                                                                {"waitTime", 1},
                                                                {"waitAtEnd", true}}})}}})}};
}

class Bezier : public PartyTest {
protected:
    Bezier() {
        // Must come before the load, which is where the unresolved name is met.
        engine.log.AllowError("Nowhere");
        engine.Load(PathScene());
    }
    float X(float time) { return engine.Find<BezierPath>("Path").Set(time).position.x; }
};

TEST_F(Bezier, EvaluatesItsCurves) {
    const CubicBezierCurve& first = engine.Find<CubicBezierCurve>("First");
    EXPECT_FLOAT_EQ(first.Position(0.5f).x, 1.5f);
    // A parameter beyond 1 is held at the curve's end.
    EXPECT_FLOAT_EQ(first.Position(2).x, 3);
    EXPECT_NEAR(first.CalcApproxLength(), 3, 1e-4f);
    EXPECT_EQ(first.Rotation(0.5f), engine::Quat::LookRotation({1, 0, 0}));

    // A curve without one of its ends answers with the zero vector and the identity rotation.
    const CubicBezierCurve& broken = engine.Find<CubicBezierCurve>("Broken");
    EXPECT_EQ(broken.Position(0.5f), engine::Vec3());
    EXPECT_EQ(broken.Rotation(0.5f), engine::Quat::Identity);
}

TEST_F(Bezier, GoesThereWaitsComesBackAndWaits) {
    // One cycle lasts 2 + 1 + 2 + 1 = 6 s. At 4 s the way back, begun at 3 s, is half done, so x
    // is 3; 7 s wraps to 1 s, also 3. A negative time gives the start.
    const struct {
        float time, x;
    } cases[] = {{0, 0}, {1, 3}, {2.5f, 6}, {4, 3}, {5.5f, 0}, {7, 3}, {-0.5f, 0}};
    for (const auto& [time, x] : cases) EXPECT_NEAR(X(time), x, 1e-4f) << time;
    BezierPath& path = engine.Find<BezierPath>("Path");
    // The result is marked as not shown during the waits, and as shown while travelling.
    EXPECT_FALSE(path.Set(2.5f).show);
    EXPECT_FALSE(path.Set(-0.5f).show);
    EXPECT_TRUE(path.Set(1).show);
    // A parameter of exactly a curve's share stays at that curve's end.
    EXPECT_FLOAT_EQ(path.SetInPath(0.5f).position.x, 3);
}

TEST(PartyBezier, EasesByItsInterpolation) {
    BezierPath path;
    // At 0.25, QuadraticIn gives 0.25² = 0.0625, QuadraticOut 1 - 0.75² = 0.4375 and Smooth 3 ×
    // 0.0625 - 2 × 0.015625 = 0.15625. QuadraticInOut is expected to match Linear here.
    const struct {
        BezierPath::Interpolation kind;
        float eased;
    } cases[] = {{BezierPath::Interpolation::Linear, 0.25f},
                 {BezierPath::Interpolation::QuadraticInOut, 0.25f},
                 {BezierPath::Interpolation::QuadraticIn, 0.0625f},
                 {BezierPath::Interpolation::QuadraticOut, 0.4375f},
                 {BezierPath::Interpolation::Smooth, 0.15625f}};
    for (const auto& [kind, eased] : cases) {
        path.interpolation = kind;
        EXPECT_FLOAT_EQ(path.GetInterpolation(0.25f), eased);
    }
}

TEST_F(Bezier, CarriesObjectsAlongThePathWhileAMinigameRuns) {
    engine.Load({{"objects",
                  engine::Json::Array({engine::Json{
                      {"name", "Rider"},
                      {"components", engine::Json::Array({engine::Json{{"type", "QEL.Utils.BezierPathObject"}}})}}})}});
    // This second load adds to the scene, so the fixture's path can still be found.
    engine.Find<BezierPathObject>("Rider").bezierPath = engine.Find<BezierPath>("Path");
    engine.RunFor(0.5f);
    EXPECT_EQ(engine.Find("Rider").transform().position().x, 0);  // No minigame: it waits.

    engine::Owned<BaseMinigame> game = engine::MakeOwned<BaseMinigame>(nullptr, nullptr, 1);
    engine.RunFor(1);
    // The half second before the minigame does not count: if it did, the rider would be at 4.5.
    EXPECT_NEAR(engine.Find("Rider").transform().position().x, 3, 0.1f);
    game->SetPaused(true);
    // Unpaused, this second would have brought the rider to the far end, at 6.
    engine.RunFor(1);
    EXPECT_NEAR(engine.Find("Rider").transform().position().x, 3, 0.1f);
}

TEST_F(Bezier, RunsOneBoardPassForwardOrBack) {
    engine.Load(
        {{"objects", engine::Json::Array({engine::Json{
                         {"name", "Piece"},
                         {"components",
                          engine::Json::Array({engine::Json{{"type", "QEL.PartyBoard.BoardBezierPathObject"}}})}}})}});
    engine::Owned<BaseMinigame> game = engine::MakeOwned<BaseMinigame>(nullptr, nullptr, 1);
    auto& piece = engine.Find<PartyBoard::BoardBezierPathObject>("Piece");
    piece.bezierPath = engine.Find<BezierPath>("Path");
    piece.StartTimer(2, false);
    engine.RunFor(1.5f);
    EXPECT_NEAR(piece.currentRatio(), 0.5f, 0.02f);  // 3 s of a 6 s cycle.
    piece.Stop();
    // Had the timer kept running at 2, this second would have added 2 s of the cycle and raised
    // the ratio to 5/6.
    engine.RunFor(1);
    EXPECT_NEAR(piece.currentRatio(), 0.5f, 0.02f);
    piece.StartTimer(1, true);
    engine.RunFor(0.5f);
    // The new timer starts from zero, not from the held 0.5, and the ratio counts elapsed time
    // upwards for a backward pass too: 0.5 s of 6 s is about 0.083.
    EXPECT_NEAR(piece.currentRatio(), 0.5f / 6, 0.02f);
}

}  // namespace
}  // namespace QEL::Utils
