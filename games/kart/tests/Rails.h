#pragma once

#include <cmath>
#include <numbers>

#include "games/kart/race/track/Spline.h"

namespace Zipwick::testing {

inline constexpr float kRingRadius = 40;

/// A baked ring of control points, anticlockwise seen from above, each facing along the ring; control point i has
/// the minimum height i and the push factor that `pushFactor` gives it.
template <class PushFactor>
Spline Ring(int count, PushFactor pushFactor) {
    Spline rail;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const engine::Vec3 along{-std::sin(angle), 0, std::cos(angle)};
        rail.points.push_back({.position = {kRingRadius * std::cos(angle), 0, kRingRadius * std::sin(angle)},
                               .rotation = engine::Quat::LookRotation(along),
                               .pushFactor = pushFactor(i),
                               .minHeight = static_cast<float>(i)});
    }
    rail.ReIndex();
    return rail;
}

inline Spline Ring(int count) {
    return Ring(count, [](int) { return 1.0f; });
}

}  // namespace Zipwick::testing
