/*
 * Gives each kind of engine easing a name that can be passed wherever a tween or an interpolation
 * takes a curve. The fixed curves are instances of one template, while the jump generators return
 * closures that hold their own numbers. Fixed curves run from 0 to 1, though some leave that range
 * on the way; jump curves return positions instead.
 */
#pragma once

#include <functional>

#include "platform/tween/Ease.h"

/// The easing curves as plain functions, from a progress (0 at the start, 1 at the end) to the eased progress.
namespace Pavo::TweenEasing {

using FunctionTween = std::function<float(float)>;

// The kind is a template argument, so each instance is an ordinary function without state and also
// fits a plain function pointer.
template <engine::Ease ease>
float Curve(float k) {
    return engine::Eased(ease, k, {.period = 0.4f});
}

inline constexpr auto LinearNone = Curve<engine::Ease::Linear>;
// In starts slowly, Out is its mirror image, and InOut joins both at the middle: at 0.32 they give
// 0.1024, 0.5376 and 0.2048.
inline constexpr auto QuadraticIn = Curve<engine::Ease::InQuad>;
inline constexpr auto QuadraticOut = Curve<engine::Ease::OutQuad>;
inline constexpr auto QuadraticInOut = Curve<engine::Ease::InOutQuad>;
inline constexpr auto CubicIn = Curve<engine::Ease::InCubic>;
inline constexpr auto CubicOut = Curve<engine::Ease::OutCubic>;
inline constexpr auto CubicInOut = Curve<engine::Ease::InOutCubic>;
inline constexpr auto QuarticIn = Curve<engine::Ease::InQuart>;
inline constexpr auto QuarticOut = Curve<engine::Ease::OutQuart>;
inline constexpr auto QuarticInOut = Curve<engine::Ease::InOutQuart>;
inline constexpr auto QuinticIn = Curve<engine::Ease::InQuint>;
inline constexpr auto QuinticOut = Curve<engine::Ease::OutQuint>;
inline constexpr auto QuinticInOut = Curve<engine::Ease::InOutQuint>;
inline constexpr auto SinusoidalIn = Curve<engine::Ease::InSine>;
inline constexpr auto SinusoidalOut = Curve<engine::Ease::OutSine>;
inline constexpr auto SinusoidalInOut = Curve<engine::Ease::InOutSine>;
// The bare power would start near 0.001, but the curve still gives 0 at progress 0.
inline constexpr auto ExponentialIn = Curve<engine::Ease::InExpo>;
inline constexpr auto ExponentialOut = Curve<engine::Ease::OutExpo>;
inline constexpr auto ExponentialInOut = Curve<engine::Ease::InOutExpo>;
inline constexpr auto CircularIn = Curve<engine::Ease::InCirc>;
inline constexpr auto CircularOut = Curve<engine::Ease::OutCirc>;
inline constexpr auto CircularInOut = Curve<engine::Ease::InOutCirc>;
// Swings outside the range: ElasticIn is about -0.207 at 0.78. A value that must not turn negative
// needs another curve.
inline constexpr auto ElasticIn = Curve<engine::Ease::InElastic>;
inline constexpr auto ElasticOut = Curve<engine::Ease::OutElastic>;
inline constexpr auto ElasticInOut = Curve<engine::Ease::InOutElastic>;
// Pulls back below 0 before it sets off, or overshoots 1 before it settles, as BackOut does with
// about 1.054 at 0.78.
inline constexpr auto BackIn = Curve<engine::Ease::InBack>;
inline constexpr auto BackOut = Curve<engine::Ease::OutBack>;
inline constexpr auto BackInOut = Curve<engine::Ease::InOutBack>;
inline constexpr auto BounceIn = Curve<engine::Ease::InBounce>;
// Touches 1 several times but does not pass it.
inline constexpr auto BounceOut = Curve<engine::Ease::OutBounce>;
inline constexpr auto BounceInOut = Curve<engine::Ease::InOutBounce>;

/// A bounce whose rebounds are a quarter as high.
float BounceOutIntro(float k);

/// Jumps under gravity that last `time` milliseconds. These curves give positions, with y growing downwards.
FunctionTween GenerateJumpTweenFunc(float initY, float vy, float time);
// The start speed follows from both heights and the time, so a longer jump between the same
// heights also rises higher.
FunctionTween GenerateJumpToTweenFunc(float initY, float finalY, float time);

}  // namespace Pavo::TweenEasing
