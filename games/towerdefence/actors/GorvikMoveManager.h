#pragma once

#include "games/towerdefence/core/Motion.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Transform.h"

namespace Kz9Tower {

class CameraAccessible;
class GorvikActor;
class QuadraticBezierCurve;

/// Where an action wants the hero to be before it starts.
enum class Destination { WORLD = 0, POINT_CENTER = 1, POINT_ACCESIBLE = 2 };

/// One timed flight of the hero along a curve: how long it takes, how it eases along the curve, and where the hero
/// faces meanwhile.
struct HeroFlight {
    enum class PosInterp { SMOOTH = 0, POWER_2_2_REVERSED = 1, POWER_2_2 = 2, POWER_2 = 3 };
    enum class RotInterp {
        AROUND_END = 0,          ///< Along the curve, turning to the end's own rotation over the second half.
        AROUND_BOTH = 1,         ///< From the start's rotation through the curve's heading to the end's.
        AROUND_WORLD_ANGLE = 2,  ///< Left as it is.
        ONLY_END = 3,            ///< The end's rotation all the way.
    };

    float seconds;
    PosInterp position;
    RotInterp rotation;
    bool forward = true;

    /// Where along the curve the hero stands at share `t` of the flight.
    static float Eased(PosInterp ease, float t);
    /// Places and turns `hero` for `timer` seconds into the flight; true once it has reached its end.
    bool Advance(const QuadraticBezierCurve& curve, engine::Transform& hero, float timer) const;
};

/// Flies the hero between the world view, the zoomed point and the inside of a build point or bush, each move a timed
/// flight along a curve, and says when the current action may start. The rest positions follow the camera with an
/// accelerated motion, so that the hero lags behind it and catches up.
class GorvikMoveManager {
public:
    enum class State {
        ENTERING_WORLD = 0,
        IDLE_WORLD = 1,
        DELAYED_WORLD = 2,
        TELEPORTING = 3,
        IDLE_POINT = 4,
        ENTERING_POINT = 5,
        EXITING_POINT = 6,
        DELAYED_POINT = 7,
        ENTERING_ACCESIBLE = 8,
        IDLE_ACCESIBLE = 9,
        EXITING_ACCESIBLE = 10,
        ENTERING_SHEEP = 11,
        IDLE_SHEEP = 12,
        EXITING_SHEEP = 13,
        LEAVING_WORLD = 14,
    };
    static constexpr float TIME_FOR_CURVE_INTRO = 0.6f;
    static constexpr float TIME_FOR_CURVE_OUTRO = 0.8f;
    static constexpr float TIME_FOR_ENTER_ACCESSIBLE = 0.4f;
    static constexpr float TIME_FOR_EXIT_ACCESSIBLE = 0.4f;
    static constexpr float TIME_FOR_WORLD_ENTER = 1.5f;
    static constexpr float TIME_FOR_SHEEP_ENTER = 1.25f;
    static constexpr float TIME_FOR_SHEEP_EXIT = 0.75f;
    // The arrival at the zoomed point overshoots the intro curve's end and comes back, in units of its 0.6 s.
    static constexpr float CURVE_INTRO_IMMEDIATE = 1.0f;
    static constexpr float CURVE_INTRO_BRAKE = 1.5f;
    static constexpr float CURVE_INTRO_RETURN = 2.0f;
    /// The straight run-in of the curves into and out of the world view.
    static constexpr float INTRO_WORLD_DISTANCE = 25;
    // The circling in the world view, in degrees: 0.5, 1 and 1.8 radians a second squared, 0.1 and 1 radian a second.
    static constexpr float WORLD_FORWARD_ACCELERATION = 28.64789f;
    static constexpr float WORLD_BACKWARD_ACCELERATION = 57.29578f;
    static constexpr float WORLD_STOP_DEACCELERATION = 103.1324f;
    static constexpr float WORLD_ANGULAR_MIN_SPEED = 5.729578f;
    static constexpr float WORLD_ANGULAR_MAX_SPEED = 57.29578f;
    // The hovering along the rail in the zoomed view, in rail frames.
    static constexpr float POINT_FORWARD_ACCELERATION = 75;
    static constexpr float POINT_BACKWARD_ACCELERATION = 400;
    static constexpr float POINT_STOP_DEACCELERATION = 250;
    static constexpr float POINT_FRAME_MIN_SPEED = 25;
    static constexpr float POINT_FRAME_MAX_SPEED = 100;

    explicit GorvikMoveManager(GorvikActor& gorvik);
    ~GorvikMoveManager();

    /// The frame's step, before the actor updates its action.
    void Update();
    /// The first flight of a level: an arc in from the scene's "GorvikStart" into the world view.
    void StartLevel();
    /// Into the world view from beyond the circle, on the left or the right of the camera's angle.
    void TeleportToWorld(bool left);
    bool CanZoomOut() const;
    /// The exit flight out of the world view before a protocol played from there.
    void LeaveZoomOut();
    /// After a protocol at the zoomed point: the hero hovers at the camera's rail frame, standing still.
    void RestartZoomedCamera();
    /// The flight to the flock along the level's sheep curve, and back.
    void EnterSheep();
    void ExitSheep();
    /// After the flock: back into the zoomed view, as when the camera first zooms in.
    void ReenterZoomedCamera() { TeleportToPoint(); }
    State CurrentState() const { return currentState; }
    float WorldAngle() const { return worldAngle; }
    float PointFrame() const { return pointFrame; }
    /// The curve of the flight into or out of the world view, while there is one.
    engine::Ref<QuadraticBezierCurve> WorldIntroCurve() const { return worldIntroCurve; }

private:
    void SetState(State state) { currentState = state, timer = 0; }
    bool Fly(const HeroFlight& flight) const;
    void EvaluateState();
    bool IsAtDestination(Destination destination, const CameraAccessible* accessible) const;
    void FindDestination(Destination destination, CameraAccessible* accessible);
    void TeleportToPoint();
    void CompleteTeleport();
    void UpdateWorldEntry();
    void UpdatePointEntry();
    void ArriveAtPoint();
    void FlyInCircle();
    void FlyAtPoint();
    void EnterAccessible(CameraAccessible& accessible);
    void ExitAccessible();
    void StartOutro();
    /// A fresh curve for a flight into or out of the world view, in place of the last one.
    engine::Ref<QuadraticBezierCurve> MakeWorldIntroCurve();
    void DropWorldIntroCurve();

    GorvikActor& gorvik;
    State currentState = State::IDLE_WORLD;
    engine::Ref<CameraAccessible> currentAccessible;
    engine::Ref<QuadraticBezierCurve> currentCurve;
    float worldAngle = 0;
    AcceleratedMotion worldMotion{WORLD_FORWARD_ACCELERATION, WORLD_BACKWARD_ACCELERATION, WORLD_STOP_DEACCELERATION,
                                  WORLD_ANGULAR_MIN_SPEED, WORLD_ANGULAR_MAX_SPEED};
    float pointFrame = 0;
    AcceleratedMotion pointMotion{POINT_FORWARD_ACCELERATION, POINT_BACKWARD_ACCELERATION, POINT_STOP_DEACCELERATION,
                                  POINT_FRAME_MIN_SPEED, POINT_FRAME_MAX_SPEED};
    float timer = 0;
    engine::Vec3 teleportPosition;
    engine::Quat teleportRotation;
    State nextState = State::IDLE_WORLD;
    engine::Ref<QuadraticBezierCurve> worldIntroCurve;
};

}  // namespace Kz9Tower
