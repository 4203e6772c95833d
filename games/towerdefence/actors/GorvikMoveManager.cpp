/*
 * Moves the hero through a level as a state machine: circling in the world view, hovering along
 * the rail in the zoomed view, or working at a build point or bush. Update first advances the
 * running flight or teleport, then, in states that may be redirected, lets EvaluateState pick a
 * destination from the current action or, without one, from the camera's mode. FindDestination
 * takes one step towards it, so a distant goal is reached through several states. Changes of view
 * pass through TELEPORTING, whose target is stored beforehand and applied by the next Update. The
 * flights share currentCurve and timer.
 */
#include "games/towerdefence/actors/GorvikMoveManager.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace Kz9Tower {
namespace {

using Mode = CameraController::Mode;
using State = GorvikMoveManager::State;
using PosInterp = HeroFlight::PosInterp;
using RotInterp = HeroFlight::RotInterp;

// The world view: the hero circles at the camera's angle, in degrees from it.
constexpr float MAX_WORLD_ANGLE_OFFSET = 40;       ///< Beyond it the hero is pulled along at full speed.
constexpr float SOFT_MAX_WORLD_ANGLE_OFFSET = 24;  ///< Beyond it the hero flies back towards the camera's angle.
constexpr float CENTER_WORLD_ANGLE_OFFSET = 18;    ///< Within it the hero comes to rest; also where entries end.
constexpr float kHeadingTurn = 1.5f;  ///< The hero turns this many times its offset from the camera's angle.
// The zoomed view: the hero hovers along the rail, in rail frames behind the camera's.
constexpr float MAX_POINT_FRAME_OFFSET = 50;
constexpr float kPointFollowOffset = 10;  ///< Beyond it the hero flies after the camera.
/// How far into a build point's stretch of rail the camera zooms in, to let the hero fly into it.
constexpr float kAccessibleZoomShare = 0.25f;
/// The arrival at the zoomed point is cut short while work waits: at once near the curve's end, or near the return.
constexpr float kHurriedArrival = 1.08f;
constexpr float kEarlyArrivalFrom = 0.55f, kEarlyArrivalTo = 0.65f;
/// Shares of a flight past which "MovingFast" ends.
constexpr float kIntroFastShare = 0.7f;
constexpr float kExitAccessibleFastShare = 0.5f;
/// The first entry of a level bends its run-in by these per axis, so that it arcs in from the start object.
constexpr engine::Vec3 kStartArc{1.25f, -0.5f, 1.25f};

// A flight holds its length in seconds, the easing along the curve, the manner of turning and, as
// an optional last value, whether it runs forward.
const HeroFlight kEnterWorld{GorvikMoveManager::TIME_FOR_WORLD_ENTER, PosInterp::POWER_2_2_REVERSED,
                             RotInterp::AROUND_END};
// The quadratic ease reaches the curve's end with its share rising at twice the average rate,
// which is also the rate at which the overshoot in UpdatePointEntry begins. Change one without the
// other and the hero jerks at the hand-over.
const HeroFlight kEnterPoint{GorvikMoveManager::TIME_FOR_CURVE_INTRO, PosInterp::POWER_2, RotInterp::ONLY_END};
const HeroFlight kExitPoint{GorvikMoveManager::TIME_FOR_CURVE_OUTRO, PosInterp::POWER_2_2_REVERSED,
                            RotInterp::AROUND_BOTH};
const HeroFlight kEnterAccessible{GorvikMoveManager::TIME_FOR_ENTER_ACCESSIBLE, PosInterp::SMOOTH,
                                  RotInterp::AROUND_BOTH};
const HeroFlight kExitAccessible{GorvikMoveManager::TIME_FOR_EXIT_ACCESSIBLE, PosInterp::POWER_2_2,
                                 RotInterp::AROUND_BOTH};
const HeroFlight kEnterSheep{GorvikMoveManager::TIME_FOR_SHEEP_ENTER, PosInterp::POWER_2_2_REVERSED,
                             RotInterp::AROUND_END};
// The false makes this flight run its curve backwards, from the end point to the start.
const HeroFlight kExitSheep{GorvikMoveManager::TIME_FOR_SHEEP_EXIT, PosInterp::SMOOTH, RotInterp::AROUND_END, false};
const HeroFlight kLeaveWorld{ZoomOutProtocolAction::TIME_TO_LEAVE, PosInterp::SMOOTH, RotInterp::AROUND_END};

constexpr float kPowerEase = 2.2f;

// Looks up game, world and camera anew wherever it is built. A link is null when the one before it
// is, so callers test the member they need before using it.
struct Level {
    engine::Ref<GameKZ9> game = GameKZ9::instance();
    engine::Ref<World> world = game ? game->world() : nullptr;
    engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
};

/// Whether a point lies on the left half of the level camera's view.
bool OnLeftOfView(const Level& level, engine::Vec3 at) {
    // Viewport x runs from 0 at the left edge to 1 at the right, so 0.5 is the middle. Without a
    // camera the answer is left.
    const engine::Ref<engine::Camera> view = level.camera ? level.camera->Component() : nullptr;
    return !view || view->WorldToViewportPoint(at).x < 0.5f;
}

void Place(engine::Transform& hero, engine::Vec3 position, engine::Quat rotation) {
    hero.SetPosition(position);
    hero.SetRotation(rotation);
}

engine::Quat RotationOf(const engine::Ref<engine::Transform>& point) {
    return point ? point->rotation() : engine::Quat::Identity;
}

/// Facing the camera across the circle, turned further by the hero's own offset from the camera's angle.
engine::Quat WorldHeading(float cameraAngle, float offset) {
    // With the camera at 100 degrees and the hero 18 beyond it, this gives -10 + 1.5 * 18 = 17
    // degrees about the vertical. At offset 0 only the camera's part remains.
    return engine::Quat::AngleAxis(90 - cameraAngle, engine::Vec3::Up) *
           engine::Quat::AngleAxis(kHeadingTurn * offset, engine::Vec3::Up);
}

/// (-sin a, 0, cos a): the line along which the flights into and out of the world view run at camera angle a.
engine::Vec3 Sideways(float degrees) {
    // The result has length 1, so multiplying it by INTRO_WORLD_DISTANCE gives exactly that
    // distance. At 0 degrees it is (0, 0, 1), at 90 it is (-1, 0, 0).
    const float radians = degrees * engine::Math::kDegToRad;
    return {-std::sin(radians), 0, std::cos(radians)};
}

}  // namespace

