/*
 * Builds the landing points and waits that two behaviors hand to their toad. A seek plans its full
 * path once in `Begin` and finishes at the first path end. A wander queues one hop at a time, and
 * each `OnPathEnd` either queues the next or marks it finished, so the toad has to report every
 * path end for it to go on.
 */
#include "games/party/minigames/toads/ToadBehaviors.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/util/Common.h"
#include "games/party/minigames/toads/TToad.h"

namespace QEL::Toads {
namespace {

constexpr float kInnerRing = 0.55f, kOuterRing = 1.1f;  // No hop lands between these circles around the origin.
constexpr float kFirstWait = 0.01f;
constexpr float kMinWidth = 0.15f, kMaxWidth = 0.3f;
constexpr float kWaitJitter = 0.5f;

/// The horizontal unit vector at right angles to `d`.
engine::Vec3 SideOf(engine::Vec3 d) {
    if (d.x == 0) return {1, 0, 0};
    if (d.z == 0) return {0, 0, 1};
    // The slope -d.x / d.z makes the dot product with `d` zero. The two returns above keep d.z
    // from dividing by zero, and a zero `d` gives the x axis.
    const engine::Vec3 side{1, 0, -d.x / d.z};
    return side / side.Length();
}

/// The fraction along `start` + `d` × f whose point lies at `radius` from the origin in the x-z plane: the smaller
/// solution, or the larger when the smaller is negative.
float FractionOnCircle(engine::Vec3 start, engine::Vec3 d, float radius, float fallback) {
    const float a = d.x * d.x + d.z * d.z;
    const float b = 2 * (start.x * d.x + start.z * d.z);
    const float c = start.x * start.x + start.z * start.z - radius * radius;
    const float disc = b * b - 4 * a * c;
    // A zero `a` means start and end coincide on the floor, and a negative `disc` that the line
    // misses the circle; both keep the caller's fraction.
    if (a == 0 || disc < 0) return fallback;
    const float root = std::sqrt(disc);
    // From x = 3 with d.x = -3 and radius 1.1, the smaller solution is (18 - 6.6) / 18 = 0.633,
    // which is the point x = 1.1.
    const float small = (-b - root) / (2 * a), large = (-b + root) / (2 * a);
    return small < 0 ? large : small;
}

}  // namespace

engine::Vec2 InsideUnitDisc() {
    for (;;) {
        const engine::Vec2 p{Pavo::Common::Random(-1, 1), Pavo::Common::Random(-1, 1)};
        // Points in the square's corners are drawn again, not scaled inwards, which would crowd
        // the rim.
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

std::vector<TToadMoveItem> SeekPath(float pathDuration, float hopTime, engine::Vec3 startPos, engine::Vec3 endPos,
                                    float sigma, float width) {
    const int n = static_cast<int>(std::ceil(pathDuration / hopTime));
    const engine::Vec3 d{endPos.x - startPos.x, 0, endPos.z - startPos.z};
    const engine::Vec3 side = SideOf(d);
    std::vector<TToadMoveItem> hops;
    float waited = 0;
    for (int k = 1; k <= n + 1; ++k) {
        float f = static_cast<float>(k) / static_cast<float>(n + 1);
        const engine::Vec3 on = startPos + d * f;
        const float r = std::sqrt(on.x * on.x + on.z * on.z);
        if (r > kInnerRing && r < kOuterRing) {
            const float ring = r - kInnerRing < kOuterRing - r ? kInnerRing : kOuterRing;
            f = FractionOnCircle(startPos, d, ring, f);
        }
        engine::Vec3 target = startPos + d * f;
        target.y = startPos.y;
        if (k != n + 1) target = target + side * (sigma * width * (k % 2 ? 1.f : -1.f));
        // The last wait takes what is left, so the waits add up to `pathDuration`: 4 s with hops
        // of 1.5 s gives 0.01, 1.5, 1.5 and 0.99.
        const float wait = k == 1 ? kFirstWait : std::min(hopTime, pathDuration - waited);
        waited += wait;
        hops.push_back({target, wait});
    }
    return hops;
}

void TSeekBehavior::Begin() {
    const float sigma = Pavo::Common::Random() < 0.5f ? 1.f : -1.f;
    toad.SetMovePath(
        SeekPath(pathDuration, hopTime, startPos, endPos, sigma, Pavo::Common::Random(kMinWidth, kMaxWidth)));
}

void TWanderBehavior::Begin() {
    hops = 0;
    Wander(false);
}

void TWanderBehavior::Wander(bool withDelay) {
    const engine::Vec2 p = InsideUnitDisc();
    // Measured from the home point, not from where the toad stands, so hops don't drift away.
    const engine::Vec3 target = startPos + engine::Vec3{p.x * wanderRadius, 0, p.y * wanderRadius};
    const float wait = withDelay ? hopTime + Pavo::Common::Random(-kWaitJitter, kWaitJitter) : kFirstWait;
    toad.SetMovePath({{target, wait}});
}

void TWanderBehavior::OnPathEnd() {
    ++hops;
    // With 4 hops, the first three ends queue another and the fourth finishes. The endless case
    // needs its own test, as no count is below -1.
    if (hops < numberOfHops || numberOfHops == INFINITE_HOPS) {
        Wander(true);
    } else {
        m_finished = true;
    }
}

}  // namespace QEL::Toads
