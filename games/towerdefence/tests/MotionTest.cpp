/*
 * Checks the pieces that move, turn, ease, shake or scroll things in the tower defence, and the
 * range query over scene objects, against results worked out by hand. Plain values and functions
 * are called directly. Whatever lives in a scene gets a TestEngine local to its test, objects
 * created in it, and simulated time advanced with RunFor. The Shaker is driven both ways: by Step,
 * to compare exact offsets, and through the engine, to see where the object is left. Objects
 * expected to vanish are watched through an engine::Ref, which tests false once its object is
 * destroyed.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/GorvikMetamap.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/core/FrontPlane.h"
#include "games/towerdefence/core/Motion.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/Shaker.h"
#include "games/towerdefence/core/TextureLoop.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

// Seconds per hand-driven Shaker step. The delay of 0.1 s and the sampled times 0.05 s and 0.5 s
// are whole multiples of it; another value has to keep that, or the samples fall between steps.
constexpr float kStep = 0.05f;

TEST(CircularFloat, WrapsLerpsTheShortWayAndTiesGoDownwards) {
    CircularFloat angle(360, CircularFloat::Places::AsGiven);
    // The stored range is half-open, 0 up to but not including 360: -30 + 360 = 330, 725 - 2 x 360
    // = 5, and 360 itself becomes 0.
    const struct {
        float set, stored;
    } wraps[] = {{-30, 330}, {725, 5}, {360, 0}};
    for (auto [set, stored] : wraps) {
        angle.Value(set);
        EXPECT_EQ(angle.Value(), stored) << set;
    }
    // From 350 to 10 the short way is 20 upwards, so a quarter gives 355. From 0 to 180 both ways
    // are equal and the lerp goes down: half of it is -90, which is 270. The last case has t = 2
    // and must stop at the target, 40.
    const struct {
        float from, to, t, at;
    } lerps[] = {{350, 10, 0.25f, 355}, {350, 10, 0.5f, 0}, {10, 350, 0.25f, 5},
                 {0, 180, 0.5f, 270},   {90, 270, 0.5f, 0}, {20, 40, 2, 40}};
    // Results go through Modded before the comparison, so that 360 and 0, or -90 and 270, count as
    // the same angle.
    for (auto [from, to, t, at] : lerps)
        EXPECT_FLOAT_EQ(angle.Modded(angle.Lerp(from, to, t)), at) << from << " to " << to << " at " << t;
    angle.Value(0);
    using Side = CircularFloat::Side;
    // Seen from 0, an angle exactly opposite has no nearer side, although Lerp does settle such a
    // tie. -90 is taken as 270, hence LEFT.
    const struct {
        float e;
        Side side;
    } sides[] = {{90, Side::RIGHT}, {270, Side::LEFT}, {180, Side::NONE}, {-90, Side::LEFT}};
    for (auto [e, side] : sides) EXPECT_EQ(angle.NearestSide(e), side) << e;
    // RIGHT counts upwards and LEFT downwards, so the two distances to one angle add up to a full
    // turn: 350 + 10 = 360.
    EXPECT_EQ(angle.Distance(350, Side::RIGHT), 350);
    EXPECT_EQ(angle.Distance(350, Side::LEFT), 10);
    // -10 lies exactly 10 away from 0, so the last argument decides whether the limit itself
    // counts as within reach.
    EXPECT_TRUE(angle.IsAtMostDistance(-10, 10, true));
    EXPECT_FALSE(angle.IsAtMostDistance(-10, 10, false));
}

TEST(AcceleratedMotion, StartsAtItsStartingSpeedAndBrakesToRestWithoutReversing) {
    // Forward 10, backward 20, braking 40 units/s², starting at 5, at most 8.
    AcceleratedMotion motion(10, 20, 40, 5, 8);
    // Just the sign of the argument matters: -3 pushes no harder than -1 would. The first update
    // from rest gives exactly the starting speed of 5, with nothing added for the 0.1 s.
    motion.AccelSign(-3);
    motion.Update(0.1f);
    EXPECT_EQ(motion.Speed(), -5);
    // One second at even the weakest rate, 10, would add 10 to the speed, far more than the 3 that
    // separate 5 from 8, so the limit has to hold it.
    for (int i = 0; i < 10; ++i) motion.Update(0.1f);
    EXPECT_EQ(motion.Speed(), -8);
    motion.AccelSign(1);  // Pushed the other way: brakes at 20.
    motion.Update(0.1f);
    // -8 + 20 x 0.1 = -6. The push is against the motion, so the speed shrinks before it can
    // change sign.
    EXPECT_FLOAT_EQ(motion.Speed(), -6);
    motion.AccelSign(0);  // Left alone: 40 a second brings 6 to rest in two steps, and no further.
    motion.Update(0.1f);
    EXPECT_FLOAT_EQ(motion.Speed(), -2);
    // A full braking step of 4 would carry -2 on to +2; it has to be cut off at exactly 0.
    motion.Update(0.1f);
    EXPECT_EQ(motion.Speed(), 0);
    motion.Update(0.1f);
    EXPECT_EQ(motion.Speed(), 0);
    // Setting the speed directly is held to the same limit as accelerating, in the negative
    // direction too.
    motion.Speed(-20);
    EXPECT_EQ(motion.Speed(), -8);
}

TEST(QuadraticBezierCurve, PassesItsMidpointAndFacesAlongItselfEitherWay) {
    rig::TestEngine test{Register};
    const auto point = [](engine::Vec3 at) -> engine::Transform& {
        engine::SceneObject& made = engine::SceneObject::Create("Point");
        made.transform().SetPosition(at);
        return made.transform();
    };
    QuadraticBezierCurve& curve = engine::SceneObject::Create("Curve").AddComponent<QuadraticBezierCurve>();
    // With none of its three points set, the curve answers the origin instead of failing.
    EXPECT_EQ(curve.Position(0.5f), engine::Vec3{});
    curve.point1 = point({0, 0, 0});
    curve.bezier = point({1, 2, 0});
    curve.point2 = point({2, 0, 0});
    // The middle is a quarter of each end plus half of the control point: y = 0.5 x 2 = 1. The
    // curve is drawn towards the control point but does not reach it.
    EXPECT_EQ(curve.Position(0.5f), (engine::Vec3{1, 1, 0}));
    // At a quarter the curve climbs along +x. Walked backwards, the figure turns about its own up, which leans with
    // the slope: it faces straight back down the curve.
    const engine::Vec3 along = (curve.Position(0.251f) - curve.Position(0.25f)).Normalized();
    engine::Transform& figure = engine::SceneObject::Create("Figure").transform();
    // At a quarter the curve's direction is (2, 2, 0), a climb of 45 degrees, so a turn about the
    // world's up would leave y with the wrong sign when walking backwards.
    const struct {
        bool forward;
        engine::Vec3 facing;
    } cases[] = {{true, along}, {false, -along}};
    for (auto [forward, facing] : cases) {
        curve.Rotation(figure, 0.25f, forward);
        const engine::Vec3 seen = figure.forward();
        // The expected direction comes from two points 0.001 apart on the curve, which puts it
        // about 0.0007 off the true tangent; the tolerance has to cover that.
        EXPECT_NEAR(seen.x, facing.x, 1e-3f) << forward;
        EXPECT_NEAR(seen.y, facing.y, 1e-3f) << forward;
        EXPECT_NEAR(seen.z, facing.z, 1e-3f) << forward;
    }
}

TEST(Effect, EndsWithItsParticlesDurationThenGoesOneLifetimeLaterAndOnlyASmoothEndStopsEmitting) {
    rig::TestEngine test{Register};
    const auto effectWith = [](engine::ParticleSettings settings) -> Pavo::Effect& {
        engine::SceneObject& made = engine::SceneObject::Create("Fx");
        made.AddComponent<engine::ParticleSystem>([&](engine::ParticleSettings& s) { s = settings; });
        return made.AddComponent<Pavo::Effect>();
    };
    // It takes the particles' 0.5 s as its lifetime: it ends then, and is destroyed 0.5 s later.
    const engine::Ref<Pavo::Effect> passing = effectWith({.duration = 0.5f, .loop = true, .rate = 20});
    // The checks fall at 0.45 s, 0.55 s and 1.05 s, either side of the end at 0.5 s and just after
    // the removal at 1 s. The particles loop, so their running out cannot be what ends the effect.
    test.RunFor(0.45f);
    EXPECT_FALSE(passing->isFinished);
    test.RunFor(0.1f);
    EXPECT_TRUE(passing->isFinished);
    EXPECT_FALSE(passing->Particles()->IsEmitting());
    test.RunFor(0.5f);
    EXPECT_FALSE(passing);
    // One that lasts until it is told to go: a smooth end stops emitting at once, an abrupt one does not.
    for (const bool smooth : {true, false}) {
        // Each particle lives 5 s, longer than the whole check, so a drop in their number would
        // mean that the end had cleared them.
        Pavo::Effect& lasting = effectWith({.loop = true, .rate = 20, .lifetime = 5});
        lasting.deleteOnEnd = false;
        lasting.smoothDelete = smooth;
        const engine::Ref<Pavo::Effect> held = lasting;
        test.RunFor(1);
        EXPECT_FALSE(held->isFinished);
        const std::size_t out = held->Particles()->particles().size();
        // Delete(1) removes the object a second later: it is still there at 0.5 s, where emission
        // is checked, and gone at 1.1 s.
        held->Delete(1);
        test.RunFor(0.5f);
        EXPECT_EQ(held->Particles()->IsEmitting(), !smooth);
        // At least as many, not equally many: after an abrupt end new particles keep coming.
        EXPECT_GE(held->Particles()->particles().size(), out) << smooth;  // Those that were out stay out.
        test.RunFor(0.6f);
        EXPECT_FALSE(held) << smooth;
    }
}

TEST(Shake, FallsOffOverItsDurationAlongEachAxisThatHasAPeriod) {
    rig::TestEngine test{Register};
    Shaker& shaker = engine::SceneObject::Create("Camera").AddComponent<Shaker>();
    // Periods 0.4 s and 1 s, 1 s long, after a delay of 0.1 s: at t seconds in, timer = 1 - t.
    shaker.Shake(2, 1, 0.4f, 1, 1, 0.1f);
    // Two steps of 0.05 s use up the delay of 0.1 s, so shaking time counts from the step after
    // them.
    EXPECT_EQ(shaker.Step(kStep).x, 0);
    EXPECT_EQ(shaker.Step(kStep).x, 0);  // Still waiting.
    // Each axis is timer x strength x sin(2 pi x timer / period). At 0.5 s, x is 0.5 x 2 x sin(2.5
    // pi) = 1 and y is 0.5 x sin(pi) = 0.
    const struct {
        float after;  ///< Seconds of shaking.
        float x, y;
    } cases[] = {
        {0.05f, 0.95f * 2 * std::sin(2 * 3.14159265f * 0.95f / 0.4f), 0.95f * std::sin(2 * 3.14159265f * 0.95f)},
        {0.5f, 0.5f * 2 * std::sin(2 * 3.14159265f * 0.5f / 0.4f), 0.5f * std::sin(2 * 3.14159265f * 0.5f)},
    };
    // Carried over from case to case, so the cases must stand in rising order of time. The 1e-4 of
    // slack in the loop keeps rounding in the sum from adding a step too many.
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
    // Strength alone starts nothing when the duration is 0.
    shaker.Shake(3, 3, 0, 0, 0, 0);
    EXPECT_FALSE(shaker.Shaking());
    // x has a strength of 3 but a period of 0, and must stay at 0 rather than divide by it; y
    // swings within its strength of 2.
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
    // 0.3 s is 0.2 s into the shake, after its delay of 0.1 s. Delay and shake together last 0.7
    // s, so the later run to 0.9 s sees it end.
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
    // Two nodes need one path: the path at an index leads from the node of that index to the next.
    robot.movePoints = {point({0, 0, 0}), point({10, 0, 0})};
    robot.movePaths = {curve};
    test.RunFor(0.1f);
    robot.MoveToNext(1);
    // A quarter of the way in time, the ease has covered a sixteenth of the curve: 4 x 0.25 cubed.
    test.RunFor(0.25f);
    // The control point lies midway, so x is 10 times the share covered: 0.625, where an even pace
    // would give 2.5. The robot does about 7.5 units/s here, so 0.2 allows for roughly 0.027 s of
    // frame timing.
    EXPECT_NEAR(robot.transform().position().x, curve.Position(0.0625f).x, 0.2f);
    test.RunFor(1);
    EXPECT_EQ(robot.State(), GorvikMetamap::MoveState::IDLE);
    EXPECT_EQ(robot.Index(), 1);
    EXPECT_EQ(robot.transform().position(), (engine::Vec3{10, 0, 0}));
    // From the last node there is no curve on: the robot stays.
    robot.MoveToNext(1);
    EXPECT_EQ(robot.State(), GorvikMetamap::MoveState::IDLE);
    // Longer than a whole walk, so a move that started late would show as well.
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
    // The anchor is the origin, where the label was created, and the camera stands at z = -10: a
    // radius of 2 towards it gives z = -2.
    EXPECT_NEAR(engine::Distance(plane.transform().position(), {0, 0, -2}), 0, 1e-4f);
    EXPECT_NEAR(engine::Distance(plane.transform().forward(), {0, 0, -1}), 0, 1e-4f) << "it faces the camera";
    // Moved by something else, its anchor moves with it.
    plane.transform().SetPosition(plane.transform().position() + engine::Vec3{6, 0, 0});
    test.RunFor(0.1f);
    // The anchor shifts by the same 6 as the plane did; it does not jump to the plane's floating
    // place at z = -2. With the direction taken afresh, the plane belongs at about (4.97, 0,
    // -1.71).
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
    // The offset follows the game clock itself, not the time since the component was added.
    EXPECT_NEAR(offset.x, engine::Time::Now() * 0.25f, 1e-4f);
    // Guards the check before it, which a clock standing at 0 would pass with no scrolling at all.
    EXPECT_GT(offset.x, 0.4f);
    EXPECT_EQ(offset.y, 0);
}

TEST(CutsceneRail, EasesInAndOutAndHoldsOutsideItsFrames) {
    // The curve is 3s² - 2s³ with s held to 0..1: at 0.25, 0.1875 - 0.03125 = 0.15625. It is
    // symmetric, so the values at 0.25 and 0.75 add up to 1.
    const struct {
        float s, eased;
    } cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {2, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RailEase(c.s), c.eased) << c.s;
}

TEST(ObjectsInRange, KeepsThoseInTheBandNearestFirstAndLeavesOutTheGone) {
    rig::TestEngine test{Register};
    // Listed out of order of distance, so that keeping the order of the list would fail. "above"
    // and "below" lie exactly on the height limits and drop out; "outside" is 6 away, past the
    // range of 5.
    const struct {
        const char* name;
        engine::Vec3 at;
    } places[] = {{"far", {4.1f, 0, 0}},       {"near", {0, 0, 3.2f}},   {"between", {3.9f, 0, 0}},
                  {"above", {0, 0.5f, 1}},     {"below", {0, -0.5f, 1}}, {"outside", {6, 0, 0}},
                  {"justBelow", {0, -0.4f, 2}}};
    std::vector<engine::Ref<ZoomSphere>> objects;
    for (const auto& [name, at] : places) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.transform().SetPosition(at);
        objects.emplace_back(object.AddComponent<ZoomSphere>());
    }
    engine::SceneObject& gone = engine::SceneObject::Create("gone");
    objects.emplace_back(gone.AddComponent<ZoomSphere>());
    // Destroyed while the list still holds its reference, which is now empty: the query has to
    // skip it rather than read its position.
    engine::DestroyNow(gone);
    // Strict bounds of 0.5 up and 0.5 down; 3.2 and 3.9 are ordered by their true distance.
    std::vector<std::string> names;
    for (const engine::Ref<ZoomSphere>& kept : World::GetObjectsInRange(objects, {}, 5, 0.5f, 0.5f))
        names.push_back(kept->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"justBelow", "near", "between", "far"}));
}

}  // namespace
}  // namespace Kz9Tower
