/*
 * Computes easing curves: Eased picks the formula for a curve and passes on the shape value its
 * family uses. Most out forms mirror the in form as 1 - f(1 - k), and in-out forms run two
 * half-size pieces that meet at 0.5. EasedInHalves joins any two curves in the same way and calls
 * back into Eased. Nothing is stored between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;
constexpr float kInOutOvershootFactor = 1.525f;

// The exponent must be at least 1: the result starts as the base and is multiplied exponent - 1
// times.
float Power(float base, int exponent) {
    float result = base;
    while (--exponent > 0) result *= base;
    return result;
}

float OutPower(float k, int exponent) { return 1 - Power(1 - k, exponent); }

float InOutPower(float k, int exponent) {
    const float u = 2 * k;
    // For a cubic, k = 0.25 gives 0.5 * 0.125 = 0.0625, and k = 0.75 gives 0.5 * (2 - 0.125) =
    // 0.9375.
    return u < 1 ? 0.5f * Power(u, exponent) : 0.5f * (2 - Power(2 - u, exponent));
}

float InOutQuad(float k) {
    const float u = 2 * k;
    const float w = u - 1;
    return u < 1 ? 0.5f * u * u : -0.5f * (w * (w - 2) - 1);
}

// The exponential curves only come near their ends: 2 to the power of -10 is still about 0.001.
// Returning k itself there makes them start and finish exactly.
bool IsAtAnEnd(float k) { return k == 0 || k == 1; }

float InOutExpo(float k) {
    if (IsAtAnEnd(k)) return k;
    const float w = 2 * k - 1;
    return w < 0 ? 0.5f * std::exp2(10 * w) : 0.5f * (2 - std::exp2(-10 * w));
}

float Arc(float x) { return std::sqrt(1 - x * x); }

float InOutCirc(float k) {
    const float u = 2 * k;
    // `u - 2` runs from -1 to 0 in the second half, so the arc rises from 0 to 1.
    return u < 1 ? -0.5f * (Arc(u) - 1) : 0.5f * (Arc(u - 2) + 1);
}

/// The sine wave of the elastic curves, which is -1 at 0.
float Wave(float x, float period, float usualPeriod) {
    // Replaced before the division below, which a period of 0 would spoil.
    if (period == 0) period = usualPeriod;
    return std::sin((x - period / 4) * (2 * kPi) / period);
}

// The wave dies away towards the start of an in curve and towards the end of an out curve, and grows again past them.
float InElastic(float k, float period) {
    return IsAtAnEnd(k) ? k : -std::exp2(10 * (k - 1)) * Wave(k - 1, period, kElasticPeriod);
}

float OutElastic(float k, float period) {
    // Close to k = 0 the wave is near -1 at full strength, so the sum starts near 0.
    return IsAtAnEnd(k) ? k : 1 + std::exp2(-10 * k) * Wave(k, period, kElasticPeriod);
}

float InOutElastic(float k, float period) {
    if (IsAtAnEnd(k)) return k;
    const float w = 2 * k - 1;
    const float wave = Wave(w, period, kInOutElasticPeriod);
    // At the middle the wave is -1, and both branches come to 0.5.
    return w < 0 ? -0.5f * std::exp2(10 * w) * wave : 1 + 0.5f * std::exp2(-10 * w) * wave;
}

// Negative while k is below overshoot / (overshoot + 1), about 0.63 for the default; that is the
// pull backwards.
float InBack(float k, float overshoot) { return k * k * ((overshoot + 1) * k - overshoot); }

float InOutBack(float k, float overshoot) {
    const float s = overshoot * kInOutOvershootFactor;
    const float u = 2 * k;
    return u < 1 ? 0.5f * InBack(u, s) : 0.5f * (2 - InBack(2 - u, s));
}

float OutBounce(float k, float rebound) {
    constexpr float kSpan = 2.75f;
    // The square of kSpan, so the first fall reaches exactly 1 at k = 1 / kSpan.
    constexpr float kSteepness = 7.5625f;
    const auto arc = [&](float centre, float height) {
        const float x = k - centre / kSpan;
        // Lowest at the centre, at 1 - rebound * height. The first rebound is 0.5 / kSpan wide on
        // each side, which adds rebound * 0.25 and returns to 1 at both edges, whatever the
        // rebound.
        return rebound * kSteepness * x * x + (1 - rebound * height);
    };
    if (k < 1 / kSpan) return kSteepness * k * k;
    if (k < 2 / kSpan) return arc(1.5f, 1.0f / 4);
    if (k < 2.5f / kSpan) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

}  // namespace

float Eased(Ease ease, float k, EaseShape shape) {
    // clang-format off
    switch (ease) {
        case Ease::Linear:       return k;
        case Ease::InSine:       return 1 - std::cos(k * kPi * 0.5f);
        case Ease::OutSine:      return std::sin(k * kPi * 0.5f);
        case Ease::InOutSine:    return (1 - std::cos(k * kPi)) * 0.5f;
        case Ease::InQuad:       return k * k;
        case Ease::OutQuad:      return (2 - k) * k;
        case Ease::InOutQuad:    return InOutQuad(k);
        case Ease::InCubic:      return Power(k, 3);
        case Ease::OutCubic:     return OutPower(k, 3);
        case Ease::InOutCubic:   return InOutPower(k, 3);
        case Ease::InQuart:      return Power(k, 4);
        case Ease::OutQuart:     return OutPower(k, 4);
        case Ease::InOutQuart:   return InOutPower(k, 4);
        case Ease::InQuint:      return Power(k, 5);
        case Ease::OutQuint:     return OutPower(k, 5);
        case Ease::InOutQuint:   return InOutPower(k, 5);
        case Ease::InExpo:       return k == 0 ? 0 : std::exp2(10 * (k - 1));
        case Ease::OutExpo:      return k == 1 ? 1 : 1 - std::exp2(-10 * k);
        case Ease::InOutExpo:    return InOutExpo(k);
        case Ease::InCirc:       return 1 - Arc(k);
        case Ease::OutCirc:      return Arc(k - 1);
        case Ease::InOutCirc:    return InOutCirc(k);
        case Ease::InElastic:    return InElastic(k, shape.period);
        case Ease::OutElastic:   return OutElastic(k, shape.period);
        case Ease::InOutElastic: return InOutElastic(k, shape.period);
        case Ease::InBack:       return InBack(k, shape.overshoot);
        case Ease::OutBack:      return 1 - InBack(1 - k, shape.overshoot);
        case Ease::InOutBack:    return InOutBack(k, shape.overshoot);
        case Ease::InBounce:     return 1 - OutBounce(1 - k, shape.rebound);
        case Ease::OutBounce:    return OutBounce(k, shape.rebound);
        // EasedInHalves calls Eased again, but with the two plain bounces, so this goes no deeper.
        case Ease::InOutBounce:  return EasedInHalves(Ease::InBounce, Ease::OutBounce, k, shape);
        case Ease::Step:         return k < 1 ? 0.0f : 1.0f;
    }
    // clang-format on
    return k;  // Content named a curve that does not exist.
}

float EasedInHalves(Ease first, Ease second, float k, EaseShape shape) {
    // With OutQuad and then InQuad, 0.25 gives 0.5 * 0.75 = 0.375 and 0.75 gives 0.5 * 0.25 + 0.5
    // = 0.625. The middle itself belongs to the second curve.
    return k < 0.5f ? 0.5f * Eased(first, 2 * k, shape) : 0.5f * Eased(second, 2 * k - 1, shape) + 0.5f;
}

}  // namespace engine
