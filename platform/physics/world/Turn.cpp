#include "platform/physics/world/Turn.h"

#include <cmath>

namespace engine::physics {
namespace {

/// Less is a transform's rounding, and the axis of so small a turn lies too far off to be placed exactly.
constexpr float kLeastTurn = 1e-3f;  // Radians.

Quat AboutAxis(Vec3 axis, float radians) {
    const Vec3 sine = axis * std::sin(radians / 2);
    return {sine.x, sine.y, sine.z, std::cos(radians / 2)};
}

}  // namespace

std::optional<Turn> Turn::Between(const Pose& last, const Pose& now, const Bounds& box) {
    if (now.rotation == last.rotation) return std::nullopt;
    Quat change = (now.rotation * last.rotation.Inverse()).Normalized();
    if (change.w < 0) change = {-change.x, -change.y, -change.z, -change.w};
    const Vec3 sine{change.x, change.y, change.z};
    const float radians = 2 * std::atan2(sine.Length(), change.w);
    if (!(radians >= kLeastTurn)) return std::nullopt;

    const Vec3 axis = sine / sine.Length();
    const Vec3 moved = now.position - last.position;
    Vec3 through = now.position;
    Vec3 along = moved;
    if (now.above != last.above) {
        // The point of the axis that the turn leaves in place: there, turning undoes what is left of the move.
        along = axis * Dot(moved, axis);
        const Vec3 across = moved - along;
        through = last.position + (across + Cross(axis, across) / std::tan(radians / 2)) / 2 + along;
    }

    const Vec3 out = box.center - through;
    const float fromAxis = (out - axis * Dot(out, axis)).Length() + box.size.Length() / 2;
    return Turn{axis, radians, through, along, radians * fromAxis};
}

Carry Turn::Back(float fraction) const {
    return {through, AboutAxis(axis, (fraction - 1) * radians), along * (fraction - 1)};
}

}  // namespace engine::physics
