#pragma once

#include "frameworks/vyk/core/Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/math/Geometry.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Camera.h"

namespace engine {
class TrailRenderer;
}

namespace Kestro {

/// The swipe vocabulary of the runner. `leftRight` accepts either side in a lesson; the touch input never makes it.
namespace InputUtils {

enum class Direction { up = 0, down = 1, right = 2, left = 3, leftRight = 4, none = 5 };

/// Where a finger was, in screen pixels as (x, y, 0), and the game time at which it was there.
struct TouchRecord {
    engine::Vec3 position;
    float time = 0;
};

struct SwipeInfo {
    float size = 0;  ///< The larger of the horizontal share of the screen's width and the vertical of its height.
    float duration = 0;
    Direction direction = Direction::none;
};

/// Across when the drag is wider than high, else up or down; an exact diagonal is vertical.
Direction SwipeDirection(engine::Vec3 start, engine::Vec3 end);
SwipeInfo GetSwipeInfo(const TouchRecord& start, const TouchRecord& end);
/// Pixels a second over the last frame.
float GetSwipeCurrentVelocity(engine::Vec2 start, engine::Vec2 end);
bool IsTap(const TouchRecord& start, const TouchRecord& end, float minDistance, float maxTime);
/// Orthographic cameras take the point as it is; perspective ones meet the plane at their near clip distance.
engine::Vec3 ScreenToWorld(engine::Vec3 position, const engine::Camera* camera);

}  // namespace InputUtils

/// Turns the first finger's fast strokes into swipes in four directions, each refused again in the same direction for
/// a short cooldown, but only while a level plays and the hero runs. A slow drag or a pause starts the measure again,
/// so one long stroke can give several swipes.
class InputsManager final : public VYK::Singleton<InputsManager> {
public:
    struct SwipeCheck {
        bool accepted = false;
        InputUtils::Direction direction = InputUtils::Direction::none;
        bool isLong = false;
    };

    static void Describe(engine::Type<InputsManager>& type);

    SwipeCheck CheckSwiping();
    /// Pixels a second, from the previous handled frame.
    float CheckVelocity() const;
    /// The first finger, or zero without one.
    engine::Vec3 CurrentTouchPosition() const;
    engine::Vec2 Position() const { return position; }
    engine::Vec2 PreviousPosition() const { return previousPosition; }
    const InputUtils::TouchRecord& StartTouchPixelCoord() const { return startTouch; }
    const InputUtils::TouchRecord& EndTouchPixelCoord() const { return endTouch; }

    float swipePercXMin = 0.05f;
    float swipePercYMin = 0.05f;
    float swipePercMax = 0.4f;
    float swipeDurationMax = 1;
    float sameDirectionCooldown = 0.25f;
    engine::Event<InputUtils::Direction, bool> OnPrimaryTouchSwipe;  ///< The flag is the force; always false here.
    engine::Event<engine::Vec3> OnPrimaryTouchBegin;
    engine::Event<engine::Vec3> OnPrimaryTouchEnd;

private:
    void OnUpdate() override;
    void Detect();
    void RestartMeasure();

    engine::Vec2 position, previousPosition;
    InputUtils::TouchRecord startTouch, endTouch;
    InputUtils::Direction lastSwipeDirection = InputUtils::Direction::none;
    float sameDirectionCooldownTimer = 0;
};

/// A trail on the UI layer that follows the finger, and starts afresh where each measure starts.
class InputTrail final : public engine::Component {
public:
    static void Describe(engine::Type<InputTrail>& type);

    engine::Ref<engine::Camera> screenCamera;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTouchBegin(engine::Vec3 position);

    engine::Ref<engine::TrailRenderer> trail;
};

/// Scales the UI's drag threshold with the screen's density, never below what it was.
class AdjustedDragTreshold final : public engine::Component {
public:
    static void Describe(engine::Type<AdjustedDragTreshold>&) {}
    /// The threshold for a density, from one set for 160 dots an inch.
    static int Adjusted(int threshold, float dpi);

private:
    void OnStart() override;
};

}  // namespace Kestro
