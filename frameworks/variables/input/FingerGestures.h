#pragma once

#include "platform/core/math/Vec.h"

namespace Variables {

/// Two fingers that pinch and twist a thing, measured against where they were when the gesture began.
///
///     if (!gesture.IsUnderWay()) gesture.Begin(first, second);  // and keep the thing's scale and turn then
///     scale = PinchedScale(startScale, gesture.PinchRatio(first, second), smallest, largest);
///     turn = startTurn * engine::Quat::Euler(0, 0, gesture.TwistDegrees(first, second));
struct FingerGesture {
    /// The fingers' distance in pixels when the gesture began; 0 while none is under way.
    float startDistance = 0;
    engine::Vec2 startDelta;  ///< The first finger's position less the second's, then.

    bool IsUnderWay() const { return startDistance > 0; }
    void Begin(engine::Vec2 first, engine::Vec2 second);
    void End() { startDistance = 0; }

    /// How many times the start distance the fingers now are apart. Fingers that began on one point have no
    /// distance to compare with: the ratio is 1, and the gesture begins again on the next frame.
    float PinchRatio(engine::Vec2 first, engine::Vec2 second) const;
    /// The angle in degrees from the start's line between the fingers to the present one: positive counter-clockwise
    /// on the screen (y up), 0 while either line has no length.
    float TwistDegrees(engine::Vec2 first, engine::Vec2 second) const;
};

/// A scale at the gesture's start times the pinch ratio, per axis raised to at least `smallest` and then lowered to
/// at most `largest`, so that the largest wins where the two cross.
engine::Vec3 PinchedScale(engine::Vec3 start, float ratio, engine::Vec3 smallest, engine::Vec3 largest);

/// The unsigned angle in degrees between two lines on the screen, signed by the turn from the first to the second.
float SignedAngleOnScreen(engine::Vec2 from, engine::Vec2 to);

}  // namespace Variables
