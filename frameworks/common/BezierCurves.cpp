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
    if (c >= active || c < 0) return {0, showDuringWait};
    if (c >= out + WaitAtEnd()) {
        const float back = (c - out - WaitAtEnd()) / out;
        return {interpBackwards ? 1 - Eased(interpolation, back) : Eased(interpolation, 1 - back)};
    }
    if (c >= out) return {1, showDuringWait};
    return {Eased(interpolation, c / out)};
}

}  // namespace Common::Bezier
