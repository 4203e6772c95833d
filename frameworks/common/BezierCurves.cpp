/*
 * Turns a time into a point on a chain of cubic curves. Clock::At folds the time into one cycle
 * and eases it to a parameter of the whole chain; EqualShares or ByWeight then picks a curve and a
 * local parameter, which Cubic evaluates. Nothing here keeps state between calls.
 */
#include "frameworks/common/BezierCurves.h"

#include <algorithm>
#include <cmath>

namespace Common::Bezier {

engine::Vec3 Cubic::Position(float t) const {
    const float c = std::clamp(t, 0.f, 1.f);
    const float u = 1 - c;
    return p0 * (u * u * u) + p1 * (3 * u * u * c) + p2 * (3 * u * c * c) + p3 * (c * c * c);
}

engine::Vec3 Cubic::Velocity(float t) const {
    const float c = std::clamp(t, 0.f, 1.f);
    const float u = 1 - c;
    return ((p1 - p0) * (u * u) + (p2 - p1) * (2 * u * c) + (p3 - p2) * (c * c)) * 3;
}

engine::Quat Cubic::Rotation(float t) const {
    // A direction shorter than the engine's shortest normalises to zero, which looks nowhere.
    return engine::Quat::LookRotation(Velocity(t).Normalized());
}

float Cubic::ApproxLength(int segments) const {
    // Straight chords cut corners, so the sum does not exceed the true length, rounding aside; no
    // segments give 0.
    float length = 0;
    engine::Vec3 previous = Position(0);
    for (int i = 1; i <= segments; ++i) {
        const engine::Vec3 next = Position(static_cast<float>(i) / static_cast<float>(segments));
        length += (next - previous).Length();
        previous = next;
    }
    return length;
}

CurvePlace EqualShares(int count, float t) {
    if (t >= 1) return {count - 1, 1};
    // What is left of n·t past its whole part is (t mod 1/n)·n, and agrees with the index where a rounding would not.
    const float scaled = static_cast<float>(count) * t;
    // Needs at least one curve. With 3 curves, t 0.5 scales to 1.5: curve 1, at 0.5.
    const int curve = std::clamp(static_cast<int>(std::floor(scaled)), 0, count - 1);
    return {curve, scaled - static_cast<float>(curve)};
}

CurvePlace ByWeight(int count, engine::FunctionRef<float(int)> weightOf, float total, float t) {
    if (t >= 1 || total <= 0) return {count - 1, 1};
    int curve = 0;
    // Strictly greater, so an exact share stays on its curve. With weights 1 and 3, t 0.5 passes
    // the first share of 0.25 and leaves 0.25, which is 1/3 of the second curve.
    while (curve + 1 < count && t > weightOf(curve) / total) {
        t -= weightOf(curve) / total;
        ++curve;
    }
    const float weight = weightOf(curve);
    return {curve, weight > 0 ? t * total / weight : 0};
}

float Eased(Interpolation interpolation, float t) {
    switch (interpolation) {
        case Interpolation::QuadraticOut: return t * (2 - t);
        case Interpolation::QuadraticIn: return t * t;
        case Interpolation::Smooth: {
            const float c = std::clamp(t, 0.f, 1.f);
            return 3 * c * c - 2 * c * c * c;
        }
        case Interpolation::Linear:
        case Interpolation::QuadraticInOut: break;
    }
    return t;
}

Place Clock::At(float time) const {
    const float out = pathTime;
    const float active = trajectory == Trajectory::RoundTrip ? 2 * out + WaitAtEnd() : out;
    const float cycle = active + waitTime;
    const float c = cycle > 0 ? std::fmod(time, cycle) : 0;
    // fmod keeps the sign of time, hence the test below 0. A cycle of 0 also ends here, before any
    // division by out.
    if (c >= active || c < 0) return {0, showDuringWait};
    if (c >= out + WaitAtEnd()) {
        const float back = (c - out - WaitAtEnd()) / out;
        // With QuadraticIn a quarter of the way back, its own pass gives 1 - 0.0625 = 0.9375,
        // while retracing gives 0.75 squared, 0.5625.
        return {interpBackwards ? 1 - Eased(interpolation, back) : Eased(interpolation, 1 - back)};
    }
    if (c >= out) return {1, showDuringWait};
    return {Eased(interpolation, c / out)};
}

}  // namespace Common::Bezier
