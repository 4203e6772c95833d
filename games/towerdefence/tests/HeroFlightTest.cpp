/*
 * Checks the hero's flights at two levels: one case table drives a single flight along a hand-made
 * curve, and the fixture's tests play level 1 and follow the hero from state to state. The fixture
 * brings the game to a fixed start, with the waves paused and both hero and camera at rest in the
 * world view. From there a test gives an order to the hero, its move manager or the camera, steps
 * the rig frame by frame, and compares states, positions and animator flags with values worked out
 * from the curves. Durations are counted in frames of 1/60 s, so a flight of 1.5 s is expected to
 * last 90 steps, give or take one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/tests/Play.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using namespace play;
using State = GorvikMoveManager::State;
using Mode = CameraController::Mode;
using PosInterp = HeroFlight::PosInterp;
using RotInterp = HeroFlight::RotInterp;

/// How far apart two rotations are, in degrees.
float DegreesApart(engine::Quat a, engine::Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Rounding can push the product of two equal rotations just above 1, where acos gives
    // NaN, hence the min. Two rotations 90 degrees apart give a product of cos 45°, and twice that
    // angle is 90 again.
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(dot, 1.f)) * engine::Math::kRadToDeg;
}

float Apart(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }

// Advance is given the time into the flight directly, so each row checks one moment by itself,
// without frames having to pass before it.
TEST(HeroFlight, EasesAlongItsCurveAndFacesAsItsRotationModeSays) {
    rig::TestEngine test{Register};
    const auto point = [](engine::Vec3 at, engine::Quat rotation) -> engine::Transform& {
        engine::Transform& made = engine::SceneObject::Create("Point").transform();
        made.SetPosition(at);
        made.SetRotation(rotation);
        return made;
    };
    const engine::Quat start = engine::Quat::AngleAxis(-90, engine::Vec3::Up);
    const engine::Quat end = engine::Quat::AngleAxis(135, engine::Vec3::Up);
    // This rotation is about another axis than the start's and the end's, so a hero that was
    // wrongly turned, or wrongly left alone, can't match the expected facing by chance.
    const engine::Quat untouched = engine::Quat::AngleAxis(30, engine::Vec3::Right);
    QuadraticBezierCurve& curve = engine::SceneObject::Create("Curve").AddComponent<QuadraticBezierCurve>();
    curve.point1 = point({0, 0, 0}, start);
    curve.bezier = point({10, 0, 10}, {});
    curve.point2 = point({20, 0, 0}, end);
    engine::Transform& hero = engine::SceneObject::Create("Hero").transform();
    // The expected facing along the curve comes from the curve itself, applied to a fresh probe,
    // so these rows check which share and direction the flight passes on, not the curve's own
    // arithmetic.
    const auto along = [&](float t, bool forward) {
        engine::Transform& probe = engine::SceneObject::Create("Probe").transform();
        curve.Rotation(probe, t, forward);
        return probe.rotation();
    };
    // The position takes the eased share of the time, the facing along the curve the plain one.
    // Half a second into 2 s is a share of 0.25: the hero stands at 0.25^2.2 but faces as at 0.25.
    // SMOOTH at 0.25 gives 3 x 0.0625 - 2 x 0.015625 = 0.15625. A backward flight puts what is
    // left of the time into the same easing: 1.5 s of 2 leaves 0.25, hence 1 - 0.75^2.2. A timer
    // past the end, 0.5 s of 0.4, stops at 1 and is over.
    const struct {
        const char* name;
        HeroFlight flight;
        float timer;
        float at;  ///< Where along the curve the hero then stands.
        engine::Quat facing;
        bool over;
    } cases[] = {
        {"only the end's rotation", {1, PosInterp::POWER_2, RotInterp::ONLY_END}, 0.5f, 0.25f, end, false},
        {"left as it was", {1, PosInterp::SMOOTH, RotInterp::AROUND_WORLD_ANGLE}, 0.25f, 0.15625f, untouched, false},
        {"along the curve in its first half",
         {2, PosInterp::POWER_2_2, RotInterp::AROUND_END},
         0.5f,
         std::pow(0.25f, 2.2f),
         along(0.25f, true),
         false},
        {"the end's own at the end", {1, PosInterp::POWER_2_2_REVERSED, RotInterp::AROUND_END}, 1, 1, end, true},
        {"from the start's rotation", {1, PosInterp::SMOOTH, RotInterp::AROUND_BOTH}, 0, 0, start, false},
        {"to the end's rotation", {0.4f, PosInterp::SMOOTH, RotInterp::AROUND_BOTH}, 0.5f, 1, end, true},
        {"backwards, back along it at the end",
         {0.75f, PosInterp::SMOOTH, RotInterp::AROUND_END, false},
         0.75f,
         0,
         along(0, false),
         true},
        {"backwards, half way",
         {2, PosInterp::POWER_2_2_REVERSED, RotInterp::AROUND_END, false},
         1.5f,
         1 - std::pow(0.75f, 2.2f),
         along(0.25f, false),
         false},
    };
    for (const auto& c : cases) {
        // The hero is shared by the rows, and the one before may have turned it; the row that
        // expects no turn relies on this reset.
        hero.SetRotation(untouched);
        const bool over = c.flight.Advance(curve, hero, c.timer);
        EXPECT_EQ(over, c.over) << c.name;
        EXPECT_LT(Apart(hero.position(), curve.Position(c.at)), 1e-3f) << c.name;
        EXPECT_LT(DegreesApart(hero.rotation(), c.facing), 0.5f) << c.name;
    }
}

/// Level 1, past its lesson and its first card, with its waves held so that the camera stays where the test puts it,
/// and the hero circling in the world view.
class HeroMoves : public testing::Test {
protected:
    // The lesson is marked as passed in the first run and takes effect in the second, hence the
    // relaunch. The waves are paused before the last wait, which asks for hero and camera
    // together: the tests read the camera's angle at once and count on it to stay.
    void SetUp() override {
        Launch(rig);
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        SaveManager::instance()->PassedTutorialLevel1();
        rig.Relaunch();
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        rig.RunFor(1);
        TapTheFirstLevel(rig);
        SkipTheCardIntoTheLevel(rig);
        // Until level 1 is cleared, its start brings the bullet tower's card over the paused level.
        TapOnceSettled(rig, "mcGuiBtnOk");
        rig.RunUntilHidden("mcGuiBtnOk", kPatience);
        GameKZ9::instance()->world()->waveManager()->Paused(true);
        rig.RunUntil([&] { return Idle(State::IDLE_WORLD) && camera().CurrentMode() == Mode::WORLD; }, kPatience);
    }

    GorvikActor& hero() { return *GameKZ9::instance()->world()->gorvik(); }
    GorvikMoveManager& moves() { return hero().MoveManager(); }
    CameraController& camera() { return LevelCamera(); }
    // The hero can reach an idle state while the camera is still moving by itself, so both are
    // asked for.
    bool Idle(State state) { return moves().CurrentState() == state && !camera().IsAutomatic(); }
    bool TrailsPlay() { return hero().footTrailLeft->IsEmitting() && hero().footTrailRight->IsEmitting(); }
    bool Flag(const char* name) { return hero().Animator()->GetBool(name); }
    /// Frames spent in `state` from now on.
    int FramesIn(State state) {
        // The step that ends the state is counted too, and a state already left gives 0. The limit
        // of 600 frames, 10 s, turns a hero that is stuck into a wrong count instead of a test
        // that hangs.
        int frames = 0;
        for (; moves().CurrentState() == state && frames < 600; ++frames) rig.Step();
        return frames;
    }

    rig::Rig rig = Upright();
};

// The hero enters 18 degrees to one side of the camera's angle. The teleport lasts until the next
// frame, which puts the hero on the curve's first point with its time at zero; the 90 frames of
// flight are counted from there.
TEST_F(HeroMoves, EntersTheWorldViewOnItsCurveFrom25UnitsOutOnEitherSide) {
    for (const bool left : {true, false}) {
        const float a = camera().CurrentAngle().Value();
        moves().TeleportToWorld(left);
        EXPECT_EQ(moves().CurrentState(), State::TELEPORTING);
        EXPECT_FALSE(TrailsPlay()) << left;
        // A Ref turns false once its object is destroyed, which the last check of the loop relies
        // on. A plain reference would dangle there.
        const engine::Ref<QuadraticBezierCurve> curve = moves().WorldIntroCurve();
        ASSERT_TRUE(curve);
        const engine::Vec3 end = camera().GorvikWorldPosition(a + (left ? -18.f : 18.f));
        EXPECT_LT(Apart(curve->point2->position(), end), 1e-3f);
        EXPECT_NEAR(Apart(curve->point1->position(), end), 25, 1e-3f);
        EXPECT_NEAR(moves().WorldAngle(), a + (left ? -18.f : 18.f), 1e-3f);

        rig.Step();
        EXPECT_EQ(moves().CurrentState(), State::ENTERING_WORLD);
        EXPECT_LT(Apart(hero().transform().position(), curve->point1->position()), 1e-3f);
        EXPECT_TRUE(Flag("Moving"));
        EXPECT_FALSE(Flag("MovingFast"));
        rig.Step(45);  // Half of its 1.5 s.
        // The entry is eased out: at half its time the hero has already covered 1 - 0.5^2.2, about
        // 0.78 of the curve.
        EXPECT_LT(Apart(hero().transform().position(), curve->Position(1 - std::pow(0.5f, 2.2f))), 1e-2f) << left;
        EXPECT_NEAR(FramesIn(State::ENTERING_WORLD), 45, 1) << left;
        EXPECT_EQ(moves().CurrentState(), State::IDLE_WORLD);
        EXPECT_TRUE(TrailsPlay());
        rig.Step();
        EXPECT_FALSE(curve) << "the entry's curve goes once flown";
    }
}

TEST_F(HeroMoves, TheFirstEntryArcsInFromTheLevelsStart) {
    // The setup has already flown the hero in and let it rest, so the level's entry is asked for a
    // second time.
    moves().StartLevel();
    const engine::Vec3 start = engine::SceneObject::Find("GorvikStart")->transform().position();
    const QuadraticBezierCurve& curve = *moves().WorldIntroCurve();
    const engine::Vec3 run = curve.point2->position() - start;
    EXPECT_LT(Apart(curve.point1->position(), start), 1e-3f);
    // The middle point lies beyond the end in the plane and on the other side of the start in
    // height. For a run of (20, 4, 0) it is the start plus (25, -2, 0), so the hero swings past
    // its goal and dips before it climbs.
    EXPECT_LT(Apart(curve.bezier->position(), start + engine::Vec3{1.25f * run.x, -0.5f * run.y, 1.25f * run.z}),
              1e-3f);
    rig.Step();
    EXPECT_LT(Apart(hero().transform().position(), start), 1e-3f);
    EXPECT_NEAR(FramesIn(State::ENTERING_WORLD), 90, 1);
}

TEST_F(HeroMoves, CirclingCatchesUpWithTheCameraAndHoldsStillWhileTheCameraChanges) {
    // At rest 30 degrees off the camera's angle, the hero flies back and coasts to a stop within 18.
    {
        rig.RunFor(2);
        camera().SetImmediateAngle(moves().WorldAngle() + 30);
        rig.Step(5);
        EXPECT_TRUE(Flag("Moving"));
        rig.RunFor(4);
        const CircularFloat& angle = camera().CurrentAngle();
        // Being at rest is shown by an angle that is exactly the same ten frames later. The angle
        // goes through Modded before it is compared, because the hero's own is not wrapped:
        // entering to the left of a camera at 5 degrees puts it at -13.
        const float rest = moves().WorldAngle();
        rig.Step(10);
        EXPECT_EQ(moves().WorldAngle(), rest);
        EXPECT_LE(angle.MinAbsDistance(angle.Modded(rest)), 18);
        EXPECT_GT(angle.MinAbsDistance(angle.Modded(rest)), 12) << "it brakes as soon as it is within 18";
    }
    // A camera that jumps by more than 40 degrees pulls the hero to 40 behind it, at full speed.
    const float a = camera().CurrentAngle().Value();
    camera().SetImmediateAngle(a + 100);
    rig.Step();
    const CircularFloat& angle = camera().CurrentAngle();
    EXPECT_NEAR(angle.MinAbsDistance(angle.Modded(moves().WorldAngle())), 40, 1.5f);
    EXPECT_TRUE(Flag("Moving"));
    // It flies back and coasts to rest within 18 degrees.
    rig.RunFor(4);
    const float rest = moves().WorldAngle();
    rig.Step(10);
    EXPECT_EQ(moves().WorldAngle(), rest);
    EXPECT_LE(angle.MinAbsDistance(angle.Modded(rest)), 18);
    EXPECT_FALSE(Flag("Moving"));

    // Pushed off again, it holds where it is while the camera zooms in, until it may follow to the zoomed point.
    camera().SetImmediateAngle(angle.Value() + 35);
    // These frames get the hero moving before the zoom starts. Had it been at rest, the checks
    // below that it holds still would pass whether the transition stopped it or not.
    rig.Step(5);
    camera().ZoomIn(60);
    rig.Step();
    ASSERT_EQ(camera().CurrentMode(), Mode::TRANSITION);
    const engine::Vec3 held = hero().transform().position();
    const float heldAngle = moves().WorldAngle();
    while (moves().CurrentState() == State::IDLE_WORLD && camera().CurrentMode() == Mode::TRANSITION) {
        rig.Step();
        // The step may be the one in which the hero leaves the world view. It is then free to
        // move, so the checks must not run for that frame.
        if (moves().CurrentState() != State::IDLE_WORLD) break;
        EXPECT_EQ(moves().WorldAngle(), heldAngle);
        EXPECT_LT(Apart(hero().transform().position(), held), 1e-4f);
    }
    // The loop also ends when the camera's transition does. This tells the two apart: the hero has
    // to leave while the camera is still changing or in the frame in which it arrives.
    EXPECT_NE(moves().CurrentState(), State::IDLE_WORLD);
}

TEST_F(HeroMoves, CirclingFacesTheCameraAcrossTheCircleWhenTheCamerasAngleCrossesZero) {
    // The hero enters beside the camera, and the camera then turns a little across 0 degrees, either way.
    const struct {
        float enteredAt, turnedTo;
        bool left;
    } cases[] = {{5, 355, true}, {355, 5, false}};
    // In the first row the hero enters at 5 - 18 = -13 degrees and the camera turns to 355, so the
    // hero is 8 behind it the short way round, near enough to stay where it is. Its facing is then
    // 90 - 355 - 12 = -277, which is 83 degrees. The plain difference of -368 would be off by a
    // whole turn, and one and a half times that is 540 degrees: the hero would turn its back. The
    // second row mirrors this.
    for (const auto& c : cases) {
        camera().SetImmediateAngle(c.enteredAt);
        moves().TeleportToWorld(c.left);
        rig.RunUntil([&] { return moves().CurrentState() == State::IDLE_WORLD; }, kPatience);
        camera().SetImmediateAngle(c.turnedTo);
        rig.Step();
        // Facing the camera, turned by one and a half times its offset from the camera's angle, the short way round.
        const float offset = engine::Math::DeltaAngle(c.turnedTo, moves().WorldAngle());
        EXPECT_LT(std::fabs(offset), 18) << c.enteredAt << " to " << c.turnedTo;
        const engine::Quat facing = engine::Quat::AngleAxis(90 - c.turnedTo + 1.5f * offset, engine::Vec3::Up);
        EXPECT_LT(DegreesApart(hero().transform().rotation(), facing), 0.5f) << c.enteredAt << " to " << c.turnedTo;
    }
}

// The hero flies the camera's intro curve, shoots past its end and returns. The loop keeps the
// greatest distance from the end and the distance expected in that same frame.
TEST_F(HeroMoves, ArrivingAtTheZoomedPointOvershootsAndComesBack) {
    camera().ZoomIn(60);
    rig.RunUntil([&] { return moves().CurrentState() == State::ENTERING_POINT; }, kPatience);
    EXPECT_TRUE(TrailsPlay());
    EXPECT_TRUE(Flag("MovingFast"));
    const QuadraticBezierCurve& intro = *camera().IntroCurve();
    float furthest = 0, expected = 0;
    int frames = 0;
    for (; moves().CurrentState() == State::ENTERING_POINT && frames < 200; ++frames) {
        rig.Step();
        // The check runs after the 31st step, about 0.52 s in. Seven tenths of the 0.6 s along the
        // curve are 0.42 s, some 25 frames, so the flag has had time to drop.
        if (frames == 30) EXPECT_FALSE(Flag("MovingFast")) << "past seven tenths of the intro";
        // The hero reaches the curve's end after 36 frames. Before that it is still approaching,
        // and its distance from the end, greatest at the start, would be taken for the overshoot.
        if (moves().CurrentState() != State::ENTERING_POINT || frames < 37) continue;
        // The camera may still be on its way: the curve goes with it.
        const float beyond = Apart(hero().transform().position(), intro.point2->position());
        if (beyond > furthest) furthest = beyond, expected = Apart(intro.Position(1.5f), intro.point2->position());
    }
    // 0.6 s along the curve, 0.3 s on past its end to half as far again, and 0.3 s back.
    EXPECT_NEAR(frames, 72, 1);
    // A curve with no length would make both distances zero and let the next check pass without
    // any overshoot.
    EXPECT_GT(expected, 1);
    EXPECT_NEAR(furthest, expected, 0.2f);
    EXPECT_EQ(moves().CurrentState(), State::IDLE_POINT);
}

// A waiting build shortens the arrival to 33 frames from the 72 of an arrival with no order. The
// build is current from the order on, but starts when the hero stands inside the point.
TEST_F(HeroMoves, ABuildThatWaitsCutsTheArrivalShortAndStartsInsideThePoint) {
    const TowerPoint& point = *GameKZ9::instance()->world()->towerPoints().front();
    hero().GoBuildTower(*GameKZ9::instance()->world()->towerPoints().front(), 0);
    // From the world view the camera zooms in a quarter of the way into the point's stretch of rail, and the hero
    // leaves for the zoomed view as soon as the zoom is under way.
    rig.RunUntil([&] { return moves().CurrentState() == State::TELEPORTING; }, kPatience);
    EXPECT_EQ(camera().CurrentMode(), Mode::TRANSITION);
    rig.RunUntil([&] { return moves().CurrentState() == State::ENTERING_POINT; }, kPatience);
    EXPECT_NEAR(FramesIn(State::ENTERING_POINT), 33, 1);
    // The reference holds while the build is the hero's current action. The last wait of the test
    // ends when that action is gone, so nothing may read it after that.
    GorvikAction& build = *hero().CurrentAction();
    EXPECT_FALSE(build.Started());
    rig.RunUntil([&] { return moves().CurrentState() == State::IDLE_ACCESIBLE; }, kPatience);
    EXPECT_TRUE(build.Started());
    // For a stretch of rail from frame 100 to 180 this expects frame 120. The tower is still
    // missing at this moment: the build has started but not finished.
    EXPECT_NEAR(camera().AnimationFrame(),
                point.MinFrame() + 0.25f * static_cast<float>(point.MaxFrame() - point.MinFrame()), 0.5f);
    EXPECT_FALSE(TowerOn(GameKZ9::instance()->world()->towerPoints().front()->object().name().c_str()));
    rig.RunUntil([&] { return !hero().CurrentAction(); }, kPatience);
    EXPECT_TRUE(TowerOn(GameKZ9::instance()->world()->towerPoints().front()->object().name().c_str()));
}

TEST_F(HeroMoves, TheFlightOutOfTheZoomedPointEndsFacingLevelAlongItAndEntersTheWorldView) {
    camera().ZoomIn(60);
    rig.RunUntil([&] { return Idle(State::IDLE_POINT); }, kPatience);
    rig.RunFor(0.5f);
    // The place is noted before the zoom out, because the facing at the end of the outro is worked
    // out from where the hero set off. The height is left out of that direction, so the hero ends
    // level even if the curve climbs.
    const engine::Vec3 from = hero().transform().position();
    camera().ZoomOut();
    rig.RunUntil([&] { return moves().CurrentState() == State::EXITING_POINT; }, kPatience);
    const QuadraticBezierCurve& outro = *camera().OutroCurve();
    const engine::Vec3 to = outro.point2->position();
    EXPECT_LT(DegreesApart(outro.point2->rotation(), engine::Quat::LookRotation({to.x - from.x, 0, to.z - from.z})),
              0.5f);
    EXPECT_TRUE(Flag("MovingFast"));
    EXPECT_NEAR(FramesIn(State::EXITING_POINT), 48, 1);
    EXPECT_LT(DegreesApart(hero().transform().rotation(), outro.point2->rotation()), 0.5f);
    EXPECT_EQ(moves().CurrentState(), State::TELEPORTING);
    EXPECT_FALSE(TrailsPlay());
    rig.Step();
    EXPECT_EQ(moves().CurrentState(), State::ENTERING_WORLD);
}

// The way out starts on the spot, with no teleport before it, so frames count from the order
// itself. When it is flown the hero stays in LEAVING_WORLD until something else moves it on.
TEST_F(HeroMoves, LeavingTheWorldViewFliesItsCurveOutThenWaits) {
    const float a = camera().CurrentAngle().Value();
    moves().LeaveZoomOut();
    const engine::Ref<QuadraticBezierCurve> curve = moves().WorldIntroCurve();
    ASSERT_TRUE(curve);
    const float radians = a * engine::Math::kDegToRad;
    // The vector has length 1, so the goal is 25 units from the hero's place 18 degrees before the
    // camera's angle. At angle 0 it points along -z, at 90 along +x.
    const engine::Vec3 out =
        camera().GorvikWorldPosition(a - 18) + engine::Vec3{std::sin(radians), 0, -std::cos(radians)} * 25;
    EXPECT_LT(Apart(curve->point2->position(), out), 1e-3f);
    EXPECT_TRUE(Flag("MovingFast"));
    rig.Step(23);  // Half of its 0.75 s, eased in and out: half way along.
    EXPECT_LT(Apart(hero().transform().position(), curve->Position(engine::Math::SmoothStep(0, 1, 23 / 45.f))), 0.05f);
    // That makes 46 frames, one more than the flight's 45, so the hero is at the end. The curve is
    // destroyed one frame later, which the next step checks.
    rig.Step(23);
    EXPECT_LT(Apart(hero().transform().position(), out), 1e-3f);
    EXPECT_FALSE(Flag("MovingFast"));
    rig.Step();
    EXPECT_FALSE(curve);
    rig.RunFor(1);
    EXPECT_EQ(moves().CurrentState(), State::LEAVING_WORLD);
    EXPECT_LT(Apart(hero().transform().position(), out), 1e-3f);
}

TEST_F(HeroMoves, AProtocolFromTheWorldViewCutsTheEntryShortAndLeavesAtOnce) {
    moves().TeleportToWorld(true);
    rig.Step(10);
    ASSERT_EQ(moves().CurrentState(), State::ENTERING_WORLD);
    // WorldIntroCurve gives the curve of the way in and of the way out alike, so the entry's has
    // to be kept here, before the protocol replaces it.
    const engine::Ref<QuadraticBezierCurve> entry = moves().WorldIntroCurve();
    const engine::Vec3 cut = hero().transform().position();
    ASSERT_TRUE(hero().GoActivateSleepMode({}, 1));
    rig.Step();
    // The entry ends where it was, and the protocol's flight out starts from there in the same frame.
    EXPECT_TRUE(TrailsPlay());
    EXPECT_FALSE(entry) << "the entry's curve goes";
    EXPECT_EQ(moves().CurrentState(), State::LEAVING_WORLD);
    ASSERT_TRUE(hero().CurrentAction() && hero().CurrentAction()->Started());
    const engine::Ref<QuadraticBezierCurve> out = moves().WorldIntroCurve();
    ASSERT_TRUE(out);
    // The way out begins where the entry was cut, after ten of its 90 frames, so the hero doesn't
    // jump.
    EXPECT_LT(Apart(out->point1->position(), cut), 1e-3f);
}

TEST_F(HeroMoves, TheSheepFlightsGoAlongTheFlocksCurveAndBackThenTheZoomedViewIsEnteredAgain) {
    camera().ZoomIn(60);
    rig.RunUntil([&] { return Idle(State::IDLE_POINT) && camera().CurrentMode() == Mode::POINT; }, kPatience);
    const engine::Ref<QuadraticBezierCurve> sheep = GameKZ9::instance()->world()->sheepCurve();
    ASSERT_TRUE(sheep);
    // Half a second into each: 1.25 s there, eased out, and 0.75 s back along it, eased in and out.
    const struct {
        bool there;
        float at;  ///< Where along the curve the hero stands half a second in.
        int framesLeft;
        float end;
    } cases[] = {{true, 1 - std::pow(0.6f, 2.2f), 45, 1}, {false, 7 / 27.f, 15, 0}};
    for (const auto& c : cases) {
        if (c.there)
            moves().EnterSheep();
        else
            moves().ExitSheep();
        const State flying = c.there ? State::ENTERING_SHEEP : State::EXITING_SHEEP;
        EXPECT_EQ(moves().CurrentState(), flying);
        rig.Step(30);
        EXPECT_LT(Apart(hero().transform().position(), sheep->Position(c.at)), 1e-2f) << c.there;
        EXPECT_NEAR(FramesIn(flying), c.framesLeft, 1) << c.there;
        // Both flights end in the same idle state, one at the flock and the other at the curve's
        // start. The hero doesn't go on to the zoomed view by itself; ReenterZoomedCamera below
        // sends it there.
        EXPECT_EQ(moves().CurrentState(), State::IDLE_SHEEP);
        if (c.there) EXPECT_LT(DegreesApart(hero().transform().rotation(), sheep->point2->rotation()), 0.5f);
        rig.Step(20);
        EXPECT_EQ(moves().CurrentState(), State::IDLE_SHEEP) << "it waits at the flock";
        EXPECT_LT(Apart(hero().transform().position(), sheep->Position(c.end)), 1e-3f) << c.there;
    }
    moves().ReenterZoomedCamera();
    EXPECT_EQ(moves().CurrentState(), State::TELEPORTING);
    EXPECT_FALSE(TrailsPlay());
    rig.Step();
    EXPECT_EQ(moves().CurrentState(), State::ENTERING_POINT);
    EXPECT_LT(Apart(hero().transform().position(), camera().IntroCurve()->point1->position()), 1e-3f);
    EXPECT_TRUE(TrailsPlay());
    EXPECT_TRUE(Flag("MovingFast"));
    EXPECT_NEAR(FramesIn(State::ENTERING_POINT), 72, 1);
    EXPECT_EQ(moves().CurrentState(), State::IDLE_POINT);
}

TEST_F(HeroMoves, AfterAProtocolAtTheZoomedPointTheHeroHoversLevelWithTheCameraAtRest) {
    camera().ZoomIn(60);
    rig.RunUntil([&] { return Idle(State::IDLE_POINT) && camera().CurrentMode() == Mode::POINT; }, kPatience);
    rig.RunFor(1);
    camera().SetImmediateFrame(camera().AnimationFrame() + 60);
    rig.Step(2);
    // The hero has to be lagging here, or the restart would have nothing to correct and the checks
    // after it would prove nothing.
    ASSERT_TRUE(Flag("Moving")) << "pulled along 50 frames behind the camera";
    moves().RestartZoomedCamera();
    const float frame = camera().AnimationFrame();
    // The hero's frame is the camera's at once, before a step. The step after it shows that no
    // speed from the chase is left to carry the hero on.
    EXPECT_EQ(moves().PointFrame(), frame);
    rig.Step();
    EXPECT_NEAR(moves().PointFrame(), frame, 1e-3f);
    EXPECT_FALSE(Flag("Moving"));
    EXPECT_LT(Apart(hero().transform().position(), camera().PointCurve()->Position(0.5f)), 1e-3f);
}

TEST_F(HeroMoves, AnOrderGivenLateInTheArrivalCutsItShortAtItsReturn) {
    camera().ZoomIn(60);
    rig.RunUntil([&] { return moves().CurrentState() == State::ENTERING_POINT; }, kPatience);
    rig.Step(42);  // 0.7 s: past the early window.
    ASSERT_EQ(moves().CurrentState(), State::ENTERING_POINT);
    hero().GoBuildTower(*GameKZ9::instance()->world()->towerPoints().front(), 0);
    // It arrives at 1.08 s instead of 1.2.
    EXPECT_NEAR(FramesIn(State::ENTERING_POINT), 65 - 42, 1);
    EXPECT_EQ(moves().CurrentState(), State::ENTERING_ACCESIBLE) << "the build's point is entered at once";
}

// The list of states shows the way between the points: out of the first, a teleport, the arrival
// at the zoomed view, and into the second, without a visit to the world view.
TEST_F(HeroMoves, TwoBuildsGoFromOnePointToTheNextThroughTheZoomedViewOnly) {
    const auto& points = GameKZ9::instance()->world()->towerPoints();
    ASSERT_GE(points.size(), 2u);
    GameKZ9::instance()->SetEnergy(1000);
    hero().GoBuildTower(*points[0], 0);
    hero().GoBuildTower(*points[1], 0);
    rig.RunUntil([&] { return moves().CurrentState() == State::IDLE_ACCESIBLE; }, kPatience);
    std::vector<State> after;
    rig.RunUntil(
        [&] {
            // A state is noted when it differs from the last one, so the list holds the path and
            // not the frames. The condition sees the state between frames, so one that is passed
            // within a frame leaves no entry. The limit of 12 ends the wait early if the hero
            // wanders between states, and the list then shows how.
            if (after.empty() || after.back() != moves().CurrentState()) after.push_back(moves().CurrentState());
            return TowerOn(points[1]->object().name().c_str()) || after.size() > 12;
        },
        kPatience);
    EXPECT_TRUE(TowerOn(points[0]->object().name().c_str()));
    EXPECT_TRUE(TowerOn(points[1]->object().name().c_str()));
    // Arrived at the zoomed point, it sets off into the next point in the same frame.
    EXPECT_THAT(after, testing::ElementsAre(State::IDLE_ACCESIBLE, State::EXITING_ACCESIBLE, State::TELEPORTING,
                                            State::ENTERING_POINT, State::ENTERING_ACCESIBLE, State::IDLE_ACCESIBLE));
}

// The order comes while the build is under way and waits behind it. Unlike a second build, the
// protocol starts at the zoomed point itself, so IDLE_POINT ends the path.
TEST_F(HeroMoves, AProtocolOrderedInsideAPointStartsOnceTheHeroIsBackInTheZoomedView) {
    GameKZ9::instance()->SetEnergy(1000);
    TowerPoint& point = *GameKZ9::instance()->world()->towerPoints().front();
    hero().GoBuildTower(point, 0);
    rig.RunUntil([&] { return moves().CurrentState() == State::IDLE_ACCESIBLE; }, kPatience);
    ASSERT_TRUE(hero().GoAttackGround(point.transform().position() + engine::Vec3{4, 0, 4}, 1));
    const GorvikAction* protocol = nullptr;
    std::vector<State> path;
    rig.RunUntil(
        [&] {
            if (path.empty() || path.back() != moves().CurrentState()) path.push_back(moves().CurrentState());
            // The cast gives null for the build, so the first protocol to become current is the
            // one kept. The pointer is compared with the current action before it is followed, so
            // an action that has ended is not read.
            if (!protocol) protocol = dynamic_cast<const ProtocolAction*>(hero().CurrentAction());
            return protocol && hero().CurrentAction() == protocol && protocol->Started();
        },
        kPatience);
    EXPECT_EQ(moves().CurrentState(), State::IDLE_POINT);
    EXPECT_THAT(path, testing::ElementsAre(State::IDLE_ACCESIBLE, State::EXITING_ACCESIBLE, State::TELEPORTING,
                                           State::ENTERING_POINT, State::IDLE_POINT));
}

TEST_F(HeroMoves, HoveringAtTheZoomedPointLagsAtMost50FramesBehindTheCamera) {
    camera().ZoomIn(60);
    rig.RunUntil([&] { return Idle(State::IDLE_POINT) && camera().CurrentMode() == Mode::POINT; }, kPatience);
    rig.RunFor(1);
    const float frame = camera().AnimationFrame();
    camera().SetImmediateFrame(frame + 60);
    rig.Step();
    // The camera's frame is read again after the step, so the lag is measured from where the
    // camera is now. A jump of 60 frames leaves the hero further back than the limit, and it is
    // pulled to exactly 50 behind.
    const float far = camera().AnimationFrame();
    EXPECT_NEAR(moves().PointFrame(), far - 50, 1e-3f);
    // Pulled along at the greatest speed, 100 frames a second, it then gains on the camera.
    rig.Step();
    // One frame at that speed is 100 / 60, about 1.67, which brings the lag down to about 48.3.
    EXPECT_NEAR(moves().PointFrame(), far - 50 + 100 / 60.f, 1e-2f);
    EXPECT_TRUE(Flag("Moving"));
    EXPECT_FALSE(Flag("Backwards"));
}

TEST_F(HeroMoves, ABuildThatOneLongFramePassesWholeIsStillBuilt) {
    // One frame passes both the build's moment, 0.65 s in, and its end, 0.75 s in: one of about 0.8 s as the build
    // starts, and one of the longest that the game lets a frame be, 0.17 s, from 0.6 s in.
    const struct {
        float before;
        float frame;
    } cases[] = {{0, 0.8f}, {0.6f, 0.17f}};
    const std::vector<engine::Ref<TowerPoint>>& points = GameKZ9::instance()->world()->towerPoints();
    ASSERT_GE(points.size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto [before, frame] = cases[index];
        // Each case builds on a point of its own, since the tower of the case before already
        // stands on the first.
        TowerPoint& point = *points[index];
        const std::string name = point.object().name();
        hero().GoBuildTower(point, 0);
        rig.RunUntil(
            [&] {
                // The build must be the one for this point and must have started, since the time
                // before the long frame is counted from its start.
                const GorvikAction* action = hero().CurrentAction();
                return action && action->Started() && action->PointOf() == &point &&
                       moves().CurrentState() == State::IDLE_ACCESIBLE;
            },
            kPatience);
        rig.RunFor(before);
        // The tower must still be missing here, so that the long frame is what builds it.
        ASSERT_FALSE(TowerOn(name.c_str())) << name;
        // A scale of 48 makes the next step 0.8 s long, and one of 10.2 makes it 0.17 s, which
        // takes the build from 0.6 s to 0.77, past both its moment and its end.
        engine::Time::SetScale(frame * 60);  // The rig's frames are of 1/60 s.
        rig.Step();
        // The scale is put back before anything else runs, or the next case's flight and waiting
        // time would pass in the same long frames.
        engine::Time::SetScale(1);
        EXPECT_TRUE(TowerOn(name.c_str())) << "a frame of " << frame << " s, " << before << " s into the build";
    }
}

}  // namespace
}  // namespace Kz9Tower
