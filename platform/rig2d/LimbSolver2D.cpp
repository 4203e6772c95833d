#include "platform/rig2d/LimbSolver2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Transform.h"

namespace engine {
namespace {

constexpr float kLeast = 1e-5f;

float AngleOf(Vec3 way) { return std::atan2(way.y, way.x); }

/// Turns `bone` about z, in the world, so that the way from its origin to `from` points along `to` instead.
void Aim(Transform& bone, Vec3 from, Vec3 to, float weight) {
    const Vec3 origin = bone.position();
    if ((from - origin).Length() < kLeast || (to - origin).Length() < kLeast) return;
    float turn = AngleOf(to - origin) - AngleOf(from - origin);
    turn = std::remainder(turn, 2 * Math::kPi) * weight;
    bone.SetRotation(Quat::AngleAxis(turn * Math::kRadToDeg, Vec3::Forward) * bone.rotation());
}

}  // namespace

void LimbSolver2D::Describe(Type<LimbSolver2D>& type) {
    type.Field("upper", &LimbSolver2D::upper)
        .Field("lower", &LimbSolver2D::lower)
        .Field("effector", &LimbSolver2D::effector)
        .Field("target", &LimbSolver2D::target)
        .Field("flip", &LimbSolver2D::flip)
        .Field("weight", &LimbSolver2D::weight);
}

void LimbSolver2D::Solve() {
    if (!upper || !lower || !effector || !target) return;
    const float share = std::clamp(weight, 0.f, 1.f);
    if (share <= 0) return;
    const Vec3 root = upper->position(), goal = target->position();
    const float first = (lower->position() - root).Length(),
                second = (effector->position() - lower->position()).Length();
    // A limb shrunk to nothing (a character growing in from scale 0) has no reach to bound.
    if (first < kLeast || second < kLeast) return;
    const Vec3 toGoal = goal - root;
    const float reach =
        std::clamp(Vec2{toGoal.x, toGoal.y}.Length(), std::abs(first - second) + kLeast, first + second - kLeast);

    // The elbow lies where the two bones' circles cross, on the side that `flip` chooses.
    const float atRoot =
        std::acos(std::clamp((first * first + reach * reach - second * second) / (2 * first * reach), -1.f, 1.f));
    const float heading = AngleOf(toGoal) + (flip ? -atRoot : atRoot);
    const Vec3 elbow = root + Vec3{std::cos(heading), std::sin(heading), 0} * first;
    Aim(*upper, lower->position(), elbow, share);
    Aim(*lower, effector->position(), goal, share);
}

}  // namespace engine
