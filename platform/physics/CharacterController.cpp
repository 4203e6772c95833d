/*
 * Moves an upright capsule by casting it ahead of itself instead of letting the physics push it.
 * Move goes up, across and down; Slide handles the way across, and both go through Advance, which
 * asks Sweep what is in the way. The position is worked out in local variables and written to the
 * transform once, at the end. What the move touched is kept until the next one, and SimpleMove
 * depends on it to know whether to fall.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/physics/space/Convert.h"
#include "platform/physics/space/Volume.h"

namespace engine {
namespace {

using physics::Volume;

constexpr int kSlides = 4;          // Each meets one more thing in its way.
constexpr float kLeast = 1e-5f;     // Moves shorter than this are none.
constexpr float kFastestFall = 50;  // Units a second.

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("minMoveDistance", &CharacterController::minMoveDistance)
        .Method("Move", [](CharacterController& self, Vec3 motion) { self.Move(motion); })
        .Method("SimpleMove", [](CharacterController& self, Vec3 speed) { self.SimpleMove(speed); });
}

Volume CharacterController::MakeVolume(Vec3 scale) const {
    const btVector3 stretch = physics::ToBullet(scale).absolute();
    constexpr int kUpright = 1;
    return Volume::Capsule(radius * std::max(stretch.x(), stretch.z()), height * stretch.y(), kUpright);
}

// The y of a unit normal is the cosine of the slope, so 45 degrees needs at least about 0.707. The
// small slack lets a slope of exactly the limit pass despite rounding.
bool CharacterController::IsGround(Vec3 normal) const {
    return normal.y >= std::cos(slopeLimit * Math::kDegToRad) - kLeast;
}

bool CharacterController::IsCarried(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at; at = at->parent().Get()) {
        if (at == &transform()) return true;
    }
    return false;
}

// The cast reaches `skinWidth` beyond the step, to notice things that the step would bring too
// near. The first hit that is not skipped is returned, so this relies on the hits being ordered by
// distance. Skipping overlaps that the way does not lead into lets the capsule walk out of them.
std::optional<CharacterController::Blocked> CharacterController::Sweep(Vec3 from, Vec3 direction,
                                                                       float distance) const {
    const float tipToTip = std::max(height, 2 * radius);
    for (const RaycastHit& hit : Physics::CapsuleCastAll({from + center, direction}, radius, tipToTip,
                                                         distance + skinWidth, {.hitsTriggers = false})) {
        // What it carries moves with it, and is never in its way: its own colliders, and those of its children.
        if (IsCarried(*hit.collider)) continue;
        // What it stands in already counts only if the way leads into it.
        if (hit.distance <= 0 && Dot(hit.normal, direction) >= 0) continue;
        return Blocked{hit.distance, hit.normal};
    }
    return std::nullopt;
}

std::optional<Vec3> CharacterController::Advance(Vec3& at, Vec3 step) const {
    const float length = step.Length();
    if (length < kLeast) return std::nullopt;
    const Vec3 direction = step / length;
    const auto blocked = Sweep(at, direction, length);
    if (!blocked) {
        at += step;
        return std::nullopt;
    }
    // It stops a skin short: a hit at 0.5 with a skin of 0.02 allows 0.48. The clamp keeps it in
    // place, instead of moving it backwards, when it is already within the skin.
    at += direction * std::clamp(blocked->distance - skinWidth, 0.f, length);
    return blocked->normal;
}

// Adds to `touches` and never clears it, so that the caller can gather several moves into one
// result.
Vec3 CharacterController::Slide(Vec3 at, Vec3 step, int& touches) const {
    for (int slide = 0; slide < kSlides && step.Length() > kLeast; ++slide) {
        const Vec3 before = at;
        const auto normal = Advance(at, step);
        if (!normal) break;
        // Ground is tested first; of the rest, a normal pointing clearly down is a ceiling, and
        // anything between is a wall.
        touches |= IsGround(*normal) ? kBelow : normal->y < -0.5f ? kAbove : kSides;
        // What is left of the step goes along what was met.
        const Vec3 left = step - (at - before);
        // Takes away the part that leads into the surface: (1, 0, 1) left against normal (-1, 0,
        // 0) becomes (0, 0, 1).
        step = left - *normal * Dot(left, *normal);
    }
    return at;
}

int CharacterController::Move(Vec3 motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        throw std::invalid_argument(object().Path() + ": a move that is not a number");
    }
    // Too short a move changes nothing, so the touches and velocity of the last real move stand.
    if (motion.Length() < std::max(minMoveDistance, kLeast)) return lastTouches;
    const Vec3 start = transform().position();
    int touches = kNone;
    Vec3 at = start;

    // Up by a step's height, across, then down onto what lies below: a step is climbed, a wall is not.
    const Vec3 across = Flat(motion);
    // A purely vertical move gets no lift, or a jump or fall would also try to climb.
    const float lift = across.Length() > kLeast ? stepOffset : 0;
    Vec3 lifted = at;
    if (Advance(lifted, Vec3::Up * (lift + std::max(motion.y, 0.f)))) touches |= kAbove;
    // How much of the lift was gained beyond the asked rise. With lift 0.3 and motion.y 0.1, a
    // ceiling that stops it at 0.25 leaves 0.15, and only that is taken back on the way down.
    const float rise = lifted.y - at.y - std::max(motion.y, 0.f);
    at = Slide(lifted, across, touches);
    // Unless it is rising, it reaches a skin further down, so that a level walk still finds the
    // ground it stands on.
    const float drop = std::max(rise, 0.f) + std::max(-motion.y, 0.f) + (motion.y <= 0 ? skinWidth : 0);
    Vec3 landed = at;
    if (const auto ground = Advance(landed, Vec3::Down * drop)) {
        if (IsGround(*ground)) {
            touches |= kBelow;
        } else if (lift > 0) {
            // Steep ground is no step: go across at the height it started from.
            touches |= kSides;
            landed = Slide(start, across, touches);
        }
    }
    at = landed;

    transform().SetPosition(at);
    lastTouches = touches;
    const float seconds = Time::Delta();
    // Measured from the way really made, not from `motion`; a frame of no length gives zero
    // instead of a division by zero.
    lastVelocity = seconds > 0 ? (at - start) / seconds : Vec3{};
    return touches;
}

// The y of `speed` is ignored. `fallSpeed` counts downwards, so subtracting a negative gravity
// raises it: -9.81 over 0.1 s adds 0.981. It starts again from 0 once the previous move has
// touched ground.
bool CharacterController::SimpleMove(Vec3 speed) {
    const float seconds = Time::Delta();
    fallSpeed = isGrounded() ? 0 : std::min(fallSpeed - Physics::gravity().y * seconds, kFastestFall);
    Move(Flat(speed) * seconds + Vec3::Down * (fallSpeed * seconds));
    return isGrounded();
}

}  // namespace engine