float HeroFlight::Eased(PosInterp ease, float t) {
    switch (ease) {
        case PosInterp::SMOOTH: return engine::Math::SmoothStep(0, 1, t);
        // Fast at first, then settling: at half the time the hero is at 1 - 0.5^2.2, about 0.78 of
        // the curve, where POWER_2_2 has it at 0.22. The fabs keeps the base from being negative,
        // for which pow with a fractional exponent yields NaN.
        case PosInterp::POWER_2_2_REVERSED: return 1 - std::pow(std::fabs(t - 1), kPowerEase);
        case PosInterp::POWER_2_2: return std::pow(t, kPowerEase);
        case PosInterp::POWER_2: return engine::Eased(engine::Ease::InQuad, t);
    }
    return t;
}

bool HeroFlight::Advance(const QuadraticBezierCurve& curve, engine::Transform& hero, float timer) const {
    // The timer counts seconds from the start of the flight. The clamp holds the hero at the end
    // of the curve when a frame runs past the flight's length.
    const float share = std::clamp(timer / seconds, 0.f, 1.f);
    // A reversed flight runs t from 1 down to 0, so its easing is mirrored as well: one that
    // settles slowly forward would set off slowly in reverse.
    const float t = forward ? share : 1 - share;
    const float p = Eased(position, t);
    hero.SetPosition(curve.Position(p));
    const engine::Quat start = RotationOf(curve.point1), end = RotationOf(curve.point2);
    switch (rotation) {
        case RotInterp::AROUND_END:
            curve.Rotation(hero, t, forward);
            // The heading the curve has just given the hero is read back and blended into the end
            // point's rotation: not at all at t 0.5, by half at 0.75, fully at 1. In a reversed
            // flight the hero therefore sets off in the end point's rotation and has lost it by
            // halfway.
            if (t > 0.5f) hero.SetRotation(engine::Lerp(hero.rotation(), end, 2 * t - 1));
            break;
        case RotInterp::AROUND_BOTH: {
            curve.Rotation(hero, t, forward);
            // An S-shaped weight: p 0.25 gives 0.0625 / 0.625 = 0.1, and p 0.5 gives 0.5. The
            // heading along the curve is then mixed in by at most half, at p 0.5, and not at all
            // at either end, so the hero sets off and lands in exactly the rotations of the two
            // points.
            const float towardsEnd = p * p / (p * p + (1 - p) * (1 - p));
            hero.SetRotation(engine::Lerp(engine::Lerp(start, end, towardsEnd), hero.rotation(), 2 * p * (1 - p)));
            break;
        }
        case RotInterp::ONLY_END: hero.SetRotation(end); break;
        case RotInterp::AROUND_WORLD_ANGLE: break;
    }
    return forward ? t >= 1 : t <= 0;
}

