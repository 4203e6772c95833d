/*
 * Runs the motion effects and checks where they leave an object and when they end. The SinParam
 * tests pass their own time steps to Update and need no engine. The Motion tests attach a
 * component to an object, advance the engine with RunFor or Step, and read the transform back. The
 * last one loads its objects from JSON instead, with fields already filled that are otherwise
 * worked out in play.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/effects/CurveAnimators.h"
#include "games/herorunner/effects/Oscillator.h"
#include "games/herorunner/effects/Shakers.h"
#include "games/herorunner/effects/SimpleMovers.h"
#include "platform/core/Random.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

// The scene text of the last test names engine types such as LineRenderer beside the game's own,
// so the engine gets both registrations.
struct Motion : testing::Test, rig::TestEngine {
    Motion() : rig::TestEngine({engine::RegisterRender, Register}) {}
};

TEST(SinParam, HoldsAtTheFirstFrameAndAtEveryTurn) {
    // Each range is closed to a single value, so the expected result is plainly 2 * sin(time).
    SinParam sine{.frequencyMin = 1, .frequencyMax = 1, .amplitudeMin = 2, .amplitudeMax = 2, .timeoutAtEdge = 0.5f};
    sine.Reset();
    EXPECT_NEAR(sine.Update(0.1f), 2 * std::sin(0.1f), 1e-5f);
    EXPECT_EQ(sine.waitUntilTimeout, 0.5f);  // The first direction counts as a change.
    // While the hold runs, the time passed in is taken from the hold and not added to the phase:
    // 0.5 - 0.3 leaves 0.2, and the value stays at 2 * sin(0.1).
    EXPECT_NEAR(sine.Update(0.3f), 2 * std::sin(0.1f), 1e-5f);
    EXPECT_NEAR(sine.waitUntilTimeout, 0.2f, 1e-5f);
    int holds = 0;
    // Drops the remaining 0.2 of the hold, so that the loop starts with the sine moving.
    sine.waitUntilTimeout = 0;
    for (int step = 0; step < 62; ++step) {  // About one turn of 2 pi.
        if (sine.waitUntilTimeout > 0) {
            // A hold is cut short at the cost of one step. Two holds leave 60 updates, which take
            // the phase from 0.1 to 6.1: past the turns near 1.57 and 4.71, and short of a second
            // round.
            sine.waitUntilTimeout = 0;
            continue;
        }
        sine.Update(0.1f);
        holds += sine.waitUntilTimeout > 0;
    }
    EXPECT_EQ(holds, 2);  // Once at the top, once at the bottom.
}

TEST(SinParam, ARandomSineRestartsItsPhaseAndDrawsAgainAfterATurn) {
    engine::Random::Seed(5);
    SinParam sine{.frequencyMin = 1, .frequencyMax = 3, .amplitudeMin = 1, .amplitudeMax = 3, .randomize = true};
    sine.Reset();
    // The loop below ends when the phase is back at exactly 0, so Reset has to leave a random sine
    // elsewhere, or no new draw would be seen.
    const float before = sine.frequency;
    while (sine.time != 0) sine.Update(0.05f);
    EXPECT_NE(sine.frequency, before);
}

TEST_F(Motion, AShakeLastsHalfItsDurationAndPutsTheObjectBack) {
    engine::SceneObject& shaken = engine::SceneObject::Create("Shaken");
    shaken.transform().SetLocalPosition({1, 2, 3});
    shaken.AddComponent<FunctionShake>().amplitude = 0.5f;
    RunFor(0.25f);
    EXPECT_NE(shaken.transform().localPosition(), (engine::Vec3{1, 2, 3}));
    RunFor(0.3f);
    // Compared exactly, since the start position itself must come back, without a rounding error
    // left over from the offsets.
    EXPECT_EQ(shaken.transform().localPosition(), (engine::Vec3{1, 2, 3}));
}

TEST_F(Motion, ATimerRaisesDestroyedOnceAndGoes) {
    engine::SceneObject& timed = engine::SceneObject::Create("Timed");
    DestroyOnTimer& timer = timed.AddComponent<DestroyOnTimer>();
    timer.timeLeft = 0.5f;
    int heard = 0;
    timer.Destroyed.Add(engine::Callback<>::Unowned([&] { ++heard; }));
    RunFor(0.45f);
    EXPECT_EQ(heard, 0);
    RunFor(0.2f);
    EXPECT_EQ(heard, 1);
    // Looked up by name, because the reference to the object must not be used once it is
    // destroyed.
    EXPECT_FALSE(engine::SceneObject::Find("Timed"));
}

TEST_F(Motion, APositionCurveOnAllAxesMovesDiagonally) {
    engine::SceneObject& moved = engine::SceneObject::Create("Moved");
    moved.transform().SetLocalPosition({1, 1, 1});
    moved.AddComponent<AnimUtil_Position>([](AnimUtil_Position& made) {
        // After half a second the curve gives 0.5, which is added to the start of 1 on each axis.
        // The tolerance leaves room for a frame more or less.
        made.animationCurve = engine::Curve::Linear(0, 0, 1, 1);
        made.axis = AnimUtil_Position::Axis::All;
    });
    RunFor(0.5f);
    const engine::Vec3 at = moved.transform().localPosition();
    EXPECT_NEAR(at.x, 1.5f, 0.03f);
    EXPECT_EQ(at.x, at.y);
    EXPECT_EQ(at.y, at.z);
    // Disabling the mover takes its offset away again and restores the authored position.
    moved.GetComponent<AnimUtil_Position>()->SetEnabled(false);
    EXPECT_EQ(moved.transform().localPosition(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace Kestro

namespace Kestro {
namespace {

// Authored movers and lines carry the values that play works out for itself; a scene holding them still loads.
TEST_F(Motion, MoversLoadWithTheValuesThatPlayWorksOut) {
    Load(engine::Json::Parse(R"({"objects": [
      {"name": "Target", "position": [4, 0, 0]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}]},
      {"name": "Mover", "components": [
        {"type": "Kestro.AnimUtil_Position", "originalLocalPos": [0, 0, 0], "offset": [0, 0, 0],
         "remainingTime": 1, "evalTime": 0},
        {"type": "Kestro.AnimUtil_Scale", "initialScale": [1, 1, 1], "finalScale": [1, 1, 1], "graphValue": 0},
        {"type": "Kestro.AnimUtil_MaterialColorGradient", "evalTime": 0, "remainingTime": 1,
         "startColor": [1, 1, 1, 1], "startColorEmissive": [0, 0, 0, 1]},
        {"type": "Kestro.Oscillator", "originalLocalPos": [0, 0, 0],
         "param": {"time": 0, "frequency": 1, "amplitude": 1, "waitUntilTimeout": 0, "direction": 0, "y": 0}},
        {"type": "Kestro.MoveToHudElement", "CanvasRect": null},
        {"type": "Kestro.VFX_Utility_MoveTowardsObject", "moveObject": "Target", "targetObject": "Target",
         "speed": 1, "targetPosition": [0, 0, 0]}]},
      {"name": "Spiral", "components": [{"type": "LineRenderer"},
        {"type": "Kestro.Utility_LineRenderer_Wrap", "object1": "Target", "object2": "Mover", "lineRenderer": null}]},
      {"name": "Helix", "components": [{"type": "LineRenderer"},
        {"type": "Kestro.DrawHelix", "StartPointWrap": "Target", "lineRenderer": null}]},
      {"name": "Ball", "components": [{"type": "Kestro.UtilityBallMaterialManager", "CurrentBallMaterial": null,
        "CurrentBallTrailMaterial": null, "CurrentParticleMaterial": null, "BallRenderer": null,
        "TrailRenderer": null, "ParticleRenderer": null}]}
    ]})"));
    // One frame runs with the loaded values and the null references, so trouble that shows up in
    // play rather than in loading is met too.
    Step();
    EXPECT_TRUE(Find("Mover").GetComponent<Oscillator>());
}

}  // namespace
}  // namespace Kestro
