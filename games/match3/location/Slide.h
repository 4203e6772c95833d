#pragma once

#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/SceneObject.h"

namespace Match3 {

/// Which coordinate a slide moves: the local x of a plain transform, or an anchored one of a rectangle.
enum class SlideAxis { LocalX, AnchoredX, AnchoredY };

/// Moves one coordinate of the object from `start` to `end` over `seconds`, shaped by `curve` over 0 to 1, a step a
/// frame from elapsed time 0, and lands exactly on `end`. `hideAtEnd` hides the object once it is there.
engine::Routine Slide(engine::Ref<engine::SceneObject> object, SlideAxis axis, float start, float end, float seconds,
                      engine::Curve curve, bool hideAtEnd = false);

/// The coordinate that a slide along the axis moves.
float SlideCoordinate(engine::SceneObject& object, SlideAxis axis);
void SetSlideCoordinate(engine::SceneObject& object, SlideAxis axis, float value);

}  // namespace Match3