GorvikMoveManager::GorvikMoveManager(GorvikActor& gorvik) : gorvik(gorvik) {}

// The cloned curve is a scene object of its own, which would otherwise stay in the scene after the
// manager is gone.
GorvikMoveManager::~GorvikMoveManager() { DropWorldIntroCurve(); }

bool GorvikMoveManager::CanZoomOut() const {
    // The zoom out is allowed as soon as the hero has first reached the curve's end, even while it
    // still swings past it and back.
    return currentState == State::IDLE_POINT ||
           (currentState == State::ENTERING_POINT && timer >= TIME_FOR_CURVE_INTRO);
}

bool GorvikMoveManager::Fly(const HeroFlight& flight) const {
    // Without a curve there is nothing to fly along: the flight is over.
    return !currentCurve || flight.Advance(*currentCurve, gorvik.transform(), timer);
}

engine::Ref<QuadraticBezierCurve> GorvikMoveManager::MakeWorldIntroCurve() {
    // The former clone is destroyed before a new one is made, so the manager holds one at most.
    // The result is null when the asset does not load, and the callers check for that.
    DropWorldIntroCurve();
    const auto original = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::INIT, "BezierCurve");
    worldIntroCurve = original ? engine::Clone(*original).GetComponent<QuadraticBezierCurve>() : nullptr;
    return worldIntroCurve;
}

void GorvikMoveManager::DropWorldIntroCurve() {
    if (worldIntroCurve) engine::Destroy(worldIntroCurve->object());
    worldIntroCurve = nullptr;
}

void GorvikMoveManager::EnterSheep() {
    const Level level;
    currentAccessible = nullptr;
    currentCurve = level.world ? level.world->sheepCurve() : nullptr;
    // This flight ends in IDLE_SHEEP, a state that Update never passes to EvaluateState: neither
    // the camera nor a waiting action moves the hero on from there, only a direct call such as
    // ExitSheep.
    SetState(State::ENTERING_SHEEP);
}

void GorvikMoveManager::ExitSheep() {
    const Level level;
    // The same curve as on the way in; kExitSheep flies it from its end back to its start.
    currentCurve = level.world ? level.world->sheepCurve() : nullptr;
    SetState(State::EXITING_SHEEP);
}

void GorvikMoveManager::StartLevel() {
    // This has to come first: it makes the curve and stores the teleport that are altered below.
    // If the start object or the curve is missing, the ordinary entry it has set up stands.
    TeleportToWorld(false);
    const engine::Ref<engine::SceneObject> start = engine::SceneObject::Find("GorvikStart");
    if (!start || !worldIntroCurve || !worldIntroCurve->point1 || !worldIntroCurve->point2) return;
    const engine::Vec3 from = start->transform().position();
    const engine::Vec3 run = worldIntroCurve->point2->position() - from;
    worldIntroCurve->point1->SetPosition(from);
    // The negative y factor bends the arc against the height difference. For a run of (8, -4, 8)
    // the control point lies at (10, 2, 10) from the start: the hero rises first although the end
    // is lower.
    if (worldIntroCurve->bezier)
        worldIntroCurve->bezier->SetPosition(
            from + engine::Vec3{run.x * kStartArc.x, run.y * kStartArc.y, run.z * kStartArc.z});
    // The hero appears where the arc begins.
    teleportPosition = from;
}

void GorvikMoveManager::LeaveZoomOut() {
    const Level level;
    if (!level.camera) return;
    // The flight ends at the very point where TeleportToWorld(true) would begin an entry for the
    // same camera angle: 18 degrees to the left on the circle, then INTRO_WORLD_DISTANCE further
    // out.
    const float a = level.camera->CurrentAngle();
    const engine::Ref<QuadraticBezierCurve> curve = MakeWorldIntroCurve();
    if (curve && curve->point1 && curve->point2) {
        const engine::Vec3 from = gorvik.transform().position();
        const engine::Vec3 to =
            level.camera->GorvikWorldPosition(a - CENTER_WORLD_ANGLE_OFFSET) - Sideways(a) * INTRO_WORLD_DISTANCE;
        curve->point1->SetPosition(from);
        curve->point2->SetPosition(to);
        curve->point2->SetRotation(WorldHeading(a, 0));
        if (curve->bezier) curve->bezier->SetPosition((from + to) * 0.5f);
    }
    // Set only after the curve is ready, and together with currentCurve, because in LEAVING_WORLD
    // a missing curve means that the hero is already out and waiting.
    SetState(State::LEAVING_WORLD);
    currentCurve = curve;
    gorvik.SetAnimatorBool("MovingFast", true);
}

