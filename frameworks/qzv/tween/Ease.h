/*
 * Turns the engine's easing curves, which work on a share of the way, into plain functions of
 * time, start, change and duration. Along runs one curve over the whole move, and InHalves joins
 * two. The constants point to instantiations of these templates, so the easings share the
 * EaseDelegate type and can be put in a table or passed as an argument. The duration is a divisor
 * and must not be 0.
 */
#pragma once

#include "platform/tween/Ease.h"

namespace QZV {

/// The value at time `t` of a move that starts at `b`, changes by `c` and lasts `d`.
using EaseDelegate = float (*)(float t, float b, float c, float d);

/// The easing functions. Those without a family's name are quadratic.
namespace Ease {

using Curve = engine::Ease;

// The curve is a template argument because a plain function pointer has no room to carry it. For
// In, 0.3 s of 2 is a share of 0.15, which eases to 0.0225: from 10 by 20 that makes 10.45. A time
// outside the move is passed on as it is.
template <Curve kCurve>
float Along(float t, float b, float c, float d) {
    return b + c * engine::Eased(kCurve, t / d);
}

// The first curve covers the first half of both time and change, the second the rest. For
// CubicOutIn a share of 0.15 is 0.3 of the first half: 1 - 0.7 * 0.7 * 0.7 = 0.657, halved to
// 0.3285, so from 10 by 20 it gives 16.57.
template <Curve kFirst, Curve kSecond>
float InHalves(float t, float b, float c, float d) {
    return b + c * engine::EasedInHalves(kFirst, kSecond, t / d);
}

float ElasticOutIn(float t, float b, float c, float d);
float BackOutIn(float t, float b, float c, float d);

// Being inline, the constants are the same objects in all the sources that include the header.
inline constexpr EaseDelegate Linear = Along<Curve::Linear>;
inline constexpr EaseDelegate In = Along<Curve::InQuad>;
inline constexpr EaseDelegate Out = Along<Curve::OutQuad>;
inline constexpr EaseDelegate InOut = Along<Curve::InOutQuad>;

inline constexpr EaseDelegate ExpoIn = Along<Curve::InExpo>;
inline constexpr EaseDelegate ExpoOut = Along<Curve::OutExpo>;
inline constexpr EaseDelegate ExpoInOut = Along<Curve::InOutExpo>;
// An OutIn pair is slow in the middle, where the first curve settles at half of the change and the
// second sets off; InOut is slow at the ends.
inline constexpr EaseDelegate ExpoOutIn = InHalves<Curve::OutExpo, Curve::InExpo>;

// For Elastic and Back, OutIn is one of the functions declared above. A function's name converts
// to an EaseDelegate, so they are used just like the constants.
inline constexpr EaseDelegate ElasticIn = Along<Curve::InElastic>;
inline constexpr EaseDelegate ElasticOut = Along<Curve::OutElastic>;
inline constexpr EaseDelegate ElasticInOut = Along<Curve::InOutElastic>;

inline constexpr EaseDelegate BackIn = Along<Curve::InBack>;
inline constexpr EaseDelegate BackOut = Along<Curve::OutBack>;
inline constexpr EaseDelegate BackInOut = Along<Curve::InOutBack>;

inline constexpr EaseDelegate BounceIn = Along<Curve::InBounce>;
inline constexpr EaseDelegate BounceOut = Along<Curve::OutBounce>;
inline constexpr EaseDelegate BounceInOut = Along<Curve::InOutBounce>;
inline constexpr EaseDelegate BounceOutIn = InHalves<Curve::OutBounce, Curve::InBounce>;

inline constexpr EaseDelegate CubicIn = Along<Curve::InCubic>;
inline constexpr EaseDelegate CubicOut = Along<Curve::OutCubic>;
inline constexpr EaseDelegate CubicInOut = Along<Curve::InOutCubic>;
inline constexpr EaseDelegate CubicOutIn = InHalves<Curve::OutCubic, Curve::InCubic>;

inline constexpr EaseDelegate QuartIn = Along<Curve::InQuart>;
inline constexpr EaseDelegate QuartOut = Along<Curve::OutQuart>;
inline constexpr EaseDelegate QuartInOut = Along<Curve::InOutQuart>;
inline constexpr EaseDelegate QuartOutIn = InHalves<Curve::OutQuart, Curve::InQuart>;

inline constexpr EaseDelegate QuintIn = Along<Curve::InQuint>;
inline constexpr EaseDelegate QuintOut = Along<Curve::OutQuint>;
inline constexpr EaseDelegate QuintInOut = Along<Curve::InOutQuint>;
inline constexpr EaseDelegate QuintOutIn = InHalves<Curve::OutQuint, Curve::InQuint>;

inline constexpr EaseDelegate SineIn = Along<Curve::InSine>;
inline constexpr EaseDelegate SineOut = Along<Curve::OutSine>;
inline constexpr EaseDelegate SineInOut = Along<Curve::InOutSine>;
inline constexpr EaseDelegate SineOutIn = InHalves<Curve::OutSine, Curve::InSine>;

// Follows a quarter circle: at 0.8 of the time CircIn has covered 1 - sqrt(1 - 0.64) = 0.4 of the
// change.
inline constexpr EaseDelegate CircIn = Along<Curve::InCirc>;
inline constexpr EaseDelegate CircOut = Along<Curve::OutCirc>;
inline constexpr EaseDelegate CircInOut = Along<Curve::InOutCirc>;
inline constexpr EaseDelegate CircOutIn = InHalves<Curve::OutCirc, Curve::InCirc>;

}  // namespace Ease
}  // namespace QZV
