/*
 * Turns a list of timed points into a position for any moment. `ValidateData` has to come first,
 * as it changes the times that `CalculateTotalTime` then sums; the stored total is what `Advance`,
 * `PlaceAhead` and `CalculatePosition` wrap or end by. In a frame, the owner's timer goes through
 * `Advance`, the resulting time through `CalculatePosition`, and the place found through
 * `Reached`, which reports a newly entered point.
 */
#include "games/kart/world/utils/DynamicPoints.h"

#include <algorithm>
#include <cmath>

namespace Zipwick {
namespace {

constexpr float kLeastWait = 0.1f;

// Maps the share of a stretch, 0 to 1, to the share of the distance covered: at 0.5, Accel gives
// 0.25 and Deaccel 0.75.
float Ease(float p, DynamicPoints::Curve curve) {
    using Curve = DynamicPoints::Curve;
    switch (curve) {
        case Curve::Smooth: return p * p * (3 - 2 * p);
        case Curve::Smoother: return p * p * p * (p * (6 * p - 15) + 10);
        case Curve::Accel: return p * p;
        case Curve::Deaccel: return p * (2 - p);
        case Curve::Linear: break;
    }
    return p;
}

float Clamp01(float u) { return u < 0 ? 0 : std::min(u, 1.f); }

}  // namespace

void DynamicPoints::DynamicPoint::Describe(engine::Type<DynamicPoint>& type) {
    type.Field("V", &DynamicPoint::V)
        .Field("D", &DynamicPoint::D)
        .Field("H", &DynamicPoint::H)
        .Field("W", &DynamicPoint::W)
        .Field("T", &DynamicPoint::T)
        .Field("C", &DynamicPoint::C)
        .Field("X", &DynamicPoint::X)
        .Field("animState", &DynamicPoint::animState)
        .Field("sfxTrigger", &DynamicPoint::sfxTrigger);
}

void DynamicPoints::Describe(engine::Type<DynamicPoints>& type) {
    // `totalTime` is not among the fields, so it has to be calculated once the list is filled.
    type.Field("list", &DynamicPoints::list).Field("isCircuit", &DynamicPoints::isCircuit);
}

void DynamicPoints::ValidateData() {
    for (std::size_t i = 0; i < list.size(); ++i) {
        DynamicPoint& point = list[i];
        // Judged on the sum before either time is raised to 0: a wait of 0.5 with a travel of -1
        // counts as empty.
        const bool empty = point.T + point.W <= 0;
        point.T = i + 1 == list.size() && !isCircuit ? 0 : std::max(point.T, 0.f);
        point.W = empty ? kLeastWait : std::max(point.W, 0.f);
    }
}

void DynamicPoints::CalculateTotalTime() {
    totalTime = 0;
    for (const DynamicPoint& point : list) totalTime += point.W + point.T;
}

bool DynamicPoints::Advance(float& timer, float deltaTime, bool loop) const {
    timer += deltaTime;
    if (timer <= totalTime) return true;
    if (!loop) return false;
    // Keeps the surplus, so that a loop does not drift: with a total of 4, a timer of 4.2 goes on
    // from 0.2.
    if (totalTime > 0) timer = std::fmod(timer, totalTime);
    return true;
}

// Only the point at the new index is reported: a step from index 0 to 2 passes over point 1. The
// pointer leads into `list` and holds only while the list is unchanged.
const DynamicPoints::DynamicPoint* DynamicPoints::Reached(const Place& at, int& currentIndex) const {
    if (at.index == currentIndex || list.empty()) return nullptr;
    currentIndex = at.index;
    return &list.at(static_cast<std::size_t>(currentIndex));
}

DynamicPoints::Motion DynamicPoints::MotionOf() const {
    const auto same = [&](auto member) {
        return std::ranges::all_of(list, [&](const DynamicPoint& p) { return p.*member == list.front().*member; });
    };
    // Distance is tested before `H`, so points that agree in both count as Horizontal.
    if (list.size() <= 1 || same(&DynamicPoint::D)) return Motion::Horizontal;
    if (same(&DynamicPoint::H)) return Motion::Vertical;
    return Motion::Other;
}

std::optional<DynamicPoints::Place> DynamicPoints::PlaceAhead(float timer, float ahead, bool loop) const {
    // Without this, `CalculatePosition` would wrap a time past the end back to the start: 5
    // seconds into a run of 4 would give the place at 1.
    if (!loop && timer + ahead > TotalTime()) return std::nullopt;
    return CalculatePosition(timer + ahead);
}

DynamicPoints::Place DynamicPoints::CalculatePosition(float t) const {
    Place place;
    if (list.empty()) return place;
    if (totalTime > 0) {
        while (t < 0) t += totalTime;
        t = std::fmod(t, totalTime);
    }
    std::size_t i = 0;
    // Leaves in `t` the seconds since point `i` began. A time exactly on a boundary still belongs
    // to the earlier point.
    while (i + 1 < list.size() && t > list[i].W + list[i].T) {
        t -= list[i].W + list[i].T;
        ++i;
    }
    const DynamicPoint& at = list[i];
    const bool last = i + 1 == list.size();
    if ((!last || isCircuit) && t > at.W) {
        const DynamicPoint& next = list[last ? 0 : i + 1];
        // With `W` 1, `T` 2 and `t` 2, `p` is 0.5; Accel then covers a quarter of the way, 2.5 of
        // 10 units.
        const float p = (t - at.W) / at.T;
        const float f = Clamp01(Ease(p, at.C));
        place.distance = at.D + (next.D - at.D) * f;
        place.horizontal = at.H + (next.H - at.H) * f;
        place.vertical = at.V + (next.V - at.V) * f;
        place.speed = Speed(p, at.C);
        place.horDelta = next.H - at.H;
        place.normT = t;
    } else {
        place.distance = at.D;
        place.horizontal = at.H;
        place.vertical = at.V;
    }
    place.hitbox = at.X;
    place.index = static_cast<int>(i);
    return place;
}

// The clamp acts on the eased share, not on `t`, so `t` should already lie within 0 to 1.
float DynamicPoints::Interpolation(float value1, float value2, float t, Curve curve) {
    return value1 + (value2 - value1) * Clamp01(Ease(t, curve));
}

// The slope of `Ease` over the share of the stretch, not per second: Smooth peaks at 1.5 halfway,
// Deaccel falls from 2 to 0.
float DynamicPoints::Speed(float t, Curve curve) {
    switch (curve) {
        case Curve::Smooth: return 6 * t * (1 - t);
        case Curve::Smoother: return 30 * t * t * (1 - t) * (1 - t);
        case Curve::Accel: return 2 * t;
        case Curve::Deaccel: return 2 - 2 * t;
        case Curve::Linear: break;
    }
    return 0;
}

}  // namespace Zipwick