void GorvikMoveManager::TeleportToWorld(bool left) {
    const Level level;
    // Nothing moves yet: the next Update finds this state and lets CompleteTeleport apply the
    // position, rotation and nextState stored here. The trail is switched off so that it draws no
    // streak across the jump.
    SetState(State::TELEPORTING);
    currentAccessible = nullptr;
    nextState = State::ENTERING_WORLD;
    gorvik.SetTrailActive(false);
    if (!level.camera) return;
    const float a = level.camera->CurrentAngle();
    const float side = left ? -1.f : 1.f;
    const float offset = CENTER_WORLD_ANGLE_OFFSET * side;
    // The circling later goes on from this angle, so it must match the curve's end. With the
    // camera at 100 degrees the hero enters at 118 from the right and at 82 from the left.
    worldAngle = a + offset;
    teleportRotation = engine::Quat::Identity;
    const engine::Ref<QuadraticBezierCurve> curve = MakeWorldIntroCurve();
    if (!curve || !curve->point1 || !curve->point2) {
        // Without a usable curve the hero appears directly on the circle, where the entry would
        // have ended.
        teleportPosition = level.camera->GorvikWorldPosition(worldAngle);
        return;
    }
    const engine::Vec3 to = level.camera->GorvikWorldPosition(worldAngle);
    const engine::Vec3 from = to + Sideways(a) * (INTRO_WORLD_DISTANCE * side);
    curve->point2->SetPosition(to);
    curve->point2->SetRotation(WorldHeading(a, offset));
    curve->point1->SetPosition(from);
    if (curve->bezier) curve->bezier->SetPosition((from + to) * 0.5f);
    teleportPosition = from;
}

void GorvikMoveManager::RestartZoomedCamera() {
    const Level level;
    // Puts the hero level with the camera on the rail and at rest, so that a jump of the camera's
    // frame does not set it chasing.
    pointFrame = level.camera ? level.camera->AnimationFrame() : 0;
    pointMotion.Stop();
}

void GorvikMoveManager::TeleportToPoint() {
    const Level level;
    SetState(State::TELEPORTING);
    currentAccessible = nullptr;
    nextState = State::ENTERING_POINT;
    gorvik.SetTrailActive(false);
    if (!level.camera) return;
    const engine::Ref<QuadraticBezierCurve> intro = level.camera->IntroCurve();
    const engine::Ref<engine::Transform> start = intro ? intro->point1 : nullptr;
    // The hero appears at the beginning of the camera's intro curve, or stays where it is when
    // there is none.
    teleportPosition = start ? start->position() : gorvik.transform().position();
    teleportRotation = start ? start->rotation() : gorvik.transform().rotation();
    pointFrame = level.camera->AnimationFrame();
    pointMotion.Stop();
}

void GorvikMoveManager::CompleteTeleport() {
    const Level level;
    SetState(nextState);
    currentAccessible = nullptr;
    currentCurve = nullptr;
    if (nextState == State::ENTERING_WORLD) {
        // The trail stays off during this entry and comes on when UpdateWorldEntry ends it,
        // whereas the entry to the zoomed point shows it from the start.
        currentCurve = worldIntroCurve;
        gorvik.SetAnimatorBool("Moving", true);
        gorvik.SetAnimatorTrigger("MovingFast_T");
        gorvik.SetAnimatorBool("MovingFast", false);
    } else if (nextState == State::ENTERING_POINT) {
        currentCurve = level.camera ? level.camera->IntroCurve() : nullptr;
        gorvik.SetTrailActive(true);
        gorvik.SetAnimatorBool("Moving", false);
        gorvik.SetAnimatorTrigger("MovingFast_T");
        gorvik.SetAnimatorBool("MovingFast", true);
        Pavo::SApplication::PlaySound(Constants::SND_GORVIK_JETPACK, 1);
    }
    Place(gorvik.transform(), teleportPosition, teleportRotation);
    // Speed left over from the earlier view would otherwise push the hero off as soon as it begins
    // to circle or hover.
    worldMotion.Stop();
    pointMotion.Stop();
    gorvik.ShowModel(true);
}

