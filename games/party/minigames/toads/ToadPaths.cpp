/*
 * Works out toad movement as plain functions that keep no state: the take-off of a single hop, the
 * list of hops for a seek, and the two positions around a centre that seeks and wanders use.
 * Directions too short to be made a unit become zero vectors, so nothing is divided by a length
 * near zero.
 */
#include "games/party/minigames/toads/ToadPaths.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math/Math.h"

namespace QEL::Toads {
namespace {

constexpr float kTiny = 0.00001f;
constexpr float kInnerRing = 0.55f, kOuterRing = 1.1f;  // No hop lands between these distances from the origin.
constexpr float kFirstWait = 0.01f;
constexpr float kResetInset = 0.5f;

float FlatLength(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

/// The unit vector across the line `d` on the floor.
engine::Vec3 SideOf(engine::Vec3 d) {
    if (d.x == 0) return {1, 0, 0};
    if (d.z == 0) return {0, 0, 1};
    const engine::Vec3 side{1, 0, -d.x / d.z};
    return side / FlatLength(side);
}

/// The share of the way from `start` along `d` at which the hop lands: moved out of the ring onto its nearer circle.
float Fraction(engine::Vec3 start, engine::Vec3 d, float f) {
    const float x = start.x + d.x * f, z = start.z + d.z * f;
    const float r = std::sqrt(x * x + z * z);
    if (r <= kInnerRing || r >= kOuterRing) return f;
    // At r = 0.7 the inner circle is 0.15 away and the outer 0.4, so the inner one is taken.
    const float radius = r - kInnerRing < kOuterRing - r ? kInnerRing : kOuterRing;
    const float a = d.x * d.x + d.z * d.z;
    const float b = 2 * (start.x * d.x + start.z * d.z);
    const float c = start.x * start.x + start.z * start.z - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    if (a <= 0 || discriminant < 0) return f;
    const float root = std::sqrt(discriminant);
    const float smaller = (-b - root) / (2 * a);
    // A negative solution lies behind the start, so the other crossing is used.
    return smaller >= 0 ? smaller : (-b + root) / (2 * a);
}

}  // namespace

Hop HopTowards(engine::Vec3 from, engine::Vec3 target, float speedY, float fakeGravity) {
    const engine::Vec3 flat{target.x - from.x, 0, target.z - from.z};
    const float length = FlatLength(flat);
    const engine::Vec3 d = length <= kTiny ? engine::Vec3{} : flat / length;
    // The time to rise and fall back to the take-off height. With `speedY` 4 and gravity 8 it is 1
    // s, so a target 2 away needs a floor speed of 2. Both values must be non-zero, as the
    // velocity is divided by this time.
    const float flight = 2 * speedY / fakeGravity;
    // With x first in atan2, heading 0 faces +z and 90 faces +x; a hop on the spot gets 0.
    return {{d.x * length / flight, speedY, d.z * length / flight}, std::atan2(d.x, d.z) * engine::Math::kRadToDeg};
}

std::vector<TToadMoveItem> SeekPath(engine::Vec3 start, engine::Vec3 end, float pathDuration, float hopTime,
                                    float width, int side) {
    const int spans = static_cast<int>(std::ceil(pathDuration / hopTime));
    // One hop more than the spans, because the first leaves almost at once: 3 s with hops of 1 s
    // gives four hops, waiting 0.01, 1, 1 and 0.99.
    const int hops = spans + 1;
    const engine::Vec3 d{end.x - start.x, 0, end.z - start.z};
    const engine::Vec3 zigzag = SideOf(d) * (static_cast<float>(side) * width);
    std::vector<TToadMoveItem> path;
    float waited = 0;
    for (int k = 1; k <= hops; ++k) {
        const float f = Fraction(start, d, static_cast<float>(k) / static_cast<float>(hops));
        engine::Vec3 target = start + d * f;
        target.y = start.y;
        // Odd hops go to the `side` given and even ones opposite; the last gets no offset, so that
        // it ends on the line.
        if (k < hops) target += k % 2 == 1 ? zigzag : -zigzag;
        const float wait = k == 1 ? kFirstWait : std::min(hopTime, pathDuration - waited);
        waited += wait;
        path.push_back({target, wait});
    }
    return path;
}

// The length includes height, so a toad above or below the centre gets a target shifted in height
// too. A toad right on the centre gets the centre itself.
engine::Vec3 CentreTarget(engine::Vec3 centre, engine::Vec3 toad, float reach) {
    const engine::Vec3 away = toad - centre;
    const float length = away.Length();
    const engine::Vec3 u = length < kTiny ? engine::Vec3{} : away / length;
    return centre + u * reach;
}

engine::Vec3 ResetHome(engine::Vec3 centre, engine::Vec2 direction, float centreRadius) {
    const float length = direction.Length();
    const engine::Vec2 v = length < kTiny ? engine::Vec2{} : direction / length;
    // A centre radius of 2 puts the home 1.5 out; a zero `direction` puts it on the centre.
    return centre + engine::Vec3{v.x, 0, v.y} * (centreRadius - kResetInset);
}

}  // namespace QEL::Toads
