/*
 * Builds the curves that need more than a fixed kind of easing: a flatter bounce and jumps under
 * constant gravity.
 */
#include "frameworks/pavo/tween/TweenEasing.h"

namespace Pavo::TweenEasing {
namespace {
constexpr float kHalfGravity = 0.0049f;  // Units a millisecond squared.
}

float BounceOutIntro(float k) { return engine::Eased(engine::Ease::OutBounce, k, {.rebound = 0.25f}); }

FunctionTween GenerateJumpTweenFunc(float initY, float vy, float time) {
    return [time, initY, vy](float k) {
        const float t = time * k;
        return initY + vy * t + kHalfGravity * t * t;
    };
}

FunctionTween GenerateJumpToTweenFunc(float initY, float finalY, float time) {
    // Solves the jump formula for the start speed that lands on finalY at the end. `time` must not
    // be 0.
    return GenerateJumpTweenFunc(initY, (finalY - initY) / time - kHalfGravity * time, time);
}

}  // namespace Pavo::TweenEasing