void GorvikMoveManager::UpdateWorldEntry() {
    // A protocol played from the world view takes the hero out again: there is no entry to finish.
    const bool leavingAgain = dynamic_cast<const ZoomOutProtocolAction*>(gorvik.CurrentAction()) != nullptr;
    // The test of leavingAgain comes first, so in that case the flight is not advanced and the
    // hero stays where it is, ready to be flown out.
    if (!leavingAgain && !Fly(kEnterWorld)) return;
    gorvik.SetTrailActive(true);
    SetState(State::IDLE_WORLD);
    currentCurve = nullptr;
    DropWorldIntroCurve();
}

void GorvikMoveManager::UpdatePointEntry() {
    if (timer < TIME_FOR_CURVE_INTRO) {
        if (timer / TIME_FOR_CURVE_INTRO > kIntroFastShare) gorvik.SetAnimatorBool("MovingFast", false);
        // Below the full time Fly reports the end only for want of a curve. The timer then skips
        // the approach, and what is left of the entry passes without movement.
        if (Fly(kEnterPoint)) timer = TIME_FOR_CURVE_INTRO;
    }
    if (timer >= TIME_FOR_CURVE_INTRO && currentCurve) {
        // Past the curve's end and back: 1 at 0.6 s, 1.5 at 0.9 s, 1 again at 1.2 s.
        const float u = timer / TIME_FOR_CURVE_INTRO - CURVE_INTRO_BRAKE;
        // The curve is followed beyond its end, first braking, then easing back. Both formulas
        // give CURVE_INTRO_BRAKE with zero speed at the turning point, and the second comes to
        // rest again at 1, so there is neither a jump nor a jerk between them.
        float b = 0;
        if (timer < CURVE_INTRO_BRAKE * TIME_FOR_CURVE_INTRO) {
            b = CURVE_INTRO_BRAKE - 2 * u * u;
        } else {
            const float a = 2 * u;
            b = CURVE_INTRO_BRAKE + 0.5f * (2 * a * a * a - 3 * a * a);
        }
        Place(gorvik.transform(), currentCurve->Position(b), RotationOf(currentCurve->point2));
    }
    const Level level;
    // Arrival snaps the hero to the curve's end, so it is cut short only where that jump is small.
    // At 0.65 s the hero is at about 1.15 and at 1.08 s at about 1.18, but in between it swings
    // out to 1.5, and a hurried hero has to wait.
    const bool hurried = gorvik.HasQueuedActions() || (level.camera && level.camera->ZoomingOut());
    const bool arrived =
        timer >= CURVE_INTRO_RETURN * TIME_FOR_CURVE_INTRO ||
        (hurried && (timer >= kHurriedArrival || (timer >= kEarlyArrivalFrom && timer <= kEarlyArrivalTo)));
    if (arrived) ArriveAtPoint();
}

void GorvikMoveManager::ArriveAtPoint() {
    const Level level;
    if (currentCurve && currentCurve->point2)
        Place(gorvik.transform(), currentCurve->point2->position(), currentCurve->point2->rotation());
    // Hovering starts level with the camera, wherever on the rail the zoom has taken it meanwhile.
    pointFrame = level.camera ? level.camera->AnimationFrame() : 0;
    SetState(State::IDLE_POINT);
    currentCurve = nullptr;
}

void GorvikMoveManager::Update() {
    timer += engine::Time::Delta();
    const Level level;
    switch (currentState) {
        case State::ENTERING_WORLD: UpdateWorldEntry(); break;
        case State::TELEPORTING: CompleteTeleport(); break;
        case State::ENTERING_POINT: UpdatePointEntry(); break;
        case State::EXITING_POINT:
            if (!Fly(kExitPoint)) break;
            // The hero enters the world view on the side of the screen where its flight out ended.
            TeleportToWorld(OnLeftOfView(level, gorvik.transform().position()));
            // Only the hovering sets this flag, and the circling never clears it, so it would stay
            // on in the world view.
            gorvik.SetAnimatorBool("Backwards", false);
            break;
        case State::ENTERING_ACCESIBLE:
            if (!Fly(kEnterAccessible)) break;
            SetState(State::IDLE_ACCESIBLE);
            currentCurve = nullptr;
            // The kind of place decides the animation: a build point gets the box and the
            // building, a bush the scan. The state is already IDLE_ACCESIBLE, so EvaluateState
            // below can start the waiting action in this same frame.
            if (dynamic_cast<TowerPoint*>(currentAccessible.Get())) {
                gorvik.SetAnimatorTrigger("Build");
                gorvik.ShowBox();
            } else {
                gorvik.SetAnimatorBool("Scan", true);
            }
            gorvik.SetAnimatorBool("MovingAccessible", false);
            break;
        case State::EXITING_ACCESIBLE:
            if (timer / TIME_FOR_EXIT_ACCESSIBLE > kExitAccessibleFastShare)
                gorvik.SetAnimatorBool("MovingFast", false);
            // The way out does not lead straight to hovering: the hero jumps to the start of the
            // intro curve and flies the whole entry to the zoomed point again.
            if (Fly(kExitAccessible)) TeleportToPoint();
            break;
        case State::ENTERING_SHEEP:
        case State::EXITING_SHEEP:
            if (!Fly(currentState == State::ENTERING_SHEEP ? kEnterSheep : kExitSheep)) break;
            SetState(State::IDLE_SHEEP);
            currentCurve = nullptr;
            break;
        case State::LEAVING_WORLD:
            // Out of the picture, where the protocol's cutscene takes over; the state waits for the next teleport.
            if (!currentCurve || !Fly(kLeaveWorld)) break;
            // This runs once per flight. With the curve cleared, the test above holds the state on
            // later frames; Fly alone would report a missing curve as a finished flight each time.
            DropWorldIntroCurve();
            currentCurve = nullptr;
            gorvik.SetAnimatorBool("MovingFast", false);
            break;
        default: break;
    }
    // The state is read again, so a flight that ended above is evaluated in the same frame. States
    // not listed here run to their end undisturbed; of the entries, only the one into the world
    // view can be broken off.
    switch (currentState) {
        case State::ENTERING_WORLD:
        case State::IDLE_WORLD:
        case State::DELAYED_WORLD:
        case State::IDLE_POINT:
        case State::DELAYED_POINT:
        case State::IDLE_ACCESIBLE: EvaluateState(); break;
        default: break;
    }
}

bool GorvikMoveManager::IsAtDestination(Destination destination, const CameraAccessible* accessible) const {
    switch (destination) {
        // The delayed states count as arrived, just like the idle ones.
        case Destination::WORLD: return currentState == State::IDLE_WORLD || currentState == State::DELAYED_WORLD;
        case Destination::POINT_CENTER:
            return currentState == State::IDLE_POINT || currentState == State::DELAYED_POINT;
        case Destination::POINT_ACCESIBLE:
            // Being at some build point or bush is not enough; it has to be the one the action
            // asks for.
            return currentState == State::IDLE_ACCESIBLE && currentAccessible.Get() == accessible;
    }
    return false;
}

void GorvikMoveManager::EvaluateState() {
    const Level level;
    if (GorvikAction* action = gorvik.CurrentAction()) {
        // While an action runs the manager gives the hero no destination, so it neither circles,
        // hovers nor follows the camera.
        if (action->Started()) return;
        engine::Ref<TowerPoint> point;
        engine::Ref<Hotspot> hotspot;
        const Destination destination = action->GetDestination(point, hotspot);
        // Both kinds of place are brought to their common base, the type in which
        // currentAccessible is held and compared. At most one is used, the build point before the
        // bush.
        CameraAccessible* accessible = point ? static_cast<CameraAccessible*>(point.Get()) : hotspot.Get();
        // An action starts only once the hero is in place; until then this is repeated on each
        // evaluation. FindDestination reads the state afresh, so it respects a change that Start
        // may have made.
        if (IsAtDestination(destination, accessible)) action->Start();
        FindDestination(destination, accessible);
        return;
    }
    if (!level.camera) return;
    // While the camera changes between its views, the hero holds still until it may follow.
    switch (level.camera->CurrentMode()) {
        case Mode::WORLD: FindDestination(Destination::WORLD, nullptr); break;
        case Mode::POINT: FindDestination(Destination::POINT_CENTER, nullptr); break;
        case Mode::TRANSITION:
            // Only a hovering hero flies out along with the camera. One at a build point or bush
            // stays there until the camera's mode is WORLD, and is then teleported by
            // FindDestination.
            if (level.camera->ZoomingOut() &&
                (currentState == State::IDLE_POINT || currentState == State::DELAYED_POINT))
                StartOutro();
            // Once at the zoomed point, a zoom that is still under way does not send the hero there again.
            else if (level.camera->ZoomingInMiddle() && currentState != State::IDLE_POINT)
                TeleportToPoint();
            break;
    }
}

void GorvikMoveManager::FindDestination(Destination destination, CameraAccessible* accessible) {
    const Level level;
    switch (currentState) {
        case State::ENTERING_WORLD:
        case State::IDLE_WORLD:
        case State::DELAYED_WORLD:
            // Circling during the entry would overwrite the position that the flight has just set,
            // but the other two destinations may break the entry off.
            if (destination == Destination::WORLD && currentState != State::ENTERING_WORLD) FlyInCircle();
            if (destination == Destination::POINT_CENTER) TeleportToPoint();
            if (destination == Destination::POINT_ACCESIBLE && accessible && level.camera) {
                // The camera has to go first. Once its mode is no longer WORLD, a later evaluation
                // sends the hero after it. For a stretch from frame 100 to 180 the zoom aims at
                // 100 + 80 * 0.25 = 120.
                if (level.camera->CurrentMode() == Mode::WORLD)
                    level.camera->ZoomIn(static_cast<float>(accessible->MinFrame()) +
                                         static_cast<float>(accessible->MaxFrame() - accessible->MinFrame()) *
                                             kAccessibleZoomShare);
                else
                    TeleportToPoint();
            }
            break;
        case State::IDLE_POINT:
        case State::DELAYED_POINT:
            if (destination == Destination::WORLD) TeleportToWorld(true);
            if (destination == Destination::POINT_CENTER) FlyAtPoint();
            if (destination == Destination::POINT_ACCESIBLE && accessible) EnterAccessible(*accessible);
            break;
        case State::IDLE_ACCESIBLE:
            // The world view is reached at once, another build point or bush only by way of the
            // zoomed point, from where a later evaluation sends the hero on. If it is already at
            // the right place, nothing happens.
            if (destination == Destination::WORLD)
                TeleportToWorld(true);
            else if (destination == Destination::POINT_CENTER ||
                     (destination == Destination::POINT_ACCESIBLE && accessible != currentAccessible.Get()))
                ExitAccessible();
            break;
        default: break;
    }
}

void GorvikMoveManager::EnterAccessible(CameraAccessible& accessible) {
    const Level level;
    const engine::Ref<QuadraticBezierCurve> curve = level.camera ? level.camera->AccessibleCurve() : nullptr;
    if (curve && curve->point1 && curve->point2 && accessible.RefPoint()) {
        // The camera's one curve serves all build points and bushes, so its ends are set anew for
        // each flight. With the control point midway between them the path is a straight line.
        curve->point1->SetPosition(gorvik.transform().position());
        curve->point1->SetRotation(gorvik.transform().rotation());
        curve->point2->SetPosition(accessible.RefPoint()->position());
        curve->point2->SetRotation(accessible.RefPoint()->rotation());
        if (curve->bezier)
            curve->bezier->SetPosition((gorvik.transform().position() + accessible.RefPoint()->position()) * 0.5f);
    }
    // Must be set before the landing, where Update reads it to choose between building and
    // scanning, and IsAtDestination compares it.
    currentAccessible = accessible;
    currentCurve = curve;
    SetState(State::ENTERING_ACCESIBLE);
    gorvik.SetAnimatorBool("MovingAccessible", true);
    Pavo::SApplication::PlaySound(Constants::SND_GORVIK_JETPACK, 1);
}

void GorvikMoveManager::ExitAccessible() {
    // The way out belongs to the place itself. currentAccessible stays set during the flight,
    // until TeleportToPoint clears it.
    currentCurve = currentAccessible ? currentAccessible->OutCurve() : nullptr;
    SetState(State::EXITING_ACCESIBLE);
    gorvik.SetAnimatorBool("MovingFast", true);
    Pavo::SApplication::PlaySound(Constants::SND_GORVIK_JETPACK, 1);
}

void GorvikMoveManager::StartOutro() {
    const Level level;
    SetState(State::EXITING_POINT);
    currentCurve = level.camera ? level.camera->OutroCurve() : nullptr;
    gorvik.SetAnimatorBool("MovingFast", true);
    Pavo::SApplication::PlaySound(Constants::SND_GORVIK_JETPACK, 1);
    if (!currentCurve || !currentCurve->point1) return;
    const engine::Vec3 from = gorvik.transform().position();
    // Only the start is moved to the hero; the end and the bend of the curve stay as they are.
    currentCurve->point1->SetPosition(from);
    if (!currentCurve->point2) return;
    // The flight out ends facing level along it, from wherever along the rail the hero hovered.
    const engine::Vec3 to = currentCurve->point2->position();
    // Dropping the height keeps the hero upright: from (0, 2, 0) to (3, 6, 4) it faces along (3,
    // 0, 4). When the end lies straight above or below there is no direction to look in, and the
    // old rotation is kept.
    const engine::Vec3 flat{to.x - from.x, 0, to.z - from.z};
    if (flat.Length() > 0) currentCurve->point2->SetRotation(engine::Quat::LookRotation(flat));
}

void GorvikMoveManager::FlyInCircle() {
    const Level level;
    if (!level.camera) return;
    const float dt = engine::Time::Delta();
    // The order matters: the speed changes by the acceleration chosen in the last frame, the angle
    // moves by that speed, and the acceleration is then cleared, so that it acts on only if a
    // branch below asks for it again.
    worldMotion.Update(dt);
    worldAngle += worldMotion.Speed() * dt;
    worldMotion.AccelSign(0);
    const CircularFloat& camera = level.camera->CurrentAngle();
    const CircularFloat::Side side = camera.NearestSide(worldAngle);
    const float towardsCentre = side == CircularFloat::Side::LEFT ? 1.f : -1.f;
    const float distance = camera.MinAbsDistance(camera.Modded(worldAngle));
    // With the camera at 100 degrees and the hero at 50, the hero is set to 60 and given full
    // speed upwards, so it keeps up with a fast turn and goes on smoothly when the turn ends.
    if (distance > MAX_WORLD_ANGLE_OFFSET) {
        worldAngle =
            camera.Value() + (side == CircularFloat::Side::LEFT ? -MAX_WORLD_ANGLE_OFFSET : MAX_WORLD_ANGLE_OFFSET);
        worldMotion.Speed(towardsCentre * WORLD_ANGULAR_MAX_SPEED);
        worldMotion.AccelSign(worldMotion.Speed());
    } else if (distance > SOFT_MAX_WORLD_ANGLE_OFFSET ||
               (distance > CENTER_WORLD_ANGLE_OFFSET && SignOf(worldMotion.Speed()) == SignOf(towardsCentre))) {
        // The two limits keep the hero from twitching at a single one. At rest 22 degrees off it
        // stays there; past 24 it sets off, and as it is then already moving inwards, it is driven
        // on until it is within 18.
        worldMotion.AccelSign(towardsCentre);
    }
    gorvik.SetAnimatorBool("Moving", std::fabs(worldMotion.Speed()) > WORLD_ANGULAR_MIN_SPEED);
    gorvik.SetAnimatorBool("MovingFast", false);
    gorvik.transform().SetPosition(level.camera->GorvikWorldPosition(worldAngle));
    // The hero's angle is not kept in a lap, the camera's is: the offset is taken the short way round.
    gorvik.transform().SetRotation(WorldHeading(camera.Value(), camera.MinSignedDistance(worldAngle)));
}

void GorvikMoveManager::FlyAtPoint() {
    const Level level;
    if (!level.camera || !level.camera->PointCurve()) return;
    const float dt = engine::Time::Delta();
    const float frame = level.camera->AnimationFrame();
    // The same order as in FlyInCircle, with frames of the rail in place of degrees.
    pointMotion.Update(dt);
    pointFrame += pointMotion.Speed() * dt;
    pointMotion.AccelSign(0);
    const float d = std::fabs(pointFrame - frame);
    const float s = frame > pointFrame ? 1.f : -1.f;
    // With the camera at frame 200 and the hero at 140, the hero is moved up to 150 and goes on at
    // full speed.
    if (d > MAX_POINT_FRAME_OFFSET) {
        pointFrame = frame - MAX_POINT_FRAME_OFFSET * s;
        pointMotion.Speed(s * POINT_FRAME_MAX_SPEED);
        pointMotion.AccelSign(pointMotion.Speed());
    } else if (d > kPointFollowOffset) {
        pointMotion.AccelSign(s);
    }
    gorvik.SetAnimatorBool("Moving", std::fabs(pointMotion.Speed()) > POINT_FRAME_MIN_SPEED);
    gorvik.SetAnimatorBool("Backwards", pointMotion.Speed() < 0);
    // Turns the lead over the camera into a share of the curve: level with it gives 0.5, 10 frames
    // behind gives 0.4, and 50 ahead gives 1.
    const float q = std::clamp((pointFrame - frame) * 0.5f / MAX_POINT_FRAME_OFFSET + 0.5f, 0.f, 1.f);
    gorvik.transform().SetPosition(level.camera->PointCurve()->Position(q));
    // The hero keeps the rotation in which its entry ended, wherever along the curve it hovers.
    if (level.camera->IntroCurve() && level.camera->IntroCurve()->point2)
        gorvik.transform().SetRotation(level.camera->IntroCurve()->point2->rotation());
}

}  // namespace Kz9Tower
